#include "main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "cp1250_qt.h"
#include "edit_grid.h"
#include "elided_views.h"
#include "floor_list.h"
#include "help_bar.h"
#include "new_map_dialog.h"
#include "prefab.h"
#include "qt_dialogs.h"
#include "text_helpers.h"
#include "tile_table.h"
#include "wait_windows.h"

namespace {

// The floor at index when the grid can show it: an open map with floors, and a square at least.
const TFloor* ShowableFloor(const TEditorState& editor, int index) {
    const auto& floors = editor.CurrentMap.Floors;
    if (!editor.MapOpen || !editor.HasFloors || index < 0 || index >= int(floors.size()))
        return nullptr;
    const TFloor& floor = floors[index];
    return floor.Width() >= 1 && floor.Height() >= 1 ? &floor : nullptr;
}

constexpr int FloorListHeight = 43;
constexpr int HelpGroupHeight = 54;

}  // namespace

TQALmain::TQALmain(TEditorState& editor, UserDialogs& dialogs, const TFolders& folders,
                   const TConfig& config, QWidget* parent)
    : QMainWindow(parent),
      m_editor(editor),
      m_dialogs(dialogs),
      m_folders(folders),
      m_config(config) {
    setObjectName(QStringLiteral("QALmainform"));
    // The design font: "MS Sans Serif" 8 pt, 11 pixels high (a Debian font stands in).
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);
    m_commands = std::make_unique<TMapCommands>(m_editor, m_dialogs, m_folders, *this);
    // The folders are made here as well, so a window made without the start-up has them too.
    m_folders.CreateFolders();
    // What a killed save or export left there goes at this start.
    m_folders.RemoveStaleTemporaries();

    BuildLayout();
    BuildMenus();
    BuildToolBar();

    resize(536, 566);
    setMinimumWidth(400);
    m_fastRunBar->setVisible(false);
    SelectTab(TabNone);
    ShowGroups(nullptr);
    MapFloorListUpdate();
    PrepareEditGrid(-1, m_window.SquareSize);
    HelpGroupUpdate();
    // The window sees key releases of its controls too (Shift opens the tile-set filter).
    qApp->installEventFilter(this);
}

TQALmain::~TQALmain() {
    qApp->removeEventFilter(this);
}

// ---- layout ----

void TQALmain::BuildLayout() {
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(2);
    // On the left also while the grid is hidden and nothing else takes the width.
    middle->addWidget(BuildToolPanel(), 0, Qt::AlignLeft);

    m_grid = new TEditGrid(central);
    m_grid->setObjectName(QStringLiteral("EG"));
    m_grid->SetSources(&m_editor, &m_window, m_pictures);
    middle->addWidget(m_grid, 1);
    m_gridArea = middle;
    outer->addLayout(middle, 1);

    m_helpGroup = new QGroupBox(tr("Nápověda"), central);
    m_helpGroup->setObjectName(QStringLiteral("HelpGroup"));
    auto* helpLayout = new QVBoxLayout(m_helpGroup);
    helpLayout->setContentsMargins(4, 0, 4, 2);
    m_helpLabel = new QLabel(tr("[ NÁPOVĚDA ]"), m_helpGroup);
    m_helpLabel->setObjectName(QStringLiteral("HelpLabel"));
    m_helpLabel->setAlignment(Qt::AlignCenter);
    m_helpLabel->setWordWrap(true);
    m_helpLabel->setTextFormat(Qt::PlainText);  // it quotes legend texts
    m_helpLabel->setFont(QFont(QStringLiteral("Arial"), 10));
    helpLayout->addWidget(m_helpLabel);
    // Room for two lines of the biggest look (no map: 12 pt bold), so that the grid above does
    // not jump each time the look changes.
    QLabel twoLines(QStringLiteral("A\nA"));
    twoLines.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    m_helpLabel->setMinimumHeight(twoLines.sizeHint().height());
    // HelpGroupHeight is only the least height: a narrow window wraps the text to more lines,
    // and Linux fonts need more than 54 pixels for two lines already.
    m_helpGroup->setMinimumHeight(HelpGroupHeight);
    m_helpGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outer->addWidget(m_helpGroup);

    setCentralWidget(central);
}

