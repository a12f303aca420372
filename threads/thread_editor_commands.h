#pragma once
// The buttons of the thread panel: "Nové" and "Načti" start the thread editor (closing the map
// first, since the editor takes the edit grid's place), "Ulož" writes the edited thread and
// reloads the thread list.

#include <filesystem>
#include <string>

#include "map_model.h"
#include "thread_def.h"
#include "thread_editor.h"
#include "user_dialogs.h"

// What the window does around the commands.
class TThreadEditorHost {
  public:
    virtual ~TThreadEditorHost() = default;
    // The close-map command (it may ask about unsaved changes and be refused).
    virtual void CloseMap() = 0;
    // The editor in the grid's place: floor list hidden, the editor grid and the thread palette
    // shown, the help bar refreshed and the editor redrawn.
    virtual void ShowEditor() = 0;
    // The name (cp1250) of the set chosen in the thread palette's filter; empty for all tiles.
    virtual std::string ChosenSetName() = 0;
    // KnownThreads changed: fill the thread list again.
    virtual void ThreadsReloaded() = 0;
};

// Czech source texts: shown through UiTr("ThreadEditor", ...).
namespace ThreadEditorTexts {
extern const char* const CloseMapFirst;
extern const char* const SaveNeedsEditor;
extern const char* const FileFilter;
extern const char* const SaveTitle;
extern const char* const NameCaption;
extern const char* const NamePrompt;
}  // namespace ThreadEditorTexts

class TThreadEditorCommands {
  public:
    TThreadEditorCommands(TEditorState& editor, UserDialogs& dialogs, TThreadEditorModel& model,
                          TKnownThreads& threads, std::filesystem::path threadsFolder,
                          TThreadEditorHost& host);

    void New();
    void Load();
    void Save();
    // LoadKnownThreads and FillThreadList.
    void ReloadThreads();

  private:
    bool CloseMapFirst();
    TFileDialogSetup FileDialog() const;

    TEditorState& m_editor;
    UserDialogs& m_dialogs;
    TThreadEditorModel& m_model;
    TKnownThreads& m_threads;
    std::filesystem::path m_folder;
    TThreadEditorHost& m_host;
};
