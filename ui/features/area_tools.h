#pragma once
// The area tool's commands in the main window: its panel in AreaGroup, the hidden items "Copy
// Prefab" (Ctrl+C) and "Paste Prefab" (Ctrl+V), the header menus' copy entries, the prefab
// library and the clipboard, which live as long as the window.

#include <QObject>

#include "prefab.h"

class QAction;
class TAreaPanel;
class TGridController;
class TQALmain;

class TAreaTools : public QObject {
    Q_OBJECT
  public:
    // Reads the library from the prefab folder, fills the list and hooks into the window and
    // the grid; owned by the window.
    TAreaTools(TQALmain& window, TGridController& grid);

    void CopyPrefabClick();
    void PastePrefabClick();
    void ExtractPrefabClick();
    void PrefabListChange(int index);
    void ColorPasteButton();

    TPrefabTools& Tools() { return m_tools; }
    TAreaPanel* Panel() const { return m_panel; }

  private:
    void AfterCommand();

    TQALmain& m_win;
    TPrefabTools m_tools;
    TAreaPanel* m_panel = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
};