QWidget* TQALmain::BuildToolPanel() {
    m_toolGroup = new QGroupBox(tr("Nástroje"), this);
    m_toolGroup->setObjectName(QStringLiteral("ToolGroup"));
    auto* layout = new QVBoxLayout(m_toolGroup);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    // The tab control: two rows of tabs, none selected at start.
    auto* tabRow = new QGridLayout;
    tabRow->setSpacing(0);
    const QString captions[4] = {tr("Povrch"), tr("Legenda"), tr("Oblast"), tr("Vlákno")};
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QToolButton(m_toolGroup);
        tab->setText(captions[i]);
        tab->setCheckable(true);
        tab->setAutoRaise(false);
        // The chosen tool's tab stands out as the front tab of a tab control would.
        tab->setStyleSheet(QStringLiteral(
            "QToolButton { padding: 2px; } QToolButton:checked { font-weight: bold; "
            "background: white; border: 1px solid #808080; border-bottom: 2px solid #0078d7; }"));
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setObjectName(QStringLiteral("ToolTab%1").arg(i));
        connect(tab, &QToolButton::clicked, this, [this, i] { ChooseToolTab(i); });
        m_tabs[i] = tab;
        tabRow->addWidget(tab, i / 2, i % 2);
    }
    layout->addLayout(tabRow);

    // The surface group: tile-set filter, palette, status radio group.
    m_surfaceGroup = new QGroupBox(tr("Nástroje pro Povrch a Stav:"), m_toolGroup);
    m_surfaceGroup->setObjectName(QStringLiteral("SurfaceGroup"));
    auto* surface = new QVBoxLayout(m_surfaceGroup);
    surface->setContentsMargins(4, 4, 4, 4);
    auto* setsGroup = new QGroupBox(tr("Sady dlaždic"), m_surfaceGroup);
    auto* setsLayout = new QVBoxLayout(setsGroup);
    setsLayout->setContentsMargins(4, 2, 4, 4);
    m_schemes = new SchemeCombo(setsGroup);
    m_schemes->setObjectName(QStringLiteral("SchemeCombo"));
    m_schemes->setToolTip(tr("Toto pole umožňuje filtrovat (omezit) nabídku povrchů."));
    setsLayout->addWidget(m_schemes);
    surface->addWidget(setsGroup);

    m_palette = new TileTable(m_surfaceGroup);
    m_palette->setObjectName(QStringLiteral("TileTable"));
    m_palette->setToolTip(tr("Klikněte levým tlačítkem na \"povrch\", který chcete vkládat."));
    surface->addWidget(m_palette, 1);

    auto* statusGroup = new QGroupBox(tr("Stav čtverců:"), m_surfaceGroup);
    statusGroup->setObjectName(QStringLiteral("StatusRadio"));
    statusGroup->setToolTip(DialogText(tr(
        "Zvolte, jaký nový stav chcete nastavit pomocí pravého tlačítka myši.\rSkrytý = "
        "\"Hrdinové netuší, co se na čtverci nachází.\"\rKreslený tužkou = \"Hrdinům někdo "
        "zakreslil dané místo do mapy.\"\rKreslený normálně = \"Hrdinové dané místo viděli.\"")));
    auto* statusLayout = new QGridLayout(statusGroup);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    m_statusRadio = new QButtonGroup(this);
    const QString states[3] = {tr("Skryté"), tr("Tužka"), tr("Normální")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(states[i], statusGroup);
        radio->setObjectName(QStringLiteral("StatusRadio%1").arg(i));
        m_statusRadio->addButton(radio, i);
        // Two columns; "Normální" alone on the second row takes its whole width.
        statusLayout->addWidget(radio, i / 2, i % 2, 1, i == 2 ? 2 : 1);
    }
    m_statusRadio->button(2)->setChecked(true);
    connect(m_statusRadio, &QButtonGroup::idClicked, this, [this](int id) { SetStatusItem(id); });
    surface->addWidget(statusGroup);
    layout->addWidget(m_surfaceGroup, 1);

    // The area and thread groups are filled by their tools.
    m_areaGroup = new QGroupBox(tr("Nástroje pro oblasti:"), m_toolGroup);
    m_areaGroup->setObjectName(QStringLiteral("AreaGroup"));
    new QVBoxLayout(m_areaGroup);
    layout->addWidget(m_areaGroup, 1);
    m_threadGroup = new QGroupBox(tr("Nástroje pro vlákna"), m_toolGroup);
    m_threadGroup->setObjectName(QStringLiteral("ThreadGroup"));
    new QVBoxLayout(m_threadGroup);
    layout->addWidget(m_threadGroup, 1);
    // Keeps the floor list at the bottom while every group is hidden.
    layout->addStretch(0);

    m_floorList = new TFloorList(m_toolGroup);
    m_floorList->setFixedHeight(FloorListHeight);
    ElideListItems(m_floorList);
    QFont listFont = m_floorList->font();
    listFont.setPixelSize(11);
    m_floorList->setFont(listFont);
    QPalette listPal = m_floorList->palette();
    listPal.setColor(QPalette::Text, Qt::blue);
    m_floorList->setPalette(listPal);
    m_floorList->setToolTip(
        DialogText(tr("Levé tlačítko: Přechod do patra.\rPravé tlačítko: Přejmenování patra.")));
    connect(m_floorList, &TFloorList::released, this, &TQALmain::FloorListReleased);
    layout->addWidget(m_floorList);

    connect(m_schemes, &SchemeCombo::SchemeChosen, this, [this] {
        RefillPalette();
        m_palette->Redraw();
    });
    m_palette->CanChoose = [this] { return m_editor.MapOpen && m_editor.HasFloors; };
    connect(m_palette, &TileTable::TileChosen, this, &TQALmain::TileChosen);
    return m_toolGroup;
}

