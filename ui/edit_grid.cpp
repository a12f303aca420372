/*
 * Shows the map as a scrolling grid with fixed headers and turns mouse events into signals that
 * carry grid cells. The editor state, window state and pictures are only pointed to, while the
 * geometry kept here is shared by painting, hit testing and partial updates. Scroll bars count
 * whole squares, and their values set the first visible column and row, so a change of geometry
 * must be followed by UpdateScrollBars. Painting goes straight into the window's pixels where
 * possible and otherwise through a frame kept between paints.
 */
#include "edit_grid.h"

#include <QBackingStore>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "grid_geometry.h"
#include "map_model.h"
#include "qt_dialogs.h"

TEditGrid::TEditGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    // Without tracking, moves would arrive only while a button is held, and cellMoved could not
    // follow the bare pointer.
    viewport()->setMouseTracking(true);
    // Qt then does not clear the background first, so paintEvent has to cover every pixel of the
    // region it is given.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The bars count squares and not pixels, so one step is one column or row.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

void TEditGrid::SetSources(const TEditorState* editor, const TWindowState* window,
                           const TGridPictures* pictures) {
    // Only the pointers are kept, so the objects must outlive their use here. While editor or
    // window is null, PaintInto fills the view with the background colour.
    m_editor = editor;
    m_window = window;
    m_renderer.Painter.SetPictures(pictures);
    RepaintAll();
}

void TEditGrid::SetGridSize(int cols, int rows, int squareSize) {
    m_geometry.Cols = std::max(0, cols);
    m_geometry.Rows = std::max(0, rows);
    m_geometry.SquareSize = squareSize > 0 ? squareSize : 40;
    // Comes after the geometry is set, because the scroll ranges are worked out from it.
    UpdateScrollBars();
    RepaintAll();
}

void TEditGrid::SetLineWidth(int width) {
    m_geometry.LineWidth = std::max(0, width);
    UpdateScrollBars();
    RepaintAll();
}

TGridMouseEvent TEditGrid::EventAt(const QPoint& pos) const {
    return GridEventAt(m_geometry, pos.x(), pos.y());
}

void TEditGrid::ScrollTo(int leftCol, int topRow) {
    // Column 0 is the header, so the bar's value 0 stands for column 1. QScrollBar limits values
    // outside its range.
    horizontalScrollBar()->setValue(leftCol - 1);
    verticalScrollBar()->setValue(topRow - 1);
}

void TEditGrid::RepaintAll() {
    viewport()->update();
}

void TEditGrid::UpdateSquares(const std::vector<TGridPoint>& squares) {
    for (const TGridPoint& p : squares) {
        // Squares count from 0 and cells include the header, so square (0, 0) is cell (1, 1). A
        // square out of view gives a null rectangle and is passed over.
        const QRect r = m_geometry.CellRect(p.Col + 1, p.Row + 1);
        if (!r.isNull()) viewport()->update(r);
    }
}

// Takes inclusive corners in either order and returns the pixels of the part in view, or a null
// rectangle if there is none.
QRect TEditGrid::SquareRectInView(int left, int top, int right, int bottom) const {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Only the part in view matters.
    const int c0 = std::max(left + 1, m_geometry.LeftCol);
    const int r0 = std::max(top + 1, m_geometry.TopRow);
    const int c1 = std::min(right + 1, m_geometry.Cols - 1);
    const int r1 = std::min(bottom + 1, m_geometry.Rows - 1);
    if (c0 > c1 || r0 > r1) return {};
    const QRect a = m_geometry.CellRect(c0, r0);
    const int x1 = std::min(m_geometry.ColX(c1) + m_geometry.SquareSize, viewport()->width());
    const int y1 = std::min(m_geometry.RowY(r1) + m_geometry.SquareSize, viewport()->height());
    if (a.isNull() || x1 <= a.left() || y1 <= a.top()) return {};
    // x1 and y1 lie just past the last pixel, while a QRect made of two points includes both,
    // hence the - 1.
    return QRect(QPoint(a.left(), a.top()), QPoint(x1 - 1, y1 - 1));
}

