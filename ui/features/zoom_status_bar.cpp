/*
 * Keeps the status bar text in step with the grid and turns Ctrl + wheel into zoom steps around
 * the pointer. The grid's signals set the square under the pointer, and Refresh builds the text
 * from it and the editor state. The event filter sees the window, the grid and its viewport; it
 * pauses everything while the window is hidden, so that nothing is asked of a window being
 * destroyed.
 */
#include "zoom_status_bar.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QWheelEvent>

#include "edit_grid.h"
#include "grid_geometry.h"
#include "main_window.h"
#include "zoom_status.h"

TZoomStatusBar::TZoomStatusBar(TQALmain& window) : QObject(&window), m_window(window) {
    m_label = new QLabel(window.statusBar());
    m_label->setObjectName(QStringLiteral("StatusSquare"));
    m_label->setTextFormat(Qt::PlainText);
    window.statusBar()->addWidget(m_label, 1);
    window.statusBar()->setSizeGripEnabled(false);

    TEditGrid* grid = window.Grid();
    m_host = &window;
    m_grid = grid;
    m_viewport = grid->viewport();
    // The bar may be attached to a window already on screen, whose Show event has passed, so the
    // state is read once here.
    m_paused = !window.isVisible();
    window.installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    // The grid is laid out again (hidden and shown) whenever the floor or its shape changes.
    grid->installEventFilter(this);
    connect(grid, &TEditGrid::cellMoved, this, &TZoomStatusBar::PointerAt);
    connect(grid, &TEditGrid::cellReleased, this, &TZoomStatusBar::PointerAt);
    connect(grid, &TEditGrid::mouseLeft, this, [this] {
        m_col = m_row = -1;
        Refresh();
    });
    for (const char* name : {"QALmenuitemSmallSquares", "QALmenuitemMediumSquares",
                             "QALmenuitemSubLargeSquares", "QALmenuitemLargeSquares"})
        if (QAction* size = window.Action(name))
            connect(size, &QAction::triggered, this, &TZoomStatusBar::Refresh);
    Refresh();
}

void TZoomStatusBar::Refresh() {
    if (m_paused) return;
    const QString text = QString::fromStdString(
        StatusBarText(m_window.Editor(), m_window.Window().SquareSize, m_col, m_row));
    if (m_label->text() != text) m_label->setText(text);
}

void TZoomStatusBar::PointerAt(const TGridMouseEvent& e) {
    if (m_paused) return;
    // Row 0 and column 0 are headers, so grid cell (12, 28) is square (11, 27); over either header
    // both numbers become -1.
    m_col = e.Col >= 1 && e.Row >= 1 ? e.Col - 1 : -1;
    m_row = e.Col >= 1 && e.Row >= 1 ? e.Row - 1 : -1;
    Refresh();
}

bool TZoomStatusBar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Tested before the pause, since the window's Show event is what ends it.
    if (watched == m_host && (type == QEvent::Show || type == QEvent::Hide)) {
        // A window that goes away is hidden before its children are.
        m_paused = type == QEvent::Hide;
        Refresh();
    } else if (m_paused) {
        return false;
    } else if (watched == m_grid && (type == QEvent::Show || type == QEvent::Hide)) {
        Refresh();
    } else if (watched == m_viewport && type == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Two turns of 60 add up to one step, and a single turn of 240 makes two.
            m_wheelRest += wheel->angleDelta().y();
            // One size per notch of 120; a fine-grained wheel adds its pieces up first.
            while (m_wheelRest >= 120 || m_wheelRest <= -120) {
                const int steps = m_wheelRest > 0 ? 1 : -1;
                m_wheelRest -= 120 * steps;
                const QPoint at = wheel->position().toPoint();
                Zoom(steps, at.x(), at.y());
            }
            return true;  // never a scroll as well
        }
    }
    return QObject::eventFilter(watched, event);
}

void TZoomStatusBar::Zoom(int steps, int x, int y) {
    const int size = m_window.Window().SquareSize;
    const int next = ZoomedSquareSize(size, steps);
    // At the smallest or largest size there is nothing to do, and SetSquareSize is not asked, so
    // it cannot refuse with a beep.
    if (next == size) return;
    TEditGrid* grid = m_window.Grid();
    // Must be read before the size changes, as the same pixel then lies over another square.
    const TGridMouseEvent under = grid->EventAt(QPoint(x, y));
    // The thread tool's refusal of small squares comes with its beep and message.
    if (!m_window.SetSquareSize(next)) return;
    // Over a header there is no square to hold in place, so the grid is not scrolled.
    if (under.Col >= 1 && under.Row >= 1) {
        const TGridPoint first =
            AnchoredScroll(grid->Geometry(), x, y, under.Col - 1, under.Row - 1);
        grid->ScrollTo(first.Col, first.Row);
    }
    // No mouse move follows a zoom, so the square is looked up again and the new size shown.
    PointerAt(grid->EventAt(QPoint(x, y)));
}
