/*
 * Shows a grid of tile pictures beside a group of status choices and returns the pair the user
 * applies. Choose runs one whole round: it prepares the status and the grid, shows the dialog
 * modally and hands back the result. The grid works with cell indices that match the catalogue's
 * picture order, and Apply translates the selected cell and status item into the bulk values. Both
 * classes hold the catalogue by reference, so it must outlive them.
 */
#include "power_changer.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "qt_dialogs.h"
#include "selection_frame.h"
#include "tile_catalogue.h"

namespace {

// Both hints carry the dialog's translation context. The grid must therefore name that context
// when it translates its own hint, as its tr() would search under another class.
const char* const StatusHint = QT_TRANSLATE_NOOP(
    "TQALpowerChanger",
    "Zvolte Stav, který se má použít pro všechna ovlivněná \rpolíčka mapy. Jestliže zvolíte "
    "\"beze změny\", nebude \rzměněn Stav žádného políčka (změní se pouze Povrch - \rv "
    "závislosti na volbě povrchu vpravo).");
const char* const TileHint = QT_TRANSLATE_NOOP(
    "TQALpowerChanger",
    "Zvolte (kliknutím) Povrch, který se má použít \rpro všechná ovlivněná políčka "
    "mapy.\rZvolíte-li políčko \"s křížkem\" (nedefinovaný povrch),\rnebude povrch žádného "
    "políčka změněn (změní se pouze Stav \rv závislosti na volbě Stavu vlevo)");

}  // namespace

// ---- TPowerTileTable ----

TPowerTileTable::TPowerTileTable(const TTileCatalogue& catalogue, QWidget* parent)
    : QAbstractScrollArea(parent), m_catalogue(catalogue) {
    setObjectName("PowerTileTable");
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setToolTip(DialogText(QCoreApplication::translate("TQALpowerChanger", TileHint)));
    // Ten columns of 41 pixels plus a closing line give 411, six rows give 247. The scroll bar is
    // always shown, so its width can be added once here.
    const int width = PowerTileColumns * Pitch + LineWidth;
    const int height = VisibleRows * Pitch + LineWidth;
    setFixedSize(width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                 height + 2 * frameWidth());
    verticalScrollBar()->setSingleStep(Pitch);
}

// Keeps at least one row. Select checks against this count, so set the rows before selecting a
// cell.
void TPowerTileTable::SetRowCount(int rows) {
    m_rows = std::max(rows, 1);
    UpdateScrollBar();
    viewport()->update();
}

// An index outside the grid clears the selection: with 3 rows, cells 0 to 29 are accepted and 30
// becomes -1.
void TPowerTileTable::Select(int cell) {
    m_selected = cell >= 0 && cell < m_rows * PowerTileColumns ? cell : -1;
    viewport()->update();
}

void TPowerTileTable::UpdateScrollBar() {
    const int content = m_rows * Pitch + LineWidth;
    // With 8 rows the content is 329 pixels high; a viewport of 247 leaves a range of 82, exactly
    // two rows. Content that fits gives a range of 0.
    verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void TPowerTileTable::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

// Cell 23 lies in column 3 of row 2, so it starts at x = 124 and, unscrolled, y = 83.
QRect TPowerTileTable::CellRect(int cell) const {
    const int c = cell % PowerTileColumns;
    const int r = cell / PowerTileColumns;
    return {LineWidth + c * Pitch, LineWidth + r * Pitch - verticalScrollBar()->value(), CellSize,
            CellSize};
}

// The reverse of CellRect, except that the line right of or below a cell counts as part of it.
int TPowerTileTable::CellAt(QPoint pos) const {
    const int x = pos.x() - LineWidth;
    const int y = pos.y() + verticalScrollBar()->value() - LineWidth;
    // Must come before the division, which rounds toward zero: -1 / 41 would give column 0.
    if (x < 0 || y < 0) return -1;
    const int c = x / Pitch;
    const int r = y / Pitch;
    if (c >= PowerTileColumns || r >= m_rows) return -1;
    return r * PowerTileColumns + c;
}

// Composes the cell in an image of its own, so the selection frame never marks the catalogue's
// picture. Cells past the last picture, or with a null one, get a cross on white.
void TPowerTileTable::DrawCell(QPainter& painter, int cell, const QRect& rect) const {
    QImage image(CellSize, CellSize, QImage::Format_RGB32);
    if (cell < static_cast<int>(m_catalogue.TileList.size()) &&
        !m_catalogue.TileList[cell].isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, m_catalogue.TileList[cell]);
    } else {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        p.drawLine(0, 0, CellSize - 1, CellSize - 1);
        p.drawLine(CellSize - 1, 0, 0, CellSize - 1);
    }
    if (cell == m_selected) DrawTileSelectionFrame(image);
    painter.drawImage(rect.topLeft(), image);
}

