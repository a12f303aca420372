/*
 * Draws the model's square of cells and turns a button release over one of them into cellReleased.
 * Painting and hit testing share one geometry, a line before each cell and one after the last, so
 * a change to it must reach CellRect, CellAt and sizeHint together.
 */
#include "thread_grid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int Step = ThreadCellSize + TThreadGrid::LineWidth;
}

TThreadGrid::TThreadGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ThreadGrid"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TThreadGrid::SetSources(const TThreadEditorModel* model, const TTileCatalogue* catalogue) {
    m_model = model;
    m_catalogue = catalogue;
    Reset();
}

void TThreadGrid::Reset() {
    setFixedSize(sizeHint());
    update();
}

QSize TThreadGrid::sizeHint() const {
    const int side = Side() * Step + LineWidth;
    return {side, side};
}

QRect TThreadGrid::CellRect(int row, int col) const {
    return {LineWidth + col * Step, LineWidth + row * Step, ThreadCellSize, ThreadCellSize};
}

QPoint TThreadGrid::CellAt(const QPoint& pos) const {
    const int col = (pos.x() - LineWidth) / Step;
    const int row = (pos.y() - LineWidth) / Step;
    // Division rounds toward zero, so x = 0 would give column 0; hence the tests on pos. The line
    // right of or below a cell counts as that cell.
    if (pos.x() < LineWidth || pos.y() < LineWidth || col >= Side() || row >= Side())
        return {-1, -1};
    // The column is x and the row y, the reverse of cellReleased's order.
    return {col, row};
}

void TThreadGrid::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0xC0, 0xC0, 0xC0));  // the grid lines
    if (!m_model) return;
    for (int row = 0; row < Side(); ++row)
        for (int col = 0; col < Side(); ++col) {
            const QRect r = CellRect(row, col);
            if (r.intersects(event->rect()))
                DrawEditorCell(p, r.topLeft(), *m_model, row, col, m_catalogue);
        }
}

void TThreadGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    if (cell.x() >= 0) emit cellReleased(cell.y(), cell.x(), event->button());
}
