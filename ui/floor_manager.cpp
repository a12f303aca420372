/*
 * Builds the fixed-size floor dialog and turns clicks on it into calls on m_logic, which decides
 * what happens to the map. Clicks in the table are caught in eventFilter, translated to a grid
 * cell and handed to the logic; after that Refresh rebuilds the table from the map and copies the
 * logic's selection into it. The state and the message dialogs are borrowed pointers, null until
 * Prepare. Run keeps the order Prepare, exec, Finish, and Finish is what settles CurrentFloor.
 */
#include "floor_manager.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cp1250_field.h"
#include "legend_editor.h"
#include "legends_overview.h"
#include "qt_dialogs.h"

namespace {

// QDialog makes its push buttons auto-default, so a focused one would take Enter away from
// btnAddFloor; switching that off leaves Enter to the default button.
QPushButton* Button(QWidget* parent, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(DialogText(hint));
    b->setAutoDefault(false);
    return b;
}

// Gives UTF-8, which for digits is the same as CP1250. Names may hold accented letters and go
// through LineEditCp1250 instead.
std::string Latin(const QLineEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

TQALFloorMng::TQALFloorMng(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Správce pater (Nápověda = klikněte na otazník)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    FloorList = new QTableWidget(this);
    FloorList->setObjectName("FloorList");
    // Fixed, so the message column of a floorless map is right before the first layout.
    FloorList->setFixedSize(438, 213);
    SetupStringGrid(FloorList);

    auto* newGroup = new QGroupBox(tr("Nové patro:"), this);
    NewFloorNameEdit = new QLineEdit(newGroup);
    NewFloorNameEdit->setMaxLength(static_cast<int>(MaxNameLength));
    NewFloorNameEdit->setToolTip(DialogText(tr("Zadejte název patra")));
    // Three characters keep the number at 999 or below, but digits are not enforced here: a text
    // such as abc goes on to m_logic, which refuses it.
    NewFloorWidthEdit = new QLineEdit(newGroup);
    NewFloorWidthEdit->setMaxLength(3);
    NewFloorWidthEdit->setToolTip(DialogText(tr("Zadejte výchozí šířku patra (počet sloupců)")));
    NewFloorHeightEdit = new QLineEdit(newGroup);
    NewFloorHeightEdit->setMaxLength(3);
    NewFloorHeightEdit->setToolTip(DialogText(tr("Zadejte výchozí délku patra (počet řádků)")));
    UnsupportedCharsLabel = NewCp1250WarningLabel(this);
    InstallCp1250Guard(NewFloorNameEdit, UnsupportedCharsLabel);

    // Not made by Button, because this one has to stay the default that Enter presses.
    btnAddFloor = new QPushButton(tr("Přidej"), newGroup);
    btnAddFloor->setToolTip(DialogText(tr("Nové patro bude přidáno ZA poslední patro v tabulce.")));
    QFont bold = btnAddFloor->font();
    bold.setBold(true);
    btnAddFloor->setFont(bold);
    btnAddFloor->setDefault(true);
    btnInsertFloor = Button(newGroup, tr("Vsuň mezi"),
                            tr("Nové patro bude vloženo PŘED patro, vybrané v tabulce."));

    auto* newLayout = new QGridLayout(newGroup);
    newLayout->addWidget(new QLabel(tr("Název patra:"), newGroup), 0, 0);
    newLayout->addWidget(NewFloorNameEdit, 0, 1, 1, 3);
    newLayout->addWidget(new QLabel(tr("Šířka (X):"), newGroup), 1, 0);
    newLayout->addWidget(NewFloorWidthEdit, 1, 1);
    newLayout->addWidget(new QLabel(tr("Délka (Y):"), newGroup), 1, 2);
    newLayout->addWidget(NewFloorHeightEdit, 1, 3);
    newLayout->addWidget(btnAddFloor, 2, 0, 1, 2);
    newLayout->addWidget(btnInsertFloor, 2, 2, 1, 2);

    auto* toolGroup = new QGroupBox(tr("Nástroje"), this);
    btnMoveFloor = Button(toolGroup, tr("Přesuň patro"),
                          tr("Přesunutí patra jinam - Postup:\rZvolte patro, které chcete "
                             "přesunout.\rKlikněte na toto tlačítko.\rKlikněte na pořadové číslo "
                             "patra, kam chcete patro přesunout.\rOstatní patra se přesunou "
                             "odpovídajícím způsobem."));
    btnSwapFloors = Button(toolGroup, tr("Prohoď 2 patra"),
                           tr("Prohození dvou pater - Postup:\rZvolte jedno z pater, která chcete "
                              "prohodit.\rKlikněte na toto tlačítko.\rKlikněte na pořadové číslo "
                              "druhého prohazovaného patra.\rOstatní patra zůstanou na svých "
                              "místech."));
    btnRemoveFloor = Button(toolGroup, tr("Odstraň patro"),
                            tr("Odstranění patra - Postup:\rZvolte patro, které chcete "
                               "odstranit.\rKlikněte na toto tlačítko a potvrďte smazání."));
    auto* toolLayout = new QVBoxLayout(toolGroup);
    toolLayout->addWidget(btnMoveFloor);
    toolLayout->addWidget(btnSwapFloors);
    toolLayout->addWidget(btnRemoveFloor);

    btnClose = Button(this, tr("Opustit Správce pater"), {});
    btnClose->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* groups = new QHBoxLayout;
    groups->addWidget(newGroup, 1);
    groups->addWidget(toolGroup);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 3);
    main->addWidget(FloorList);
    main->addLayout(groups);
    // The note shares the last row with the close button, so the dialog keeps its layout.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(UnsupportedCharsLabel);
    bottom->addWidget(btnClose);
    main->addLayout(bottom);
    // Never lower than its contents need: a smaller height pushed the groups onto the table.
    setFixedSize(438, std::max(328 + 20, main->minimumSize().height()));

    connect(btnAddFloor, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(btnInsertFloor, &QPushButton::clicked, this, [this] { InsertClicked(); });
    // Only notes the wish: the map changes when a later release on a row number reaches
    // CellReleased, so there is nothing to redraw yet.
    connect(btnMoveFloor, &QPushButton::clicked, this, [this] { m_logic.StartMove(); });
    connect(btnSwapFloors, &QPushButton::clicked, this, [this] { m_logic.StartSwap(); });
    connect(btnRemoveFloor, &QPushButton::clicked, this, [this] {
        if (!m_state) return;
        m_logic.Remove(*m_state, *m_dialogs);
        Refresh();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    WatchStringGrid(FloorList, this);
    Refresh();
}

// Keeps pointers to both arguments, so they must outlive later clicks and Finish. The sizes are
// refilled from the map's defaults on each opening, while a typed name stays. The logic is opened
// before Refresh, which reads the selection from it.
void TQALFloorMng::Prepare(TEditorState& state, UserDialogs& dialogs) {
    m_state = &state;
    m_dialogs = &dialogs;
    NewFloorWidthEdit->setText(QString::number(state.CurrentMap.DefaultFloorWidth));
    NewFloorHeightEdit->setText(QString::number(state.CurrentMap.DefaultFloorHeight));
    m_logic.Open(state);
    Refresh();
}

void TQALFloorMng::Finish() {
    if (m_state) m_logic.Closed(*m_state);
}

// The check comes first, so a refused opening leaves the edits, the logic and the earlier m_state
// as they were.
bool TQALFloorMng::Run(TEditorState& state, UserDialogs& dialogs) {
    if (!FloorManagerMayOpen(state, dialogs)) return false;
    Prepare(state, dialogs);
    exec();
    Finish();
    return true;
}

void TQALFloorMng::Refresh() {
    // 160 + 4 * 60 = 400 of the table's 438, the rest being left to the row numbers and the frame.
    static const std::vector<int> widths = {160, 60, 60, 60, 60};
    if (m_state && !m_state->CurrentMap.Floors.empty())
        FillStringGrid(FloorList, FloorTableCells(m_state->CurrentMap), widths);
    else
        FillStringGrid(FloorList, FloorTableCells(TMorvaneMap{}), {FloorList->width() - 30});

    const int floor = m_logic.SelectedRowFloor();
    if (floor >= 0 && floor < FloorList->rowCount()) {
        // After an add only the new row's name is marked (column 0); a floor picked by its number
        // is marked over columns 0 to 4.
        const int lastColumn = m_logic.NameCellOnly() ? 0 : FloorList->columnCount() - 1;
        // Select adds to what is marked already, so this counts on the fill above leaving nothing
        // marked.
        FloorList->selectionModel()->select(
            QItemSelection(FloorList->model()->index(floor, 0),
                           FloorList->model()->index(floor, lastColumn)),
            QItemSelectionModel::Select);
        FloorList->scrollToItem(FloorList->item(floor, 0));
    }
    QFont f = btnInsertFloor->font();
    f.setBold(m_logic.InsertCaptionBold());
    f.setItalic(!m_logic.InsertCaptionBold());
    btnInsertFloor->setFont(f);
    if (m_logic.TakeFocusRequest()) NewFloorNameEdit->setFocus();
}

void TQALFloorMng::AddClicked() {
    if (!m_state) return;
    if (!m_logic.Add(*m_state, LineEditCp1250(NewFloorNameEdit), Latin(NewFloorWidthEdit),
                     Latin(NewFloorHeightEdit), m_dialogs))
        return;
    Refresh();
    // Counted in grid rows with the header row: the new last row is shown whole at the bottom.
    const int gridRows = FloorList->rowCount() + 1;
    // With 13 floors there are 14 grid rows, so 14 - 9 = 5 goes to the top and the scroll bar,
    // counting from 0, is set to 4; floors 5 to 13 are then in view. Up to 9 floors the value is
    // 0.
    const int topGridRow = gridRows > 10 ? gridRows - 9 : 1;
    FloorList->doItemsLayout();  // the scroll range must count the new row first
    FloorList->verticalScrollBar()->setValue(topGridRow - 1);
}

// Unlike AddClicked it redraws after a refusal too, which merely draws the unchanged map again.
void TQALFloorMng::InsertClicked() {
    if (!m_state) return;
    m_logic.Insert(*m_state, LineEditCp1250(NewFloorNameEdit), Latin(NewFloorWidthEdit),
                   Latin(NewFloorHeightEdit), m_dialogs);
    Refresh();
}

// x is the column and y the row, both with the header as 0: floor 2's number is (0, 2) and its
// name (1, 2).
QPoint TQALFloorMng::CellAt(QObject* source, const QPoint& pos) const {
    return StringGridCellAt(FloorList, source, pos);
}

// Positions are relative to the watched part of the grid, which is why CellAt needs it too.
// Returning true keeps the release from the table. Until Prepare has set m_state, releases pass on
// to QDialog.
bool TQALFloorMng::eventFilter(QObject* watched, QEvent* event) {
    if (PaintStringGridCorner(FloorList, watched, event)) return true;
    if (event->type() == QEvent::MouseButtonRelease && m_state) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint cell = CellAt(watched, mouse->position().toPoint());
        m_logic.CellReleased(*m_state, *m_dialogs, cell.x(), cell.y());
        Refresh();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
