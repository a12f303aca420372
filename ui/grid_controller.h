#pragma once
// The glue between the edit grid widget and the mouse tools: it feeds the grid's press, move
// and release signals to the gesture machine, repaints what the machine says, shows the legend
// hints, and runs the grid's pop-up menus (row and column headers, the square menu of
// ALT + right button) with their commands.
//
// The start-up creates one controller for the main window's grid; the features listen to its
// signals. The menu's
// "Zpět" (Ctrl+Z) is the main window's own UndoClick; Undo() does the same for the grid alone.

#include <QObject>
#include <QPoint>
#include <functional>

#include "bulk_changer.h"
#include "gestures.h"
#include "grid_commands.h"
#include "grid_geometry.h"
#include "legends_logic.h"
#include "map_model.h"
#include "user_dialogs.h"
#include "window_state.h"

class QAction;
class QMenu;
class TEditGrid;
class TTileCatalogue;
struct TGridMouseEvent;

class TGridController : public QObject {
    Q_OBJECT
  public:
    // What the main window does around the grid's work. Unset hooks are skipped.
    TGridController(TEditGrid& grid, TEditorState& editor, TWindowState& window,
                    UserDialogs& dialogs, QObject* parent = nullptr);
    ~TGridController() override;

    // The windows made later in the start-up sequence; until they are set, the bulk changer
    // counts as cancelled, the legend editor and overview as left without a choice, and the
    // catalogue as empty.
    void SetBulkChooser(TBulkChooser* chooser) { m_bulk.Target = chooser; }
    void SetLegendHost(TLegendToolHost* host) { m_legends.Target = host; }
    void SetCatalogue(const TTileCatalogue* catalogue) { m_catalogue = catalogue; }

    // Opens a pop-up menu at a global position; the default shows it with QMenu::popup. Tests
    // replace it to see which menu opens.
    std::function<void(QMenu& menu, QPoint globalPos)> PopupMenu;

    // "Zpět": takes the newest step back and repaints, or beeps.
    void Undo();

    TGestureMachine& Gestures() { return m_gestures; }
    QMenu* RowMenu() const { return m_rowMenu; }
    QMenu* ColMenu() const { return m_colMenu; }
    QMenu* SquareMenu() const { return m_squareMenu; }
    // A menu item by its caption (UTF-8), or nullptr.
    static QAction* FindAction(const QMenu* menu, const char* caption);

    // Menu commands, also callable directly.
    void InsertRowsClick();
    void InsertColumnsClick();
    void CopyRowsOrColumnsClick();
    void DeleteRowsClick();
    void DeleteColumnsClick();
    void MoveUpClick();
    void MoveDownClick();
    void PickSurfaceClick();

  signals:
    // What the window does after the mouse tools and the menus; any number may listen.
    void helpBarStale();
    void titleStale();  // the title with " *" after every release
    // The floor changed its shape or went away: floor list, PrepareEditGrid, help bar and a full
    // repaint (TQALmain::AfterMapCommand). Unheard, the controller repaints the grid and asks
    // for the help bar itself.
    void shapeChanged();
    void pictureHelpAsked();  // the corner's question mark field
    // "Kopírovat vybrané řady/sloupce": the area copy of Ctrl+C on slot 3, then the area tool.
    // The items show only while someone listens.
    void areaCopyAsked();
    // "Zvol tento povrch/stav": set the status radio, and when SetIndex >= 0 choose the surface
    // tool, the filter SetIndex + 1, ToolParam = Surface and the palette cell of Position, then
    // HelpGroupUpdate.
    void surfacePicked(const TPickedSurface& picked);

  private:
    bool Heard(void (TGridController::*signal)()) const;
    void Pressed(const TGridMouseEvent& event);
    void Moved(const TGridMouseEvent& event);
    void Released(const TGridMouseEvent& event);
    TGridMouse ToMouse(const TGridMouseEvent& event) const;
    void Apply(const TGestureEffects& fx, const TGridMouseEvent& event);
    void AfterShapeCommand(const TCommandOutcome& outcome);

    // Stand-ins that pass on to the windows once they exist.
    struct TBulkProxy : TBulkChooser {
        TBulkChooser* Target = nullptr;
        std::optional<TBulkChoice> Choose(TBulkPurpose purpose) override {
            return Target ? Target->Choose(purpose) : std::nullopt;
        }
    };
    struct TLegendProxy : TLegendToolHost {
        TLegendToolHost* Target = nullptr;
        std::optional<TLegend> RunLegendEditor() override {
            return Target ? Target->RunLegendEditor() : std::nullopt;
        }
        int32_t PickLegend(int32_t current) override {
            return Target ? Target->PickLegend(current) : 0;
        }
    };

    TEditGrid& m_grid;
    TEditorState& m_editor;
    TWindowState& m_window;
    UserDialogs& m_dialogs;
    TBulkProxy m_bulk;
    TLegendProxy m_legends;
    const TTileCatalogue* m_catalogue = nullptr;
    TGestureMachine m_gestures;
    QMenu* m_rowMenu = nullptr;
    QMenu* m_colMenu = nullptr;
    QMenu* m_squareMenu = nullptr;
};