void TEditGrid::UpdateSquareRect(int left, int top, int right, int bottom) {
    const QRect r = SquareRectInView(left, top, right, bottom);
    if (!r.isNull()) viewport()->update(r);
}

void TEditGrid::UpdateSquareRects(const std::vector<TRect>& rects) {
    // Gathers the visible parts into one region, so overlapping rectangles are counted once and a
    // single update is asked for.
    QRegion region;
    for (const TRect& r : rects) {
        const QRect view = SquareRectInView(r.Left, r.Top, r.Right, r.Bottom);
        if (!view.isNull()) region += view;
    }
    if (!region.isEmpty()) viewport()->update(region);
}

void TEditGrid::UpdateSlot(const THighlightRect& slot) {
    if (!slot.Empty()) UpdateSquareRect(slot.Left, slot.Top, slot.Right, slot.Bottom);
}

void TEditGrid::SetHintText(const QString& text) {
    m_hint = text;
    if (text.isEmpty())
        QToolTip::hideText();
    else if (QToolTip::isVisible())
        QToolTip::showText(QCursor::pos(), PlainToolTip(text), viewport());
}

void TEditGrid::UpdateScrollBars() {
    const QSize vs = viewport()->size();
    const int squaresX = std::max(0, m_geometry.Cols - 1);
    const int squaresY = std::max(0, m_geometry.Rows - 1);
    // At least one square counts as fitting even in a tiny view, so the page step does not drop to
    // 0.
    const int fitX = std::max(1, m_geometry.ColsFitting(vs.width()));
    const int fitY = std::max(1, m_geometry.RowsFitting(vs.height()));
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // With 30 columns there are 29 squares; if 10 fit, the range is 0 to 19 and the last LeftCol
    // is 20, which shows columns 20 to 29.
    h->setRange(0, std::max(0, squaresX - fitX));
    h->setPageStep(fitX);
    v->setRange(0, std::max(0, squaresY - fitY));
    v->setPageStep(fitY);
    // setRange may have lowered the values, so the first visible cells are read back after it.
    m_geometry.LeftCol = 1 + h->value();
    m_geometry.TopRow = 1 + v->value();
}

void TEditGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TEditGrid::scrollContentsBy(int, int) {
    // Reads the bars' positions instead of adding up the deltas. The whole view is repainted
    // because the headers stay in place while the squares move.
    m_geometry.LeftCol = 1 + horizontalScrollBar()->value();
    m_geometry.TopRow = 1 + verticalScrollBar()->value();
    viewport()->update();
}

// Returns an image that shares the viewport's part of the window's pixels, or a null image if the
// painter draws elsewhere, the format or scale differs, or the place does not fit. It owns no
// memory, so it may be used only during the current paint event.
QImage TEditGrid::BackingStoreView(QPainter& p) const {
    QWidget* vp = viewport();
    QBackingStore* store = vp->backingStore();
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || !engine || engine->paintDevice() != device ||
        device->devType() != QInternal::Image)
        return {};
    const QImage& image = *static_cast<const QImage*>(device);
    // Every pixel the renderer writes is opaque, which reads the same in these formats.
    const QImage::Format format = image.format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
         format != QImage::Format_ARGB32) ||
        image.devicePixelRatio() != 1.0)
        return {};
    // The viewport sits somewhere inside the window, so a shift is expected; scaling or rotation
    // would no longer match pixel for pixel.
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate) return {};
    const int dx = qRound(t.dx()), dy = qRound(t.dy());
    const QRect place(dx, dy, vp->width(), vp->height());
    // The shift must be in whole pixels and the viewport must lie fully inside the image, or the
    // address worked out below would be wrong.
    if (dx != t.dx() || dy != t.dy() || !image.rect().contains(place)) return {};
    // The image's memory, not a copy of it: constBits never detaches.
    uchar* bits = const_cast<uchar*>(image.constBits()) + dy * image.bytesPerLine() + dx * 4;
    return QImage(bits, place.width(), place.height(), image.bytesPerLine(), QImage::Format_RGB32);
}

