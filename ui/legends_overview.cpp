/*
 * Shows the map's legends in a read-only table and turns clicks on it into calls to the legend
 * logic. The free functions make a QTableWidget act as a string grid whose row 0 and column 0 are
 * its real headers, and the dialog builds on them. RunManager and RunPick attach the state and the
 * dialogs, fill the table, set the mode and enter exec(). Inside that loop eventFilter maps a
 * mouse release to a grid cell, and CellReleased closes the dialog or refills the table by the
 * outcome.
 */
#include "legends_overview.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "legend_editor.h"
#include "qt_dialogs.h"

namespace {

// Qt has no accessor for the corner button, so it is looked up by type. Only direct children are
// searched, which keeps buttons nested deeper, such as cell widgets inside the viewport, out of
// the result. Null when there is none.
QAbstractButton* CornerOf(const QTableWidget* table) {
    return table->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void SetupStringGrid(QTableWidget* table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection is the dialog's to set; clicks are handled on release.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Whole rows, so the scroll value is the top row whatever the style prefers.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setCornerButtonEnabled(true);
    for (QHeaderView* h : {table->horizontalHeader(), table->verticalHeader()}) {
        // Sections do not react to clicks themselves; releases on them still reach the filter that
        // WatchStringGrid installs on the header viewports.
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        // Fixed only stops the user from resizing; setColumnWidth in FillStringGrid still works.
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setDefaultSectionSize(20);
        h->setMinimumSectionSize(20);
    }
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setFixedHeight(20);
    table->verticalHeader()->setMinimumWidth(20);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// Row 0 and column 0 go into the headers, so 4 rows of 3 cells give a 3 x 2 table, and a lone
// header row gives columns without rows. Empty input gives 0 x 0. Each row after the first needs
// at least its number cell, because cells[r][0] is read unchecked.
void FillStringGrid(QTableWidget* table, const std::vector<std::vector<std::string>>& cells,
                    const std::vector<int>& columnWidths) {
    const int columns = cells.empty() ? 0 : static_cast<int>(cells[0].size()) - 1;
    const int rows = cells.empty() ? 0 : static_cast<int>(cells.size()) - 1;
    // Items are reused below, so an old highlight would otherwise survive on rows that now show
    // something else.
    table->clearSelection();
    table->setColumnCount(columns);
    table->setRowCount(rows);
    QStringList headers;
    for (int c = 1; c <= columns; ++c) headers << QString::fromStdString(cells[0][c]);
    table->setHorizontalHeaderLabels(headers);
    QStringList numbers;
    for (int r = 1; r <= rows; ++r) {
        numbers << QString::fromStdString(cells[r][0]);
        // The second bound accepts rows shorter than the header row; cells past their end are left
        // untouched.
        for (int c = 1; c <= columns && c < static_cast<int>(cells[r].size()); ++c) {
            QTableWidgetItem* item = table->item(r - 1, c - 1);
            if (!item) {
                // setItem hands the item to the table, which deletes it when the row or column
                // goes away.
                item = new QTableWidgetItem;
                table->setItem(r - 1, c - 1, item);
            }
            item->setText(QString::fromStdString(cells[r][c]));
        }
    }
    table->setVerticalHeaderLabels(numbers);
    // Surplus widths are ignored, and columns without a width keep the one they have.
    for (int c = 0; c < columns && c < static_cast<int>(columnWidths.size()); ++c)
        table->setColumnWidth(c, columnWidths[c]);
}

// pos is in the coordinates of source, so each part needs its own lookup. Data cells are shifted
// by one to make room for the headers: table row 2, column 1 becomes (2, 3), while the header
// above that column gives (2, 0). In the viewport each coordinate fails separately, so a point
// below the last row in the first column gives (1, -1).
QPoint StringGridCellAt(const QTableWidget* table, const QObject* source, const QPoint& pos) {
    if (source == CornerOf(table)) return {0, 0};
    if (source == table->horizontalHeader()->viewport() || source == table->horizontalHeader()) {
        const int s = table->horizontalHeader()->logicalIndexAt(pos);
        return {s < 0 ? -1 : s + 1, 0};
    }
    if (source == table->verticalHeader()->viewport() || source == table->verticalHeader()) {
        const int s = table->verticalHeader()->logicalIndexAt(pos);
        return {0, s < 0 ? -1 : s + 1};
    }
    const int c = table->columnAt(pos.x());
    const int r = table->rowAt(pos.y());
    return {c < 0 ? -1 : c + 1, r < 0 ? -1 : r + 1};
}

// The viewports are watched because a scroll area's mouse events are delivered to its viewport,
// not to the table or header itself.
void WatchStringGrid(QTableWidget* table, QObject* filter) {
    table->viewport()->installEventFilter(filter);
    table->horizontalHeader()->viewport()->installEventFilter(filter);
    table->verticalHeader()->viewport()->installEventFilter(filter);
    if (QAbstractButton* corner = CornerOf(table)) corner->installEventFilter(filter);
}

bool PaintStringGridCorner(QTableWidget* table, QObject* watched, QEvent* event) {
    QAbstractButton* corner = CornerOf(table);
    // Other events of the corner return false, so its mouse releases go on to the caller's click
    // handling.
    if (watched != corner || event->type() != QEvent::Paint) return false;
    QStyleOptionHeader opt;
    opt.initFrom(corner);
    opt.rect = corner->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.text = "?";
    opt.textAlignment = Qt::AlignCenter;
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, opt);
    // The filter must pass this on as handled; otherwise the button would paint itself over the
    // "?".
    return true;
}

// The editor and the configuration are held by reference and must outlive the dialog.
TQALlegends::TQALlegends(TQALlegendEditor& editor, const TConfig& config, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_config(config) {
    setWindowTitle(tr("Přehled legend (nápověda: ?)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    LegendTable = new QTableWidget(this);
    LegendTable->setObjectName("LegendTable");
    LegendTable->setFixedSize(529, 307);
    QFont courier("Courier", 10);
    courier.setBold(true);
    LegendTable->setFont(courier);
    SetupStringGrid(LegendTable);

    btnNewLegend = new QPushButton(tr("Nová"), this);
    btnNewLegend->setToolTip(
        DialogText(tr("Zobrazí Editor legend, ve kterém vytvoříte novou legendu. Této "
                      "legendě bude přiděleno nové číslo.")));
    // An auto-default button becomes the default while focused; switching that off keeps Enter on
    // "Odejít".
    btnNewLegend->setAutoDefault(false);
    btnEdit = new QPushButton(tr("Edituj"), this);
    // Hidden explicitly, because showing the dialog would otherwise show this child too. It is in
    // no layout.
    btnEdit->setVisible(false);
    btnExit = new QPushButton(tr("Odejít"), this);
    btnExit->setToolTip(DialogText(tr("Návrat zpět do Hlavního editoru.")));
    btnExit->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNewLegend);
    buttons->addStretch(1);
    buttons->addWidget(btnExit);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->addWidget(LegendTable);
    main->addLayout(buttons);
    setFixedSize(536, 360);

    connect(btnNewLegend, &QPushButton::clicked, this, [this] { NewLegendClicked(); });
    // Leaving counts as a rejection, which RunPick reports as 0.
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    WatchStringGrid(LegendTable, this);
    MakeTableEmpty();
}

// isEnabled also follows the parent, so disabling the whole dialog would make the mode read as
// Pick.
TOverviewMode TQALlegends::Mode() const {
    return btnEdit->isEnabled() ? TOverviewMode::Manager : TOverviewMode::Pick;
}

// The pointers are borrowed and stay set after the dialog closes, so both objects must live as
// long as it can receive clicks.
void TQALlegends::Attach(TEditorState& state, UserDialogs& dialogs) {
    m_state = &state;
    m_dialogs = &dialogs;
}

void TQALlegends::MakeTableEmpty() {
    FillStringGrid(LegendTable, {{"?", tr("Mapa neobsahuje žádné legendy").toStdString()}}, {350});
}

void TQALlegends::FillTableWithLegends() {
    if (!m_state) {
        MakeTableEmpty();
        return;
    }
    // Without a real legend the table keeps only its header row.
    FillStringGrid(LegendTable, LegendTableCells(m_state->CurrentMap), {350, 120});
}

// Row n - 1 is taken as legend n, so 3 selects cells (2, 0) to (2, 1). A number out of range just
// leaves nothing highlighted. The selection model is used directly because the table's NoSelection
// mode blocks the view's own selecting.
void TQALlegends::HiLiteLegendNumber(int n) {
    LegendTable->clearSelection();
    if (n <= 0 || n > LegendTable->rowCount() || LegendTable->columnCount() < 2) return;
    auto* sel = LegendTable->selectionModel();
    sel->select(QItemSelection(LegendTable->model()->index(n - 1, 0),
                               LegendTable->model()->index(n - 1, 1)),
                QItemSelectionModel::Select);
    LegendTable->scrollToItem(LegendTable->item(n - 1, 0));
}

// Both selected cells lie in one row, so the first is enough to get back the number given to
// HiLiteLegendNumber.
int TQALlegends::HighlightedLegend() const {
    const QModelIndexList selected = LegendTable->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? 0 : selected.first().row() + 1;
}

void TQALlegends::PrepareManager(TEditorState& state, UserDialogs& dialogs) {
    Attach(state, dialogs);
    FillTableWithLegends();
    // The manager always creates legends, also right after a pick-mode use on a map that has
    // none yet: "Nová" is the only thing it can offer there.
    btnEdit->setEnabled(true);
    btnNewLegend->setEnabled(true);
}

void TQALlegends::PreparePick(TEditorState& state, UserDialogs& dialogs, int32_t currentLegend) {
    Attach(state, dialogs);
    FillTableWithLegends();
    // Clears the choice of an earlier use before the new one starts.
    m_pickedLegend = 0;
    btnEdit->setEnabled(false);
    btnNewLegend->setEnabled(false);
    // Comes after the fill, which clears the selection and sets the row count that the number is
    // checked against.
    HiLiteLegendNumber(currentLegend);
}

bool TQALlegends::RunManager(TEditorState& state, UserDialogs& dialogs) {
    // A refusal leaves the table and the attached state as they were.
    if (!LegendsManagerMayOpen(state, dialogs)) return false;
    PrepareManager(state, dialogs);
    exec();
    return true;
}

int32_t TQALlegends::RunPick(TEditorState& state, UserDialogs& dialogs, int32_t currentLegend) {
    PreparePick(state, dialogs, currentLegend);
    if (exec() != QDialog::Accepted) return 0;
    return m_pickedLegend;
}

QPoint TQALlegends::CellAt(QObject* source, const QPoint& pos) const {
    return StringGridCellAt(LegendTable, source, pos);
}

bool TQALlegends::eventFilter(QObject* watched, QEvent* event) {
    if (PaintStringGridCorner(LegendTable, watched, event)) return true;
    if (event->type() == QEvent::MouseButtonRelease && m_state) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // position() is relative to the watched widget, as CellAt expects.
        const QPoint cell = CellAt(watched, mouse->position().toPoint());
        CellReleased(cell.x(), cell.y(), mouse->button() == Qt::LeftButton);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The highlight is read first because filling clears it. If the table has shrunk below that
// number, no row is highlighted.
void TQALlegends::Refill() {
    const int highlighted = HighlightedLegend();
    FillTableWithLegends();
    HiLiteLegendNumber(highlighted);
}

// Dereferences both attached pointers, relying on eventFilter's m_state check and on Attach
// setting the two together. An outcome other than CloseOk or Refill leaves the table alone.
void TQALlegends::CellReleased(int col, int row, bool leftButton) {
    TLegendEditorDialogRunner runner(m_editor);
    const TOverviewOutcome outcome = LegendsOverviewRelease(
        *m_state, *m_dialogs, runner, m_config, Mode(), col, row, leftButton, m_pickedLegend);
    if (outcome == TOverviewOutcome::CloseOk)
        accept();
    else if (outcome == TOverviewOutcome::Refill)
        Refill();
}

void TQALlegends::NewLegendClicked() {
    // The button is enabled from construction, so a click may come before anything is attached.
    if (!m_state) return;
    TLegendEditorDialogRunner runner(m_editor);
    if (LegendsOverviewNew(*m_state, *m_dialogs, runner)) Refill();
}

std::optional<TLegend> TLegendDialogsHost::RunLegendEditor() {
    // Null loads nothing, so the editor opens with the content it showed last.
    return m_editor.Run(nullptr);
}