void TQALmain::SetTiles(const TTileCatalogue* catalogue, const TGridPictures* pictures) {
    m_catalogue = catalogue;
    m_pictures = pictures;
    m_grid->SetSources(&m_editor, &m_window, m_pictures);
    m_schemes->SetCatalogue(catalogue);
    m_palette->SetSources(catalogue, pictures, &m_window);
    RefillPalette();
    RepaintAll();
}

void TQALmain::SetNewMapDialog(TQALnewmap* dialog) {
    m_newMap = dialog;
}

void TQALmain::SetWaitWindows(TQALloading* loading, TQALsaving* saving) {
    m_loading = loading;
    m_saving = saving;
}

QMenu* TQALmain::Menu(TMainMenu menu) const {
    return m_menus[static_cast<int>(menu)];
}

QAction* TQALmain::Action(const char* objectName) const {
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

// ---- activation ----

bool TQALmain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Activate();
    return QMainWindow::event(event);
}

bool TQALmain::eventFilter(QObject* watched, QEvent* event) {
    // Releasing Shift anywhere in the window drops the tile-set filter down, unless Shift was
    // held for a key combination (Ctrl+Shift+Z): that release only ends the combination.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Shift)
            m_shiftCombination = false;
        else if (key->modifiers() & Qt::ShiftModifier)
            m_shiftCombination = true;
    } else if (type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_Shift && !key->isAutoRepeat() && widget &&
            widget->window() == this) {
            // The release reaches this filter once per widget it travels up through, so the
            // flag is cleared by the next press of Shift, not here.
            if (!m_shiftCombination && m_surfaceGroup->isVisible() &&
                !m_schemes->view()->isVisible())
                m_schemes->showPopup();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TQALmain::Activate() {
    if (!m_activated) {
        m_activated = true;
        m_schemes->Refill();
        RefillPalette();
        // Without a window manager (a bare X server) maximising is only a wish: fill the
        // screen first.
        if (QScreen* shown = screen()) setGeometry(shown->availableGeometry());
        showMaximized();
        ApplyConfiguration();
    }
    PrepareEditGrid(m_editor.MapOpen && m_editor.HasFloors ? m_editor.CurrentFloor : -1,
                    m_window.SquareSize);
    HelpGroupUpdate();
}

// ---- window operations ----

void TQALmain::AddToGridArea(QWidget* widget) {
    widget->setParent(m_grid->parentWidget());
    widget->hide();
    m_gridArea->addWidget(widget, 1);
}

void TQALmain::SetDefaultLook() {
    emit defaultLookSet();
    m_grid->hide();
    ShowGroups(nullptr);
    m_floorList->show();
    SelectTab(TabNone);
    ClearUndo(m_editor.UndoHistory);
    m_window.ActiveTool = toolNone;
    m_window.ToolParam = 0;
    // An area or a placement outline of the previous map means nothing on the next one.
    m_window.ClearHighlights();
    MapFloorListUpdate();
    HelpGroupUpdate();
}

void TQALmain::PrepareEditGrid(int floor) {
    PrepareEditGrid(floor, m_window.SquareSize);
}

void TQALmain::PrepareEditGrid(int floorIndex, int size) {
    if (const TFloor* floor = ShowableFloor(m_editor, floorIndex)) {
        UpdateTitle();
        m_grid->hide();
        m_grid->SetLineWidth(m_window.GridLineWidth());
        m_grid->SetGridSize(floor->Width() + 1, floor->Height() + 1, size);
        m_grid->show();
    } else {
        setWindowTitle(tr("QAL - [Žádná mapa]"));
        m_grid->SetGridSize(0, 0, size);
        m_grid->hide();
        RepaintAll();
    }
}

void TQALmain::UpdateTitle() {
    const int index = m_editor.CurrentFloor;
    const TFloor* floor = ShowableFloor(m_editor, index);
    if (!floor) {
        setWindowTitle(tr("QAL - [Žádná mapa]"));
        return;
    }
    // One pass, so a "%1" inside a name stays as it is.
    QString title = QStringLiteral("QAL - [%1] - (%2) %3")
                        .arg(QStringFromCp1250(m_editor.CurrentMap.MapName),
                             QString::number(index + 1), QStringFromCp1250(floor->Name));
    if (m_editor.MapModified) title += QStringLiteral(" *");
    setWindowTitle(title);
}

void TQALmain::MapFloorListUpdate() {
    m_floorList->clear();
    if (m_editor.MapOpen && m_editor.HasFloors) {
        const auto& floors = m_editor.CurrentMap.Floors;
        for (int i = 0; i < int(floors.size()); ++i)
            m_floorList->addItem(
                QStringFromCp1250(PadNumber(i + 1, 2, '0') + " - " + floors[i].Name));
        if (m_editor.CurrentFloor >= 0 && m_editor.CurrentFloor < int(floors.size()))
            m_floorList->setCurrentRow(m_editor.CurrentFloor);
    } else {
        m_floorList->addItem(m_editor.MapOpen ? tr("- žádná patra -") : tr("- žádná mapa -"));
    }
    m_floorList->update();
}

void TQALmain::MakePanelWide(int columns) {
    emit panelWidening(columns);
    m_window.PanelWidth = columns;
    m_palette->SetColumnCount(columns);
    // The palette is as wide as its columns; the groups around it follow.
    const int paletteWidth = m_palette->WidthForColumns(columns);
    m_palette->setFixedWidth(paletteWidth);
    // Never narrower than the groups' own titles and contents, so nothing is cut off. The
    // thread palette lies a few groups deep, whose cached size hints would only learn its new
    // width in a later layout pass: they are dropped so that the widths below count it now.
    for (QWidget* w : m_threadGroup->findChildren<QWidget*>()) w->updateGeometry();
    int groupWidth = paletteWidth + 10;
    for (QGroupBox* group : {m_surfaceGroup, m_areaGroup, m_threadGroup})
        groupWidth = std::max(groupWidth, group->minimumSizeHint().width());
    for (QGroupBox* group : {m_surfaceGroup, m_areaGroup, m_threadGroup})
        group->setFixedWidth(groupWidth);
    m_toolGroup->setFixedWidth(std::max(groupWidth + 10, m_toolGroup->minimumSizeHint().width()));
    RefillPalette();
}

void TQALmain::HelpGroupUpdate() {
    const bool dynamic = m_prefabTools && m_prefabTools->PlacingDynamic;
    const THelpBarLook look = ::HelpGroupUpdate(m_editor, m_window, dynamic);
    if (look.Text) m_helpLabel->setText(DialogText(*look.Text));
    if (look.Hint) m_helpLabel->setToolTip(PlainToolTip(DialogText(*look.Hint)));
    QFont font(QStringLiteral("Arial"), look.PointSize);
    font.setBold(look.Bold);
    m_helpLabel->setFont(font);
    if (look.ColorRgb) {
        QPalette pal = m_helpLabel->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(*look.ColorRgb));
        m_helpLabel->setPalette(pal);
    }
}