// Draws only the rows that the exposed area touches. With a scroll of 82, an area starting at y =
// 100 begins with row 182 / 41 = 4. The background fill stays visible between the cells as grid
// lines.
void TPowerTileTable::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Mid));
    const int scroll = verticalScrollBar()->value();
    const int firstRow = std::max(0, (event->rect().top() + scroll) / Pitch);
    const int lastRow = std::min(m_rows - 1, (event->rect().bottom() + scroll) / Pitch);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < PowerTileColumns; ++c) {
            const int cell = r * PowerTileColumns + c;
            DrawCell(painter, cell, CellRect(cell));
        }
}

void TPowerTileTable::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int cell = CellAt(event->position().toPoint());
    // A click outside the cells keeps the current selection.
    if (cell >= 0) Select(cell);
}

// ---- TQALpowerChanger ----

TQALpowerChanger::TQALpowerChanger(const TTileCatalogue& catalogue, QWidget* parent)
    : QDialog(parent), m_catalogue(catalogue) {
    setObjectName("QALPowerChangerForm");
    setWindowTitle(tr("Rychloměnič"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* statusBox = new QGroupBox(tr("Nový Stav:"), this);
    statusBox->setObjectName("PowerStatusRadio");
    statusBox->setToolTip(DialogText(tr(StatusHint)));
    auto* statusLayout = new QVBoxLayout(statusBox);
    m_status = new QButtonGroup(this);
    // The position in this array becomes the button's id and the item number passed to
    // BulkStatusFromItem, so the order must stay in step with it and with
    // PowerStatusUnchangedItem.
    const char* const items[] = {QT_TR_NOOP("Skrytý"), QT_TR_NOOP("Tužka"), QT_TR_NOOP("Normální"),
                                 QT_TR_NOOP("Neměnit")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(tr(items[i]), statusBox);
        m_status->addButton(button, i);
        statusLayout->addWidget(button);
    }
    statusLayout->addStretch();
    // The group is exclusive, so from here on one button is checked and StatusItem has a valid id.
    m_status->button(0)->setChecked(true);

    auto* tileLabel = new QLabel(tr("Nový povrch:"), this);
    m_table = new TPowerTileTable(catalogue, this);

    m_apply = new QPushButton(tr("Aplikovat"), this);
    m_apply->setObjectName("btnApply");
    m_apply->setDefault(true);
    m_cancel = new QPushButton(tr("Zrušit"), this);
    m_cancel->setObjectName("btnCancel");
    // Goes through Apply rather than straight to accept, so that the results are stored before the
    // dialog closes.
    connect(m_apply, &QPushButton::clicked, this, &TQALpowerChanger::Apply);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(tileLabel);
    right->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(statusBox);
    layout->addLayout(right);
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FillTiles();
}

// Reads the catalogue's size anew, as the list may have changed since the last showing, and drops
// the selection left from then.
void TQALpowerChanger::FillTiles() {
    m_table->SetRowCount(PowerTileRowCount(static_cast<int>(m_catalogue.TileList.size())));
    m_table->Select(-1);
}

void TQALpowerChanger::SetStatusItem(int item) {
    // An unknown item has no button and changes nothing.
    if (QAbstractButton* button = m_status->button(item)) button->setChecked(true);
}

int TQALpowerChanger::StatusItem() const {
    return m_status->checkedId();
}

// Both values are set before accept() ends the modal loop, because Choose reads them right after
// it.
void TQALpowerChanger::Apply() {
    BulkStatus = BulkStatusFromItem(StatusItem());
    BulkSurface = BulkSurfaceForCell(m_catalogue, m_table->Selected());
    accept();
}

std::optional<TBulkChoice> TQALpowerChanger::Choose(TBulkPurpose purpose) {
    const bool wholeFloor = purpose == TBulkPurpose::WholeFloor;
    // Only the whole-floor change starts from "unchanged"; otherwise the status of the previous
    // showing stays checked.
    if (wholeFloor) SetStatusItem(PowerStatusUnchangedItem);
    FillTiles();
    // Remembers the window only if it is visible now, so one that was already hidden is not
    // brought up afterwards.
    QWidget* hidden =
        wholeFloor && m_windowToHide && m_windowToHide->isVisible() ? m_windowToHide : nullptr;
    if (hidden) hidden->hide();
    // In the middle of the desktop rather than over the main window.
    adjustSize();
    if (const QScreen* desk = screen()) {
        // Uses the frame, title bar included, and needs the size settled by adjustSize to find the
        // middle.
        QRect frame = frameGeometry();
        frame.moveCenter(desk->availableGeometry().center());
        move(frame.topLeft());
    }
    const int result = exec();
    // Comes before the result is checked, so the window returns after a cancel too.
    if (hidden) hidden->show();
    // After a cancel the fields may still hold an earlier choice, so they are not passed on.
    if (result != QDialog::Accepted) return std::nullopt;
    return TBulkChoice{BulkSurface, BulkStatus};
}
