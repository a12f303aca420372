/*
 * Runs the flows behind the map menu, from creating a map to leaving the program, and builds the
 * messages they show. The flows share one TEditorState, ask through UserDialogs and drive the
 * window through TMapWindow. OpenMap and OpenRecentMap meet in ReadChosenMap and finish with
 * AfterOpen, while the save commands end in SecretSave, which clears MapModified only after a
 * successful write. Closing and quitting read that flag after SaveMap to learn whether the save
 * worked. An open map may have no floors, so MapOpen and HasFloors are tested separately.
 */
#include "map_commands.h"

#include <exception>
#include <filesystem>

#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"
#include "text_helpers.h"
#include "ui_text.h"

namespace fs = std::filesystem;

// These constants hold the untranslated source text. They must pass through UiTr with the same
// "MapCommands" context when shown, as the dialog calls below do.
const char* const TextAskForCreatingMap = UI_TR_NOOP(
    "MapCommands",
    "Pokusili jste se aktivovat funkci, která má smysl \rpouze tehdy, když máte otevřenu nějakou "
    "mapu. \rMomentálně ale žádnou mapu otevřenou nemáte. \rNovou mapu vytvoříte tak, že z "
    "nabídky Soubor zvolíte \"Nová mapa\".\rMapu ze souboru načtete pomocí \"Soubor\" - "
    "\"Otevřít mapu\".");
const char* const TextAskForCreatingFloor = UI_TR_NOOP(
    "MapCommands",
    "Pokusili jste se aktivovat funkci, která má smysl \rpouze tehdy, když vaše mapa obsahuje "
    "alespoň nějaké patro. \rVe vaší současné mapě ale žádné patro není. \rSpusťte \"Správce "
    "pater\" (Ctrl+F) a nějaké patro si vytvořte.");
const char* const TextSaveWithoutMap = UI_TR_NOOP(
    "MapCommands", "Aha, vtipálek, co? \rNejdřív si mapu vytvoř, teprve poté ji můžeš ukládat!");
const char* const TextCloseModified = UI_TR_NOOP(
    "MapCommands",
    "!! Vaše mapa se změnila od posledního uložení !!\rJestliže ji nyní zavřete, neuložené změny "
    "budou nenávratně ztraceny!\rChcete mapu nejdříve uložit?\rANO / YES = Uložit a zavřít.\rNE "
    "/ NO = Neukládat, zavřít.\rStorno/Cancel = Nezavírat.");
const char* const TextCloseSaved =
    UI_TR_NOOP("MapCommands",
               "Opravdu zavřít mapu? Mapa je uložena, nehrozí žádná ztráta...\rANO / YES = "
               "Zavřít.\rStorno/Cancel = Nezavírat.");
const char* const TextNotSavedNotClosed =
    UI_TR_NOOP("MapCommands", "Mapa nebyla uložena, nebude ani zavřena.");
const char* const TextExitModified = UI_TR_NOOP(
    "MapCommands",
    "!! Vaše mapa se změnila od posledního uložení !!\rJestliže nyní skončíte, neuložené změny "
    "budou nenávratně ztraceny!\rChcete mapu nejdříve uložit?\rANO / YES = Uložit a skončit.\rNE "
    "/ NO = Neukládat, skončit.\rStorno/Cancel = Neukončovat program.");
const char* const TextExitSaved = UI_TR_NOOP("MapCommands", "Opravdu skončit?");

namespace {

// The separator depends on whether anything has been written yet, so {2, 5} gives "2, 5", a single
// number stands alone and an empty list gives an empty string.
std::string NumberList(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) out += (out.empty() ? "" : ", ") + std::to_string(n);
    return out;
}

}  // namespace

std::string SaveErrorText(const std::string& what, const std::string& path,
                          const std::exception& error) {
    return FailureText(
        UiFormat(UiTr("MapCommands", "%1 se nepodařilo uložit do souboru \"%2\"."), {what, path}),
        error);
}

std::string LoadErrorText(const std::string& path, const std::exception& error) {
    return FailureText(
        UiFormat(UiTr("MapCommands", "Mapu se nepodařilo načíst ze souboru \"%1\"."), {path}),
        error);
}