void TQALmain::Repaint() {
    UpdateTitle();
    RepaintAll();
}

void TQALmain::RepaintAll() {
    m_grid->RepaintAll();
    m_palette->Redraw();
    update();
}

void TQALmain::AfterMapCommand() {
    MapFloorListUpdate();
    PrepareEditGrid(m_editor.MapOpen && m_editor.HasFloors ? m_editor.CurrentFloor : -1,
                    m_window.SquareSize);
    HelpGroupUpdate();
    RepaintAll();
}

// ---- the map commands' window side ----

void TQALmain::HideMainWindow() {
    hide();
}

void TQALmain::ShowMainWindow() {
    show();
    activateWindow();
}

void TQALmain::ShowLoadingWindow() {
    if (!m_loading) m_loading = new TQALloading(this);
    m_loading->ShowNow();
}

void TQALmain::HideLoadingWindow() {
    if (m_loading) m_loading->hide();
}

void TQALmain::ShowSavingWindow() {
    if (!m_saving) m_saving = new TQALsaving(this);
    m_saving->ShowNow();
}

void TQALmain::HideSavingWindow() {
    if (m_saving) m_saving->hide();
}

std::optional<TNewMapInput> TQALmain::RunNewMapDialog(const TNewMapSetup& setup) {
    if (!m_newMap) m_newMap = new TQALnewmap(m_dialogs, this);
    return m_newMap->Run(setup);
}

TSavedSettings TQALmain::CurrentSettings() {
    TSavedSettings settings = m_settings;
    settings.FastPanel = m_window.FastPanel;
    settings.TileColumns = m_window.PanelWidth;
    settings.SquareSize = m_window.SquareSize;
    settings.PencilDrawing = m_window.PencilDrawing;
    emit settingsWriting(settings);
    return settings;
}

void TQALmain::ExitClick() {
    close();
}

void TQALmain::closeEvent(QCloseEvent* event) {
    if (m_commands->ExitQuery())
        event->accept();
    else
        event->ignore();
}