void TEditGrid::PaintInto(QImage& target, const QRegion& region) {
    for (const QRect& r : region) {
        if (m_editor && m_window)
            m_renderer.Render(target, r, m_geometry, *m_editor, *m_window);
        else
            FillRect(target, r, GridBackground);
    }
}

void TEditGrid::paintEvent(QPaintEvent* event) {
    QWidget* vp = viewport();
    QPainter p(vp);
    // Where the painter paints straight into the window's pixels (a raster backing store at
    // scale 1), the cells are drawn right there: no frame to copy afterwards.
    QImage direct = BackingStoreView(p);
    if (!direct.isNull()) {
        PaintInto(direct, event->region());
        return;
    }
    QRegion region = event->region();
    if (m_frame.size() != vp->size()) {
        m_frame = QImage(vp->size(), QImage::Format_RGB32);
        // The new frame has undefined contents, so all of it is drawn, even where the event asks
        // for less.
        region = QRegion(m_frame.rect());
    }
    PaintInto(m_frame, region);
    // Elsewhere (a grab, a scaled screen): one copy of the part that changed (the painter is
    // clipped to the region, and the frame holds what the screen shows around it), in bands:
    // the raster engine hands a copy of more than about a hundred lines of the clip (a line
    // counting once per rectangle it crosses) to its thread pool, and waiting for those threads
    // cost several times the copy itself, most of all on a busy machine.
    const QRect changed = region.boundingRect();
    // One rectangle gives bands of 64 lines and two give 32; with more than 64 the division gives
    // 0 and the band is kept at one line, without which the loop would not advance.
    const int lines = std::max(1, 64 / std::max(1, static_cast<int>(region.rectCount())));
    for (int y = changed.top(); y <= changed.bottom(); y += lines) {
        // The last band is cut to the lines that are left.
        const QRect band(changed.left(), y, changed.width(),
                         std::min(lines, changed.bottom() + 1 - y));
        p.drawImage(band.topLeft(), m_frame, band);
    }
}

bool TEditGrid::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Leave:
            emit mouseLeft();
            break;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            if (m_hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), PlainToolTip(m_hint), viewport());
            // The tip has been dealt with here, so the event does not go on to the base class as
            // Leave does.
            return true;
        }
        default:
            break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

TGridMouseEvent TEditGrid::Translate(QMouseEvent* event, bool withButton) const {
    const QPoint pos = event->position().toPoint();
    TGridMouseEvent e = EventAt(pos);
    // A move event names no button of its own and would end up as Other, so moves skip this and
    // keep the value from EventAt.
    if (withButton) {
        switch (event->button()) {
            case Qt::LeftButton:
                e.Button = TMouseButton::Left;
                break;
            case Qt::RightButton:
                e.Button = TMouseButton::Right;
                break;
            default:
                e.Button = TMouseButton::Other;
                break;
        }
    }
    // buttons() gives what is held after the event, so a release no longer includes the released
    // button, while e.Button still names it.
    e.LeftHeld = event->buttons() & Qt::LeftButton;
    e.RightHeld = event->buttons() & Qt::RightButton;
    const Qt::KeyboardModifiers m = event->modifiers();
    e.Ctrl = m & Qt::ControlModifier;
    e.Alt = m & Qt::AltModifier;
    e.Shift = m & Qt::ShiftModifier;
    return e;
}

void TEditGrid::mousePressEvent(QMouseEvent* event) {
    emit cellPressed(Translate(event, true));
}

void TEditGrid::mouseMoveEvent(QMouseEvent* event) {
    emit cellMoved(Translate(event, false));
}

void TEditGrid::mouseReleaseEvent(QMouseEvent* event) {
    emit cellReleased(Translate(event, true));
}

void TEditGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    TGridMouseEvent e = Translate(event, true);
    e.DoubleClick = true;
    // Qt sends a double click in place of the second press, so the press is passed on here too,
    // before the double click. Both signals carry DoubleClick set.
    emit cellPressed(e);
    emit cellDoubleClicked(e);
}