// Collects one phrase for each kind of damage and joins them with semicolons into one sentence.
// With floors 2 and 3 filled in and one block skipped, two phrases result, the first in the
// plural. An empty report would leave the sentence without a reason, so WarnIfIncomplete asks
// Incomplete() first.
std::string IncompleteLoadText(const TLoadReport& report, const fs::path& logFile) {
    std::vector<std::string> parts;
    // Czech changes both noun and verb between one floor and several, so each case needs its own
    // complete text instead of one pattern with a number in it.
    const std::size_t filled = report.FilledFloors.size();
    if (filled == 1)
        parts.push_back(UiFormat(
            UiTr("MapCommands",
                 "patro č. %1 v souboru chybí, bylo doplněno prázdné ve výchozí velikosti"),
            {NumberList(report.FilledFloors)}));
    else if (filled > 1)
        parts.push_back(UiFormat(
            UiTr("MapCommands",
                 "patra č. %1 v souboru chybí, byla doplněna prázdná ve výchozí velikosti"),
            {NumberList(report.FilledFloors)}));
    if (!report.CutFloors.empty())
        parts.push_back(
            UiFormat(report.CutFloors.size() == 1
                         ? UiTr("MapCommands",
                                "obsah patra č. %1 je v souboru useknutý nebo poškozený, "
                                "co chybí, zůstalo prázdné")
                         : UiTr("MapCommands",
                                "obsah pater č. %1 je v souboru useknutý nebo poškozený, "
                                "co chybí, zůstalo prázdné"),
                     {NumberList(report.CutFloors)}));
    if (report.SkippedBlocks > 0)
        parts.push_back(
            UiFormat(UiTr("MapCommands", "bloků pater nad počet uvedený v hlavičce nenačteno: %1"),
                     {std::to_string(report.SkippedBlocks)}));
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? "; " : "") + parts[i];
    return UiFormat(UiTr("MapCommands",
                         "Mapa byla načtena neúplná: %1.\rPodrobnosti jsou v záznamu načítání "
                         "\"%2\".\rUložením pod stejným jménem se původní soubor přepíše."),
                    {joined, logFile.string()});
}

std::string NotAMapText(const std::string& path, const fs::path& logFile) {
    return UiFormat(UiTr("MapCommands",
                         "Soubor \"%1\" není čitelná mapa QAL, a proto nebyl otevřen; co se při "
                         "čtení stalo, je v záznamu načítání \"%2\"."),
                    {path, logFile.string()});
}

// ---- the new-map dialog ----

TNewMapValidation ValidateNewMap(const TNewMapInput& input) {
    TNewMapValidation v;
    v.AuthorRed = input.Author.empty();
    v.NameRed = input.Name.empty();
    // A text that is not a number counts as below the range.
    v.Width = ParseIntOr(input.Width, 0);
    v.Height = ParseIntOr(input.Height, 0);
    // The limits themselves are allowed: 10 and 80 pass, 9 and 81 mark the field red. Width and
    // Height are filled in even when out of range, so a caller may use them only after checking
    // Ok().
    v.WidthRed = v.Width < MinFloorSide || v.Width > MaxNewFloorSide;
    v.HeightRed = v.Height < MinFloorSide || v.Height > MaxNewFloorSide;
    return v;
}

std::string NewMapErrorText() {
    // Only the upper limit is filled in, at both places of %1. The lower limit stands in the text
    // as a literal 10 and has to agree with MinFloorSide.
    const std::string limit = std::to_string(MaxNewFloorSide);
    return UiFormat(UiTr("MapCommands",
                         "Jméno autora nesmí být prázdné.\rNázev mapy nesmí být prázdný.\rVýchozí "
                         "rozměry pater musí být v rozmezí:\r\t(10-%1) x (10-%1)\r\rOpravte "
                         "nedostatky (vyznačeny červeně) a zkuste to znovu."),
                    {limit});
}

TNewMapValidation ConfirmNewMap(const TNewMapInput& input, UserDialogs& dialogs) {
    const TNewMapValidation v = ValidateNewMap(input);
    if (!v.Ok()) dialogs.Error(NewMapErrorText());
    return v;
}

// ---- commands ----

TMapCommands::TMapCommands(TEditorState& state, UserDialogs& dialogs, const TFolders& folders,
                           TMapWindow& window)
    : m_state(state), m_dialogs(dialogs), m_folders(folders), m_window(window) {}

// Common ground for the open and save dialogs. OpenMap and SaveAs each change their own copy, so a
// setting made here reaches both.
TFileDialogSetup TMapCommands::MapDialogSetup() const {
    TFileDialogSetup setup;
    setup.Filter = "Morvane Map Editor MAP|*.arm";
    setup.DefaultExtension = "arm";
    setup.StartFolder = m_folders.MapsFolder.string();
    return setup;
}

