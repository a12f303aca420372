/*
 * Fills the filter combo from the catalogue and paints the palette's cells on demand. Fill takes
 * the entries of one filter item into m_shown; an entry's place follows from the column count, as
 * row * columns + column, and EntryAt, CellAt and CellRect convert between entries, cells and
 * viewport pixels. The scroll bar counts rows, not pixels, so a change of entries, columns or
 * height must pass through UpdateScrollBar. SetSources only stores pointers and repaints; Fill
 * must follow before the entries of a new catalogue appear.
 */
#include "tile_table.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "elided_views.h"
#include "map_model.h"
#include "selection_frame.h"
#include "tile_schemes.h"
#include "window_state.h"

// ---- SchemeCombo ----------------------------------------------------------------------------

SchemeCombo::SchemeCombo(QWidget* parent) : QComboBox(parent) {
    addItem(tr("Všechny dlaždice"));
    ElideComboBox(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (!m_filling && item >= 0) emit SchemeChosen(item);
    });
}

void SchemeCombo::SetCatalogue(const TTileCatalogue* catalogue) {
    m_catalogue = catalogue;
    Refill();
}

void SchemeCombo::Refill() {
    // clear, addItem and setCurrentIndex can all change the current index; the flag keeps those
    // changes from reaching SchemeChosen and must stay set until item 0 is selected.
    m_filling = true;
    clear();
    if (m_catalogue) {
        for (const std::string& item : SchemeComboItems(*m_catalogue))
            addItem(QString::fromStdString(item));
    } else {
        addItem(tr("Všechny dlaždice"));
    }
    ElideComboItems(this);
    setCurrentIndex(0);
    m_filling = false;
}

// ---- TileTable ------------------------------------------------------------------------------

namespace {
// Distance between cell origins: 40 + 1 = 41 pixels, so column 2 starts at x = 82.
constexpr int Step = TileTable::CellSize + TileTable::LineWidth;
}  // namespace

TileTable::TileTable(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(1);
    // Qt no longer clears the viewport before painting, so paintEvent must cover the whole update
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TileTable::SetSources(const TTileCatalogue* catalogue, const TGridPictures*,
                           const TWindowState* window) {
    m_catalogue = catalogue;
    m_window = window;
    viewport()->update();
}

void TileTable::Fill(int schemeItem, int columns) {
    m_shown = m_catalogue ? SchemeTiles(*m_catalogue, schemeItem) : TOneSet{};
    SetColumnCount(columns);
}

void TileTable::SetColumnCount(int columns) {
    m_columns = std::max(1, columns);
    UpdateScrollBar();
    viewport()->update();
}

int TileTable::RowCount() const {
    // A grid keeps at least one row; with no entries it shows undefined cells only.
    return std::max(1, TileTableRowCount(m_shown.Tiles.size(), m_columns));
}

int TileTable::WidthForColumns(int columns) const {
    return columns * Step + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

int TileTable::TopRow() const {
    return verticalScrollBar()->value();
}

int TileTable::EntryAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_columns || row >= RowCount()) return -1;
    const int entry = row * m_columns + col;
    return entry < (int)m_shown.Tiles.size() ? entry : -1;
}

QPoint TileTable::CellAt(const QPoint& pos) const {
    // Division truncates toward zero, so without this test x = -5 would land in column 0.
    if (pos.x() < 0 || pos.y() < 0) return {-1, -1};
    const int col = pos.x() / Step;
    const int row = TopRow() + pos.y() / Step;
    if (col >= m_columns || row >= RowCount()) return {-1, -1};
    return {col, row};
}

QRect TileTable::CellRect(int col, int row) const {
    return QRect(col * Step, (row - TopRow()) * Step, CellSize, CellSize);
}

