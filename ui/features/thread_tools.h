#pragma once
// The thread tool in the main window: the thread panel in "Nástroje pro vlákna" with the
// thread palette, the choice of a thread (40-pixel squares, the connection map built for the
// floor), the strokes of the edit grid, and the thread editor in the grid's place while no map
// is open. The start-up makes one, after the tile catalogue is loaded.

#include <QObject>
#include <memory>

#include "thread_editor.h"
#include "thread_editor_commands.h"
#include "thread_tool.h"
#include "window_state.h"

class QScrollArea;
class SchemeCombo;
class TGridController;
class TQALmain;
class TThreadGrid;
class TThreadPanel;
class TTileCatalogue;
class TileTable;
struct TGridPictures;

class TThreadTools : public QObject, private TThreadEditorHost {
    Q_OBJECT
  public:
    TThreadTools(TQALmain& window, TGridController& grid, const TTileCatalogue* catalogue,
                 const TGridPictures* pictures, bool octaThreads);
    ~TThreadTools() override;

    const TKnownThreads& KnownThreads() const { return m_threads; }
    // The chosen thread and its connection map for the current floor (the debug reports).
    const TThreadTool& Tool() const { return m_tool; }
    const TThreadEditorModel& Editor() const { return m_model; }
    TThreadEditorCommands& Commands() { return *m_commands; }
    bool EditorShown() const;

    TThreadPanel* Panel() const { return m_panel; }
    TThreadGrid* EditorGrid() const { return m_editorGrid; }
    TileTable* Palette() const { return m_palette; }
    SchemeCombo* Schemes() const { return m_schemes; }

    // ThreadList choice of entry index, as the user's choice does.
    void ChooseThread(int index);
    // The thread palette's choice (0: a cell without a tile).
    void TileChosen(int tile);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // TThreadEditorHost
    void CloseMap() override;
    void ShowEditor() override;
    std::string ChosenSetName() override;
    void ThreadsReloaded() override;

    void HideEditor();
    void EditorCellReleased(int row, int col, Qt::MouseButton button);
    void UpdatePaletteFrame();

    TQALmain& m_win;
    const TTileCatalogue* m_catalogue;
    TKnownThreads m_threads;
    TThreadTool m_tool;
    TThreadEditorModel m_model;
    std::unique_ptr<TThreadEditorCommands> m_commands;
    // What the thread palette frames: the editor's current tile while the thread tool is active.
    TWindowState m_paletteView;

    SchemeCombo* m_schemes = nullptr;
    TileTable* m_palette = nullptr;
    QWidget* m_paletteViewport = nullptr;
    TThreadPanel* m_panel = nullptr;
    QScrollArea* m_editorArea = nullptr;
    TThreadGrid* m_editorGrid = nullptr;
};