// The open map is replaced only once the dialog has returned values that pass validation. After a
// cancel nothing but the window refresh at the end runs.
void TMapCommands::NewMap() {
    TNewMapSetup setup;
    // The proposed sizes, 30 or 40, lie within the allowed 10 to 80, so they pass validation if
    // the user leaves them alone.
    if (m_state.UlmarMode) {
        setup.Width = setup.Height = "30";
        setup.SizesEnabled = !m_state.UlmarGuard;
    } else {
        setup.Width = setup.Height = "40";
    }
    setup.Author = m_state.CurrentMap.MapAuthor;

    if (std::optional<TNewMapInput> input = m_window.RunNewMapDialog(setup)) {
        // The dialog hands back texts, so this second validation supplies the parsed numbers and
        // also stops bad input that the dialog let through.
        const TNewMapValidation v = ValidateNewMap(*input);
        if (v.Ok()) {
            TMorvaneMap& map = m_state.CurrentMap;
            InitMap(map, input->Author, input->Name);
            map.DefaultFloorWidth = v.Width;
            map.DefaultFloorHeight = v.Height;
            m_state.MapOpen = true;
            // Until InsertFloor has run the map has no floor. The state says so, so that the
            // window calls in between do not meet a floor index left from the previous map.
            m_state.HasFloors = false;
            m_state.CurrentFloor = -1;
            // A new map counts as modified from the start, so closing it or quitting offers to
            // save it.
            m_state.MapModified = true;

            m_window.SetDefaultLook();
            ClearUndo(m_state.UndoHistory);
            // If the old name stayed, the next SaveMap would write the new map over the previous
            // map's file without asking. An empty name sends it to SaveAs.
            m_state.MapFileName.clear();
            if (m_state.UlmarMode) {
                InsertFloor(map, "Ulmar", 30, -1, 30);
            } else {
                InsertFloor(map, "Patro 1", map.DefaultFloorWidth, -1, map.DefaultFloorHeight);
            }
            // Set only now that the floor exists, and before PrepareEditGrid is asked to show
            // floor 0.
            m_state.HasFloors = true;
            m_state.CurrentFloor = 0;
            m_window.PrepareEditGrid(0);
        }
    }
    m_window.MapFloorListUpdate();
    m_window.HelpGroupUpdate();
    m_window.Repaint();
}

void TMapCommands::OpenMap() {
    TFileDialogSetup setup = MapDialogSetup();
    setup.AskOverwrite = false;
    setup.StartFolder = m_recent.StartFolder(setup.StartFolder);
    if (std::optional<std::string> path = m_dialogs.OpenFile(setup)) ReadChosenMap(*path);
    AfterOpen();
}

void TMapCommands::OpenRecentMap(const std::string& path) {
    ReadChosenMap(path);
    AfterOpen();
}

// Loads into a separate map while the loading window stands in for the main one. Result 0 makes
// the loaded map current, an exception fills the error text, and any other result without an
// exception is reported as a file that is not a map.
void TMapCommands::ReadChosenMap(const std::string& path) {
    m_window.SetDefaultLook();
    m_state.UlmarMode = false;
    m_window.HideMainWindow();
    m_window.ShowLoadingWindow();
    // The reader replaces the map only on success, so a file that fails anywhere leaves the
    // open map as it was, still under its own file name.
    TMorvaneMap loaded;
    TLoadReport report;
    // Stays at -1 when the reader throws, so a failure by exception also counts as not loaded.
    int result = -1;
    std::string error;
    try {
        result = LoadMapFile(fs::path(path), loaded, m_folders.ProgramFolder, &report);
    } catch (const std::exception& e) {
        error = LoadErrorText(path, e);
    }
    if (result == 0) {
        m_state.CurrentMap = std::move(loaded);
        m_state.MapOpen = true;
        m_state.MapModified = false;
        m_state.MapFileName = path;
        m_state.HasFloors = !m_state.CurrentMap.Floors.empty();
        // A file may hold a map without floors. The index is then -1 and AfterOpen leaves the grid
        // alone.
        m_state.CurrentFloor = m_state.HasFloors ? 0 : -1;
        m_recent.Add(path);
    }
    // The main window comes back before any box is shown, so the user does not answer a message
    // while it is hidden.
    m_window.HideLoadingWindow();
    m_window.ShowMainWindow();
    // The error text is tested first because result is nonzero after an exception too; in the
    // other order the general message would hide the actual reason.
    if (!error.empty())
        m_dialogs.Error(error);
    else if (result != 0)
        m_dialogs.Error(NotAMapText(path, m_folders.ProgramFolder / "LoadingDBG.rep"));
    if (result == 0) WarnIfIncomplete(report);
    ClearUndo(m_state.UndoHistory);
}

