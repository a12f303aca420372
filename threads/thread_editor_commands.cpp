/*
 * Runs the thread panel's buttons on state the caller owns: all but the folder path is held by
 * reference and must outlive the commands. New and Load get an open map closed before they touch
 * the model, then fill it and show the editor. Save goes the other way, from the model to a file,
 * and refuses while a map is open. A failed read or a TFileError while writing ends in a message,
 * after which the thread list is read again.
 */
#include "thread_editor_commands.h"

#include "cp1250.h"
#include "file_io.h"
#include "thread_file.h"
#include "user_text.h"
#include "ui_text.h"

namespace ThreadEditorTexts {
const char* const CloseMapFirst = UI_TR_NOOP(
    "ThreadEditor",
    "Během tvorby nového vlákna nesmíte mít otevřenu žádnou mapu.\rNyní vám bude aktivováno "
    "zavření mapy. Jestliže ho zamítnete,\rmůžete pokračovat v Editaci mapy.");
const char* const SaveNeedsEditor = UI_TR_NOOP(
    "ThreadEditor",
    "Tímto tlačítkem uložíte Vlákno, které vytvoříte/upravíte\rv editoru Vláken. Ten spustíe "
    "volbou \"Vytvoř nové vlákno\"\rnebo \"Načti vlákno\".");
const char* const FileFilter =
    UI_TR_NOOP("ThreadEditor", "Morvane Thread File (Soubory s vlákny)|*.atf");
const char* const SaveTitle = UI_TR_NOOP("ThreadEditor", "Do kterého souboru uložit toto Vlákno?");
const char* const NameCaption = UI_TR_NOOP("ThreadEditor", "Název vlákna");
const char* const NamePrompt = UI_TR_NOOP("ThreadEditor", "Zadejte popisný název vlákna:");
}  // namespace ThreadEditorTexts

TThreadEditorCommands::TThreadEditorCommands(TEditorState& editor, UserDialogs& dialogs,
                                             TThreadEditorModel& model, TKnownThreads& threads,
                                             std::filesystem::path threadsFolder,
                                             TThreadEditorHost& host)
    : m_editor(editor),
      m_dialogs(dialogs),
      m_model(model),
      m_threads(threads),
      m_folder(std::move(threadsFolder)),
      m_host(host) {}

TFileDialogSetup TThreadEditorCommands::FileDialog() const {
    TFileDialogSetup setup;
    setup.Filter = UiTr("ThreadEditor", ThreadEditorTexts::FileFilter);
    setup.DefaultExtension = "atf";
    setup.StartFolder = m_folder.string();
    return setup;
}

// The editor takes the grid's place, so an open map is closed first; false when the user kept
// it open.
bool TThreadEditorCommands::CloseMapFirst() {
    // CloseMap returns nothing, so MapOpen is tested afresh: a refused close leaves it true and
    // the caller stops.
    if (m_editor.MapOpen) m_host.CloseMap();
    return !m_editor.MapOpen;
}

void TThreadEditorCommands::New() {
    if (m_editor.MapOpen && !m_editor.ExpertMode)
        m_dialogs.Info(UiTr("ThreadEditor", ThreadEditorTexts::CloseMapFirst));
    if (!CloseMapFirst()) return;
    m_model.Init();
    m_model.CurrentTile = 0;
    m_host.ShowEditor();
}

void TThreadEditorCommands::Load() {
    if (!CloseMapFirst()) return;
    const std::optional<std::string> file = m_dialogs.OpenFile(FileDialog());
    // The map is already closed by now; cancelling the dialog does not bring it back.
    if (!file) return;
    // Reads into a local because a failed read empties its target, and the model must keep its
    // thread then.
    TThreadDef thread;
    if (!ReadThreadFile(*file, thread)) {
        // The editor keeps what it held; the list is read again, the folder may have changed.
        m_dialogs.Error(
            UiFormat(UiTr("ThreadEditor", "Soubor s vláknem nelze otevřít:\r%1"), {*file}));
        ReloadThreads();
        return;
    }
    m_model.Init();
    m_model.SetThread(thread);
    m_model.CurrentTile = 0;
    m_host.ShowEditor();
}

void TThreadEditorCommands::Save() {
    if (m_editor.MapOpen) {
        if (m_editor.ExpertMode)
            m_dialogs.Beep();
        else
            m_dialogs.Info(UiTr("ThreadEditor", ThreadEditorTexts::SaveNeedsEditor));
        return;
    }
    TFileDialogSetup setup = FileDialog();
    setup.Title = UiTr("ThreadEditor", ThreadEditorTexts::SaveTitle);
    setup.AskOverwrite = true;
    if (const std::optional<std::string> file = m_dialogs.SaveFile(setup)) {
        const std::string proposal =
            m_model.ThreadName.empty() ? m_host.ChosenSetName() : m_model.ThreadName;
        const std::optional<std::string> answer = m_dialogs.InputBox(
            UiTr("ThreadEditor", ThreadEditorTexts::NameCaption),
            UiTr("ThreadEditor", ThreadEditorTexts::NamePrompt), Cp1250ToUtf8(proposal));
        // Cancelling the name box does not cancel the save; the proposal, already in cp1250, is
        // used instead.
        std::string name = answer ? UserTextToModel(*answer, m_dialogs) : proposal;
        // Cut after the conversion, when one byte is one character, so 300 characters become 255
        // without splitting one.
        if (name.size() > MaxThreadNameLength) name.resize(MaxThreadNameLength);
        // Stored before the write, so the model keeps the new name even if the save fails.
        m_model.ThreadName = name;
        try {
            WriteThreadFile(*file, name, m_model.Tiles());
        } catch (const TFileError& e) {
            m_dialogs.Error(
                FailureText(UiFormat(UiTr("ThreadEditor",
                                          "Vlákno se nepodařilo uložit do souboru \"%1\"."),
                                     {*file}),
                            e));
        }
    }
    // Only m_folder is listed, so a thread saved elsewhere does not join the list.
    ReloadThreads();
}

void TThreadEditorCommands::ReloadThreads() {
    // Replaces the contents of the caller's vector, so positions and references taken earlier are
    // stale; the host is told only once the new list is in place.
    m_threads = LoadKnownThreads(m_folder);
    m_host.ThreadsReloaded();
}
