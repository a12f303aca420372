// The partner-map commands of the "ULMAR" submenu.

#include "main_window.h"
#include "ulmar_commands.h"

void TQALmain::OpenUlmarMapClick() {
    TUlmarCommands(m_editor, m_dialogs, m_folders, *this, *m_commands).OpenUlmarMap();
}

void TQALmain::SaveUlmarMapClick() {
    TUlmarCommands(m_editor, m_dialogs, m_folders, *this, *m_commands).SaveUlmarMap();
}