void TMapCommands::AfterOpen() {
    m_window.MapFloorListUpdate();
    if (m_state.HasFloors) m_window.PrepareEditGrid(m_state.CurrentFloor);
    m_window.HelpGroupUpdate();
    m_window.Repaint();
}

// Returns nothing, although the user may cancel the file dialog or the write may fail. Callers
// that need the outcome look at MapModified afterwards.
void TMapCommands::SaveMap() {
    if (!m_state.MapFileName.empty())
        SecretSave();
    else
        SaveAs();
}

void TMapCommands::SaveAs() {
    if (!m_state.MapOpen) {
        m_dialogs.Info(UiTr("MapCommands", TextSaveWithoutMap));
        return;
    }
    TFileDialogSetup setup = MapDialogSetup();
    setup.Title = UiTr("MapCommands", "Uložit mapu do souboru...");
    setup.FileName = m_state.MapFileName;
    setup.AskOverwrite = true;
    std::optional<std::string> path = m_dialogs.SaveFile(setup);
    if (!path) return;
    // The confirmed name is kept also when writing fails: the next "Uložit mapu" tries it
    // again and reports again, instead of quietly overwriting the file the map came from.
    m_state.MapFileName = *path;
    SecretSave();
}

// Relies on MapFileName being set, which SaveMap and SaveAs see to. False without a box means
// there is no map or no floor; false after a box means the write failed.
bool TMapCommands::SecretSave() {
    if (!m_state.MapOpen || !m_state.HasFloors) return false;
    m_window.HideMainWindow();
    m_window.ShowSavingWindow();
    try {
        SaveMapFile(m_state.CurrentMap, fs::path(m_state.MapFileName));
    } catch (const std::exception& e) {
        // The same window switch as after a success, needed here because the return skips the
        // lines below. MapModified keeps its value, so the changes still count as unsaved.
        m_window.HideSavingWindow();
        m_window.ShowMainWindow();
        m_dialogs.Error(SaveErrorText(UiTr("MapCommands", "Mapu"), m_state.MapFileName, e));
        m_window.Repaint();
        return false;
    }
    m_state.MapModified = false;
    m_recent.Add(m_state.MapFileName);
    m_window.HideSavingWindow();
    m_window.ShowMainWindow();
    m_window.Repaint();
    return true;
}

// Drops the map without a question, so the caller must have settled that with the user. CloseMap
// refreshes the windows afterwards through AfterClose.
void TMapCommands::CloseNow() {
    ClearMap(m_state.CurrentMap);
    m_state.MapFileName.clear();
    m_state.MapOpen = false;
    m_state.HasFloors = false;
    // The tool of the closed map must not carry over to the next one.
    m_window.SetDefaultLook();
}

void TMapCommands::AfterClose() {
    // Runs after a cancelled close as well, when the map is still open and its current floor must
    // be shown again. Otherwise -1 asks for the empty grid.
    m_window.PrepareEditGrid(m_state.MapOpen && m_state.HasFloors ? m_state.CurrentFloor : -1);
    m_window.HelpGroupUpdate();
    m_window.MapFloorListUpdate();
}

bool TMapCommands::CloseMap() {
    if (!m_state.MapOpen) {
        m_window.SetDefaultLook();
    } else if (m_state.MapModified) {
        switch (m_dialogs.Message(TDlgKind::Warning, UiTr("MapCommands", TextCloseModified),
                                  TDlgButtons::YesNoCancel)) {
            case TDlgResult::Yes:
                SaveMap();
                // A flag still set means that the save was cancelled or did not succeed, so the
                // map stays open. Expert mode leaves out the note about it.
                if (!m_state.MapModified)
                    CloseNow();
                else if (!m_state.ExpertMode)
                    m_dialogs.Info(UiTr("MapCommands", TextNotSavedNotClosed));
                break;
            case TDlgResult::No:
                CloseNow();
                break;
            default:
                break;
        }
    } else if (m_dialogs.Message(TDlgKind::Confirmation, UiTr("MapCommands", TextCloseSaved),
                                 TDlgButtons::YesCancel) == TDlgResult::Yes) {
        CloseNow();
    }
    AfterClose();
    // Also true when no map was open to begin with.
    return !m_state.MapOpen;
}