void TileTable::SelectCell(int col, int row) {
    if (EntryAt(col, row) < 0) return;
    m_selected = {col, row};
    // Whole rows that fit, at least 1. At height 200 that is 200 / 41 = 4, so selecting row 7 from
    // top row 0 scrolls to 7 - 4 + 1 = 4 and shows it last.
    const int fit = std::max(1, viewport()->height() / Step);
    if (row < TopRow())
        verticalScrollBar()->setValue(row);
    else if (row >= TopRow() + fit)
        verticalScrollBar()->setValue(row - fit + 1);
    viewport()->update();
}

void TileTable::SelectPosition(int position) {
    if (position >= 0) SelectCell(position % m_columns, position / m_columns);
}

void TileTable::UpdateScrollBar() {
    const int fit = std::max(1, viewport()->height() / Step);
    // With 10 rows and 4 fitting, the bar runs from 0 to 6; when all rows fit, the range collapses
    // to 0.
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - fit));
    verticalScrollBar()->setPageStep(fit);
}

void TileTable::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

void TileTable::scrollContentsBy(int, int) {
    viewport()->update();
}

QImage TileTable::CellImage(int col, int row) const {
    QImage img(CellSize, CellSize, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    const int entry = EntryAt(col, row);
    if (entry < 0) {
        // The undefined surface: white with both diagonals.
        for (int i = 0; i < CellSize; ++i) {
            img.setPixel(i, i, 0xFF000000u);
            img.setPixel(CellSize - 1 - i, i, 0xFF000000u);
        }
        return img;
    }
    const TSetEntry& e = m_shown.Tiles[entry];
    const bool selected = m_selected == QPoint(col, row);
    const QImage* picture = nullptr;
    if (m_catalogue) {
        const auto& tiles = m_catalogue->TileList;
        const auto& pencils = m_catalogue->HandDrawnList;
        // Pencil pictures come first while painting in pencil; the selected cell, or an entry with
        // no valid pencil index, falls through to the tile picture. With neither, the white
        // background stays.
        if (!selected && m_window && m_window->PaintStatus == ssPencil && e.PencilListIndex >= 0 &&
            e.PencilListIndex < (int)pencils.size())
            picture = &pencils[e.PencilListIndex];
        else if (e.TileListIndex >= 0 && e.TileListIndex < (int)tiles.size())
            picture = &tiles[e.TileListIndex];
    }
    if (picture) {
        QPainter p(&img);
        p.drawImage(QRect(0, 0, CellSize, CellSize), *picture);
    }
    // The frame follows the tile number, not the cell, so a tile listed twice in a set is framed
    // in both places.
    if (m_window && m_window->ActiveTool == toolSurface && m_window->ToolParam > 0 &&
        e.TileNumber == m_window->ToolParam) {
        DrawTileSelectionFrame(img);
    }
    return img;
}

void TileTable::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QRect area = event->rect();
    p.fillRect(area, QColor(0xC0, 0xC0, 0xC0));  // grid lines and the space below the rows
    const int rows = RowCount();
    const int first = TopRow() + std::max(0, area.top() / Step);
    const int last = std::min(rows - 1, TopRow() + area.bottom() / Step);
    for (int row = first; row <= last; ++row)
        for (int col = 0; col < m_columns; ++col) {
            const QRect r = CellRect(col, row);
            if (r.intersects(area)) p.drawImage(r.topLeft(), CellImage(col, row));
        }
    // First pixel under the last row drawn. If rows go on past the update area, this lies below
    // its bottom, and Qt's clipping to that area keeps the white off them.
    const int below = (last - TopRow() + 1) * Step;
    if (below < viewport()->height())
        p.fillRect(QRect(0, below, viewport()->width(), viewport()->height() - below), Qt::white);
}

void TileTable::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || (CanChoose && !CanChoose())) return;
    const QPoint cell = CellAt(event->position().toPoint());
    const int entry = EntryAt(cell.x(), cell.y());
    if (entry < 0) return;
    // Stored before the signal, so its receivers already see the new SelectedCell.
    m_selected = cell;
    viewport()->update();
    emit TileChosen(m_shown.Tiles[entry].TileNumber);
}
