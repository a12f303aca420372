#include "ulmar_commands.h"

#include <exception>
#include <filesystem>

#include "file_io.h"
#include "ui_text.h"
#include "ulmar_map.h"

namespace fs = std::filesystem;

std::string UlmarNameRefusedText(const std::string& path) {
    return UiFormat(UiTr("Ulmar",
                         "Soubor \"%1\" nelze otevřít jako Ulmar-mapu:\rjméno souboru "
                         "musí končit příponou \".dat\" (malými písmeny)."),
                    {fs::path(path).filename().string()});
}

TUlmarCommands::TUlmarCommands(TEditorState& state, UserDialogs& dialogs, const TFolders& folders,
                               TMapWindow& window, TMapCommands& mapCommands)
    : m_state(state),
      m_dialogs(dialogs),
      m_folders(folders),
      m_window(window),
      m_mapCommands(mapCommands) {}

TFileDialogSetup TUlmarCommands::UlmarDialogSetup() const {
    TFileDialogSetup setup;
    setup.Filter = "Ulmar Map|*.dat";
    setup.DefaultExtension = "dat";
    setup.StartFolder = m_folders.MapsFolder.string();
    return setup;
}

bool TUlmarCommands::OpenUlmarMap() {
    if (!m_mapCommands.CloseMap()) return false;
    TFileDialogSetup setup = UlmarDialogSetup();
    setup.AskOverwrite = false;
    const std::optional<std::string> path = m_dialogs.OpenFile(setup);
    if (!path) return false;
    // Read into a map of its own: a file that fails leaves the editor with no map open
    // rather than with a half-filled one.
    TMorvaneMap read;
    int count = UlmarNameRefused;
    try {
        count = ReadUlmarMap(fs::path(*path), read);
    } catch (const std::exception& e) {
        m_dialogs.Error(FailureText(
            UiFormat(UiTr("Ulmar", "Mapu pro Ulmar se nepodařilo načíst ze souboru \"%1\"."),
                     {*path}),
            e));
        return false;
    }
    if (count == UlmarNameRefused) {
        m_dialogs.Error(UlmarNameRefusedText(*path));
        return false;
    }
    m_window.SetDefaultLook();
    m_state.CurrentMap = std::move(read);
    m_state.MapOpen = true;
    m_state.HasFloors = true;
    m_state.CurrentFloor = 0;
    m_state.MapModified = false;
    // Not a file of the editor's own format: "Uložit mapu" must ask for a name.
    m_state.MapFileName.clear();
    ClearUndo(m_state.UndoHistory);
    m_state.UlmarMode = true;
    m_mapCommands.AfterOpen();
    return true;
}

bool TUlmarCommands::SaveUlmarMap() {
    if (!UlmarShapeOk(m_state.CurrentMap, m_state.MapOpen)) {
        m_dialogs.Error(UiTr("Ulmar", TextUlmarWrongShape));
        return false;
    }
    // The format has no place for a square without a partner tile; writing it anyway shifts
    // every later square when the file is read back.
    if (const int missing = SquaresWithoutPartnerTile(m_state.CurrentMap); missing > 0) {
        if (m_dialogs.Message(TDlgKind::Warning, UlmarMissingTilesWarning(missing),
                              TDlgButtons::YesNo) != TDlgResult::Yes)
            return false;
    }
    TFileDialogSetup setup = UlmarDialogSetup();
    setup.AskOverwrite = true;
    const std::optional<std::string> path = m_dialogs.SaveFile(setup);
    if (!path) return false;
    try {
        WriteUlmarMap(m_state.CurrentMap, fs::path(*path));
    } catch (const std::exception& e) {
        m_dialogs.Error(FailureText(
            UiFormat(UiTr("Ulmar", "Mapu pro Ulmar se nepodařilo uložit do souboru \"%1\"."),
                     {*path}),
            e));
        return false;
    }
    m_dialogs.Info(UiTr("Ulmar", TextUlmarSaved));
    m_state.MapModified = false;
    m_window.Repaint();
    return true;
}