bool TMapCommands::WriteConfig() {
    TSavedSettings settings = m_window.CurrentSettings();
    settings.ExpertMode = m_state.ExpertMode;
    settings.MapAuthor = m_state.CurrentMap.MapAuthor;
    settings.MapFileName = m_state.MapFileName;
    // After the lines the window's parts keep there (the tabletop export's settings).
    const std::vector<std::string> recent = m_recent.ConfigLines();
    settings.ExtraLines.insert(settings.ExtraLines.end(), recent.begin(), recent.end());
    try {
        SaveConfig(m_folders.ProgramFolder / QalConfigFileName, settings);
    } catch (const std::exception& e) {
        m_dialogs.Error(SaveErrorText(UiTr("MapCommands", "Nastavení"),
                                      (m_folders.ProgramFolder / QalConfigFileName).string(), e));
        return false;
    }
    return true;
}

bool TMapCommands::ExitQuery() {
    // A settings file that cannot be written is reported, but does not keep the user in the
    // program: the map question has been answered already.
    if (!m_state.MapOpen) {
        WriteConfig();
        return true;
    }
    if (m_state.MapModified) {
        switch (m_dialogs.Message(TDlgKind::Warning, UiTr("MapCommands", TextExitModified),
                                  TDlgButtons::YesNoCancel)) {
            case TDlgResult::No:
                ClearMap(m_state.CurrentMap);
                WriteConfig();
                return true;
            case TDlgResult::Yes:
                SaveMap();
                // The save did not go through, so the program stays open and the unsaved changes
                // are kept.
                if (m_state.MapModified) return false;
                // Comes before ClearMap because WriteConfig takes MapAuthor from the current map.
                WriteConfig();
                ClearMap(m_state.CurrentMap);
                return true;
            default:
                return false;
        }
    }
    if (m_dialogs.Message(TDlgKind::Confirmation, UiTr("MapCommands", TextExitSaved),
                          TDlgButtons::YesCancel) != TDlgResult::Yes)
        return false;
    WriteConfig();
    ClearMap(m_state.CurrentMap);
    return true;
}

void TMapCommands::AskForCreatingMap() {
    m_dialogs.Info(UiTr("MapCommands", TextAskForCreatingMap));
}

void TMapCommands::AskForCreatingFloor() {
    m_dialogs.Info(UiTr("MapCommands", TextAskForCreatingFloor));
}

// Unlike ReadChosenMap, this loads straight into the current map and switches no windows, which
// suits start-up, before the user has opened anything. A missing entry, an empty path or a file
// that is gone gives false without a message.
bool TMapCommands::OpenLastMap(const TConfig& config) {
    if (m_state.UlmarMode || !config.ConfigHas("LASTMAP")) return false;
    // The configuration value is cp1250, while the message texts that may quote the path are
    // UTF-8.
    const std::string path = Cp1250ToUtf8(config.ConfigValue("LASTMAP"));
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    if (path.empty() || !fs::is_regular_file(fs::path(path), ec)) return false;
    m_state.MapFileName = path;
    TLoadReport report;
    int result = -1;
    try {
        result = LoadMapFile(fs::path(path), m_state.CurrentMap, m_folders.ProgramFolder, &report);
    } catch (const std::exception& e) {
        m_dialogs.Error(LoadErrorText(path, e));
    }
    // Reached after an exception, whose reason has been shown, and after any other nonzero result,
    // which gets no box here. The name set before loading is withdrawn so that no later save goes
    // to a file that was not opened.
    if (result != 0) {
        m_state.MapFileName.clear();
        return false;
    }
    m_state.MapOpen = true;
    m_state.HasFloors = !m_state.CurrentMap.Floors.empty();
    m_state.CurrentFloor = m_state.HasFloors ? 0 : -1;
    m_recent.Add(path);
    m_window.MapFloorListUpdate();
    WarnIfIncomplete(report);
    return true;
}

void TMapCommands::WarnIfIncomplete(const TLoadReport& report) {
    // The map becomes the current file either way; the user must know before saving over it.
    if (report.Incomplete())
        m_dialogs.Message(TDlgKind::Warning,
                          IncompleteLoadText(report, m_folders.ProgramFolder / "LoadingDBG.rep"),
                          TDlgButtons::Ok);
}

// EXPERT counts by being present, whatever its value. OpenLastMap tests UlmarMode, so at start-up
// these switches have to be applied before it is called.
void ApplyEditorSwitches(const TConfig& config, TEditorState& state) {
    const TUserSwitches switches = ReadUserSwitches(config);
    state.ExpertMode = config.ConfigHas("EXPERT");
    state.UlmarMode = switches.UlmarMode;
    state.UlmarGuard = switches.UlmarGuard;
}
