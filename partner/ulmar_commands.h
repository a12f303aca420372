#pragma once
// The commands of the "ULMAR" submenu that open and save partner maps, as flows without
// widgets: questions go through UserDialogs, window work through TMapWindow. ("Hlídání" only
// toggles TEditorState::UlmarGuard and lives with the menu.)

#include "folders.h"
#include "map_commands.h"
#include "map_model.h"
#include "user_dialogs.h"

class TUlmarCommands {
  public:
    TUlmarCommands(TEditorState& state, UserDialogs& dialogs, const TFolders& folders,
                   TMapWindow& window, TMapCommands& mapCommands);

    // "Otevřít Ulmar-mapu": closes the open map first; a file that cannot be read opens
    // nothing and says why. True when a partner map was opened.
    bool OpenUlmarMap();
    // "Uložit jako Ulmar-mapu". True when the file was written.
    bool SaveUlmarMap();

    TFileDialogSetup UlmarDialogSetup() const;

  private:
    TEditorState& m_state;
    UserDialogs& m_dialogs;
    TFolders m_folders;
    TMapWindow& m_window;
    TMapCommands& m_mapCommands;
};

// Message text (UTF-8) for a file name the reader refuses.
std::string UlmarNameRefusedText(const std::string& path);
