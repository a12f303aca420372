#include "grid_controller.h"

#include <QAction>
#include <QMenu>
#include <QMetaMethod>
#include <algorithm>

#include "cp1250_qt.h"
#include "edit_grid.h"
#include "grid_geometry.h"
#include "tile_catalogue.h"
#include "undo_commands.h"

namespace {

TPoint ToPoint(TGridPoint p) {
    return {p.Col, p.Row};
}

// A header line of the menu's target as the commands take it; outside every floor when the
// target is of the other kind or of another floor (the command then refuses).
TPoint MenuLine(const THeaderMenuTarget& t, bool rows, int line, int floor) {
    if (t.Rows != rows || t.Floor != floor || t.First < 1) return {NoCoord, NoCoord};
    return rows ? TPoint{0, line} : TPoint{line, 0};
}

QMenu* MakeMenu(const char* name) {
    auto* menu = new QMenu;
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

TGridController::TGridController(TEditGrid& grid, TEditorState& editor, TWindowState& window,
                                 UserDialogs& dialogs, QObject* parent)
    : QObject(parent),
      m_grid(grid),
      m_editor(editor),
      m_window(window),
      m_dialogs(dialogs),
      m_gestures(editor, window, dialogs, m_bulk, m_legends) {
    PopupMenu = [](QMenu& menu, QPoint pos) { menu.popup(pos); };
    auto add = [this](QMenu* menu, const char* caption, void (TGridController::*slot)()) {
        QAction* action = menu->addAction(tr(caption));
        connect(action, &QAction::triggered, this, slot);
    };
    m_rowMenu = MakeMenu("RowMenu");
    add(m_rowMenu, QT_TR_NOOP("Přidat řady pod tuto..."), &TGridController::InsertRowsClick);
    m_rowMenu->addSeparator();
    add(m_rowMenu, QT_TR_NOOP("Kopírovat vybrané řady"), &TGridController::CopyRowsOrColumnsClick);
    add(m_rowMenu, QT_TR_NOOP("Odstranit vybrané řady"), &TGridController::DeleteRowsClick);
    m_colMenu = MakeMenu("ColMenu");
    add(m_colMenu, QT_TR_NOOP("Přidat sloupce ZA tento..."), &TGridController::InsertColumnsClick);
    m_colMenu->addSeparator();
    add(m_colMenu, QT_TR_NOOP("Kopírovat vybrané sloupce"),
        &TGridController::CopyRowsOrColumnsClick);
    add(m_colMenu, QT_TR_NOOP("Odstranit vybrané sloupce"), &TGridController::DeleteColumnsClick);
    m_squareMenu = MakeMenu("SquareMenu");
    add(m_squareMenu, QT_TR_NOOP("Probublej nahoru"), &TGridController::MoveUpClick);
    add(m_squareMenu, QT_TR_NOOP("Probublej dolů"), &TGridController::MoveDownClick);
    add(m_squareMenu, QT_TR_NOOP("Zvol tento povrch/stav"), &TGridController::PickSurfaceClick);

    connect(&grid, &TEditGrid::cellPressed, this, &TGridController::Pressed);
    connect(&grid, &TEditGrid::cellMoved, this, &TGridController::Moved);
    connect(&grid, &TEditGrid::cellReleased, this, &TGridController::Released);
}

TGridController::~TGridController() {
    delete m_rowMenu;
    delete m_colMenu;
    delete m_squareMenu;
}

QAction* TGridController::FindAction(const QMenu* menu, const char* caption) {
    const QString text = tr(caption);
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Outside the cells the machine wants the side: -1 before them, one past the last after them.
TGridMouse TGridController::ToMouse(const TGridMouseEvent& e) const {
    TGridMouse m;
    m.C = e.EdgeCol;
    m.R = e.EdgeRow;
    // Beyond the view's edge (a drag held outside the window) the pointer is over no shown
    // cell, even where a scrolled floor goes on out of view.
    const QSize view = m_grid.viewport()->size();
    if (e.X >= view.width()) m.C = m_grid.ColCount();
    if (e.Y >= view.height()) m.R = m_grid.RowCount();
    m.Button = e.Button == TMouseButton::None ? TMouseButton::Other : e.Button;
    m.Ctrl = e.Ctrl;
    m.Alt = e.Alt;
    m.CornerX = e.X;
    m.CornerY = e.Y;
    const QRect cell = m_grid.CellRect(e.Col, e.Row);
    if (!cell.isNull()) {
        // The grid line after a cell belongs to it: its pixels count on from the cell's own,
        // so that pointer paths between two positions are measured as on the screen.
        const int line = m_window.GridLineWidth();
        m.CellX = std::clamp(e.X - cell.left(), 0, cell.width() + line - 1);
        m.CellY = std::clamp(e.Y - cell.top(), 0, cell.height() + line - 1);
    }
    return m;
}

void TGridController::Pressed(const TGridMouseEvent& event) {
    Apply(m_gestures.Press(ToMouse(event)), event);
}

void TGridController::Moved(const TGridMouseEvent& event) {
    const TGridMouse m = ToMouse(event);
    Apply(m_gestures.Move(m.C, m.R, m.CellX, m.CellY), event);
    // The hint is compared on every movement, not only when the machine reports a change: the
    // window may have emptied it meanwhile ("Ukazuj legendy" switched off and on again).
    const QString hint = QStringFromCp1250(m_gestures.HintText());
    if (m_grid.HintText() != hint) m_grid.SetHintText(hint);
}

void TGridController::Released(const TGridMouseEvent& event) {
    Apply(m_gestures.Release(ToMouse(event)), event);
}

void TGridController::Apply(const TGestureEffects& fx, const TGridMouseEvent& event) {
    if (fx.GridRebuild || fx.FloorListUpdate) {
        emit shapeChanged();
    } else if (fx.Repaint) {
        m_grid.RepaintAll();
    } else {
        m_grid.UpdateSquareRects(fx.DirtySquares);
    }
    if (fx.HelpUpdate) emit helpBarStale();
    if (fx.TitleUpdate) emit titleStale();
    if (fx.PictureHelp) emit pictureHelpAsked();
    QMenu* menu = fx.Menu == TGridMenu::Row      ? m_rowMenu
                  : fx.Menu == TGridMenu::Column ? m_colMenu
                  : fx.Menu == TGridMenu::Square ? m_squareMenu
                                                 : nullptr;
    if (!menu || !PopupMenu) return;
    // The copy entries work through the area clipboard; they show only once it is there.
    for (auto [m, caption] : {std::pair{m_rowMenu, "Kopírovat vybrané řady"},
                              std::pair{m_colMenu, "Kopírovat vybrané sloupce"}}) {
        if (QAction* copy = FindAction(m, caption))
            copy->setVisible(Heard(&TGridController::areaCopyAsked));
    }
    PopupMenu(*menu, m_grid.viewport()->mapToGlobal(QPoint(event.X, event.Y)));
}

void TGridController::AfterShapeCommand(const TCommandOutcome& outcome) {
    // Rows and columns moved under the marked area: it would mark other squares now.
    if (outcome.MapChanged) m_window.ClearHighlights();
    // Rebuilt also after a refusal, so the grid always matches the floor.
    if (Heard(&TGridController::shapeChanged)) {
        emit shapeChanged();
    } else {
        m_grid.RepaintAll();
        emit helpBarStale();
    }
}

void TGridController::Undo() {
    if (!UndoCommand(m_editor, m_dialogs)) return;
    m_grid.RepaintAll();
    emit titleStale();
}

void TGridController::InsertRowsClick() {
    const THeaderMenuTarget& t = m_window.HeaderMenu;
    const TPoint at = MenuLine(t, true, t.At, m_editor.CurrentFloor);
    AfterShapeCommand(InsertRowsBelow(m_editor, m_dialogs, m_bulk, at, at));
}

void TGridController::InsertColumnsClick() {
    const THeaderMenuTarget& t = m_window.HeaderMenu;
    const TPoint at = MenuLine(t, false, t.At, m_editor.CurrentFloor);
    AfterShapeCommand(InsertColumnsAfter(m_editor, m_dialogs, m_bulk, at, at));
}

void TGridController::CopyRowsOrColumnsClick() {
    emit areaCopyAsked();
}

bool TGridController::Heard(void (TGridController::*signal)()) const {
    return isSignalConnected(QMetaMethod::fromSignal(signal));
}

void TGridController::DeleteRowsClick() {
    const THeaderMenuTarget& t = m_window.HeaderMenu;
    const int floor = m_editor.CurrentFloor;
    AfterShapeCommand(DeleteSelectedRows(m_editor, m_dialogs, MenuLine(t, true, t.First, floor),
                                         MenuLine(t, true, t.Last, floor)));
}

void TGridController::DeleteColumnsClick() {
    const THeaderMenuTarget& t = m_window.HeaderMenu;
    const int floor = m_editor.CurrentFloor;
    AfterShapeCommand(DeleteSelectedColumns(m_editor, m_dialogs, MenuLine(t, false, t.First, floor),
                                            MenuLine(t, false, t.Last, floor)));
}

void TGridController::MoveUpClick() {
    // The square lands on another floor; only the title can change here.
    if (MoveSquareUp(m_editor, m_dialogs, ToPoint(m_window.RightStart)).MapChanged)
        emit titleStale();
}

void TGridController::MoveDownClick() {
    if (MoveSquareDown(m_editor, m_dialogs, ToPoint(m_window.RightStart)).MapChanged)
        emit titleStale();
}

void TGridController::PickSurfaceClick() {
    static const TTileCatalogue noTiles;
    const std::optional<TPickedSurface> picked = PickSurfaceAndStatus(
        m_editor, m_catalogue ? *m_catalogue : noTiles, ToPoint(m_window.RightStart));
    if (picked) emit surfacePicked(*picked);
}
