// GUI tests of the main window: start-up, the title, the floor list, the tool tabs, square
// sizes and the configuration applied at the first activation.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "cp1250.h"
#include "edit_grid.h"
#include "floor_list.h"
#include "floor_manager_logic.h"
#include "main_window_testing.h"
#include "tile_table.h"

namespace fs = std::filesystem;

namespace {

class MainWindowTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    QStringList FloorItems() const {
        QStringList items;
        for (int i = 0; i < Win->FloorList()->count(); ++i)
            items << Win->FloorList()->item(i)->text();
        return items;
    }
    // A mouse button going down and up on a floor-list item (-1: below the items).
    void ClickFloor(int row, Qt::MouseButton button) {
        TFloorList* list = Win->FloorList();
        QPoint pos(5, list->viewport()->height() - 2);
        if (row >= 0) pos = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, pos);
    }
    void ClickTab(int tab) { QTest::mouseClick(Win->ToolTabButton(tab), Qt::LeftButton); }
};

TEST_F(MainWindowTest, StartsWithoutMap) {
    Start();
    EXPECT_EQ(Title(), "QAL - [Žádná mapa]");
    EXPECT_EQ(FloorItems(), QStringList{"- žádná mapa -"});
    EXPECT_FALSE(Win->Grid()->isVisible());
    EXPECT_EQ(Win->SelectedTab(), TabNone);
    // The help bar's no-map look: red, bold, 12 pt, with its hover hint.
    QLabel* help = Win->HelpLabel();
    EXPECT_TRUE(help->text().startsWith("Vytvoření nové mapy = Ctrl+N"));
    EXPECT_EQ(help->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_TRUE(help->font().bold());
    EXPECT_EQ(help->font().pointSize(), 12);
    EXPECT_TRUE(help->toolTip().contains("Tato oblast jednak neustále zobrazuje"));
    EXPECT_EQ(help->textFormat(), Qt::PlainText);  // it quotes legend texts
    EXPECT_FALSE(Win->FastRunBar()->isVisible());
    // The tool panel stays on the left while the grid is hidden.
    Win->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_LT(Win->ToolGroup()->mapTo(Win.get(), QPoint(0, 0)).x(), 10);
}

TEST_F(MainWindowTest, HelpBarKeepsItsHeightWhateverItsLook) {
    // The grid above must not jump when the bar's text turns big and bold: the no-map look
    // (12 pt bold), the normal look (10 pt) and the warning look (11 pt bold) all fit.
    const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
    Start();
    Win->resize(1000, 700);
    QApplication::processEvents();
    QWidget* bar = Win->HelpLabel()->parentWidget();
    const int noMap = bar->height();
    Dialogs.Files = {path};
    Win->OpenMapClick();
    QApplication::processEvents();
    ASSERT_FALSE(Win->HelpLabel()->font().bold());
    EXPECT_EQ(bar->height(), noMap);
    ClickTab(TabArea);
    Win->Window().ToolParam = apPlacePrefab;  // a bold 11 pt text of two lines
    Win->Window().PlaceKind = pkWaiting;
    Win->HelpGroupUpdate();
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), noMap);
}

TEST_F(MainWindowTest, StartOpensLastMap) {
    StartWithSample();
    EXPECT_TRUE(Editor.MapOpen);
    EXPECT_TRUE(Editor.HasFloors);
    EXPECT_FALSE(Editor.MapModified);
    EXPECT_EQ(Editor.CurrentFloor, 0);
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1");
    EXPECT_EQ(FloorItems(), (QStringList{"01 - Patro 1", "02 - Sklep"}));
    EXPECT_EQ(Win->FloorList()->currentRow(), 0);
    EXPECT_TRUE(Win->Grid()->isVisible());
    EXPECT_EQ(Win->Grid()->ColCount(), 13);
    EXPECT_EQ(Win->Grid()->RowCount(), 11);
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("Nemáte vybrán žádný editační nástroj"));
}

TEST_F(MainWindowTest, MapNamedInSeveralArgumentsWinsOverLastMap) {
    SaveSample(Folders.MapsFolder / "hrad.arm");
    WriteHomeFile("qalconfig.cfg",
                  "LASTMAP " + (Folders.MapsFolder / "hrad.arm").string() + "\r\n");
    TMorvaneMap other = SampleMap();
    other.MapName = Utf8ToCp1250("Věž");
    fs::create_directories(Home / "moje mapy");
    SaveMapFile(other, Home / "moje mapy" / "stará věž.arm");
    // The shell split the unquoted path at its spaces.
    Start({(Home / "moje").string(), "mapy/stará", "věž.arm"});
    EXPECT_EQ(Title(), "QAL - [Věž] - (1) Patro 1");
    EXPECT_EQ(Editor.MapFileName, (Home / "moje mapy" / "stará věž.arm").string());
}

TEST_F(MainWindowTest, PartnerModeOpensNoMapAtStart) {
    WriteHomeFile("user.cfg", "ULMARMODE\r\n");
    const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
    Start({path});
    EXPECT_FALSE(Editor.MapOpen);
    EXPECT_TRUE(Editor.UlmarMode);
    EXPECT_TRUE(Editor.UlmarGuard);
}

TEST_F(MainWindowTest, MissingLastMapOpensNothingAndIsNotWrittenBack) {
    WriteHomeFile("qalconfig.cfg", "LASTMAP " + (Home / "pryč.arm").string() + "\r\n");
    Start();
    EXPECT_FALSE(Editor.MapOpen);
    EXPECT_EQ(Title(), "QAL - [Žádná mapa]");
    EXPECT_TRUE(Win->close());
    EXPECT_EQ(ConfigText().find("LASTMAP"), std::string::npos);
}

TEST_F(MainWindowTest, TitleShowsModifiedMap) {
    StartWithSample();
    SetSurfaceInRect(Editor, 0, 1, 1, 1, 1, 5, ssNormal);
    Win->UpdateTitle();
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1 *");
    // A successful save drops the mark.
    Win->SaveMapClick();
    EXPECT_FALSE(Editor.MapModified);
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1");

    // Names are shown as they are, also when they look like placeholders.
    Editor.CurrentMap.MapName = "100%1 %2";
    Editor.CurrentMap.Floors[0].Name = "%3 %1";
    Win->PrepareEditGrid(0, 40);
    EXPECT_EQ(Title(), "QAL - [100%1 %2] - (1) %3 %1");
}

TEST_F(MainWindowTest, FloorWithoutColumnsShowsNoGrid) {
    StartWithSample();
    Editor.CurrentMap.Floors[0].Squares.clear();
    Win->PrepareEditGrid(0, 40);
    EXPECT_EQ(Title(), "QAL - [Žádná mapa]");
    EXPECT_FALSE(Win->Grid()->isVisible());
    EXPECT_EQ(Win->Grid()->ColCount(), 0);
}

TEST_F(MainWindowTest, FloorListLeftClickChangesFloor) {
    StartWithSample();
    ClickFloor(1, Qt::LeftButton);
    EXPECT_EQ(Editor.CurrentFloor, 1);
    EXPECT_EQ(Title(), "QAL - [Hrad] - (2) Sklep");
    EXPECT_EQ(Win->Grid()->ColCount(), 9);
    EXPECT_EQ(Win->Grid()->RowCount(), 7);
    // Below the items: a beep and nothing else.
    ClickFloor(-1, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_EQ(Editor.CurrentFloor, 1);
    EXPECT_TRUE(Dialogs.Messages().empty());
}

TEST_F(MainWindowTest, FloorListRightClickRenames) {
    StartWithSample();
    Dialogs.Inputs = {std::string("Hladomorna"), std::nullopt, std::string()};
    ClickFloor(1, Qt::RightButton);
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].What, "input");
    EXPECT_EQ(Dialogs.Shown[0].Text, "Zadejte nové jméno tohoto patra (ESC = Neměnit)");
    EXPECT_EQ(Editor.CurrentMap.Floors[1].Name, Utf8ToCp1250("Hladomorna"));
    EXPECT_TRUE(Editor.MapModified);
    EXPECT_EQ(Editor.CurrentFloor, 0);  // renaming does not go to the floor
    EXPECT_EQ(FloorItems(), (QStringList{"01 - Patro 1", "02 - Hladomorna"}));

    Editor.MapModified = false;
    ClickFloor(0, Qt::RightButton);  // Esc keeps the name
    EXPECT_EQ(Editor.CurrentMap.Floors[0].Name, "Patro 1");
    EXPECT_FALSE(Editor.MapModified);

    // Characters cp1250 cannot store become "?", with the floor manager's warning.
    Dialogs.Inputs = {std::string("Hladomorna ☃")};
    ClickFloor(1, Qt::RightButton);
    EXPECT_EQ(Editor.CurrentMap.Floors[1].Name, "Hladomorna ?");
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_EQ(Dialogs.Shown.back().Kind, TDlgKind::Warning);
    EXPECT_EQ(Dialogs.Messages()[0], Cp1250LossWarning);
    TScriptedDialogs managerDialogs;
    UserTextToModel("☃", managerDialogs);
    EXPECT_EQ(Dialogs.Messages(), managerDialogs.Messages());

    Dialogs.Inputs = {std::string()};
    ClickFloor(0, Qt::RightButton);  // an empty name is accepted
    EXPECT_EQ(Editor.CurrentMap.Floors[0].Name, "");
    EXPECT_EQ(FloorItems()[0], "01 - ");
    // The title follows at the next layout of the grid.
    Win->PrepareEditGrid(0, 40);
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1)  *");
}

// A release beside the items explains the empty list; one on the placeholder item does nothing.
TEST_F(MainWindowTest, FloorListWithoutFloorsExplains) {
    Start();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) ClickFloor(0, b);
    EXPECT_TRUE(Dialogs.Shown.empty());
    ClickFloor(-1, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_TRUE(Dialogs.Messages()[0].find("nemáte otevřenou žádnou mapu") != std::string::npos);

    InitMap(Editor.CurrentMap, "Autor", "Prázdná");
    Editor.MapOpen = true;
    Win->MapFloorListUpdate();
    EXPECT_EQ(FloorItems(), QStringList{"- žádná patra -"});
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) ClickFloor(0, b);
    EXPECT_EQ(Dialogs.Shown.size(), 1u);
    ClickFloor(-1, Qt::RightButton);
    ASSERT_EQ(Dialogs.Messages().size(), 2u);
    EXPECT_TRUE(Dialogs.Messages()[1].find("žádná patra neobsahuje") != std::string::npos);
    EXPECT_EQ(Dialogs.Beeps, 0);
}

TEST_F(MainWindowTest, ToolTabsRefusedWithoutMapLeaveNoTool) {
    Start();
    for (int tab : {TabSurface, TabLegend, TabArea}) {
        ClickTab(tab);
        EXPECT_EQ(Win->SelectedTab(), TabNone);
        EXPECT_EQ(Win->Window().ActiveTool, toolNone);
    }
    ASSERT_EQ(Dialogs.Messages().size(), 3u);
    for (const std::string& text : Dialogs.Messages()) EXPECT_EQ(text, TextAskForCreatingMap);

    // The thread tab needs no map; a refused tool after it leaves no tool at all.
    ClickTab(TabThread);
    EXPECT_EQ(Win->SelectedTab(), TabThread);
    EXPECT_TRUE(Win->ThreadGroup()->isVisible());
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("Momentálně nemáte otevřenu žádnou mapu"));
    ClickTab(TabLegend);
    EXPECT_EQ(Win->SelectedTab(), TabNone);
    EXPECT_EQ(Win->Window().ActiveTool, toolNone);
    EXPECT_FALSE(Win->ThreadGroup()->isVisible());
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("Vytvoření nové mapy"));
}

TEST_F(MainWindowTest, ToolTabsWithMapAndWithoutFloors) {
    StartWithSample();
    ClickTab(TabSurface);
    EXPECT_EQ(Win->SelectedTab(), TabSurface);
    EXPECT_EQ(Win->Window().ActiveTool, toolSurface);
    EXPECT_TRUE(Win->SurfaceGroup()->isVisible());
    EXPECT_FALSE(Win->AreaGroup()->isVisible());
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("Zvolili jste editaci povrchu"));
    Win->TileChosen(7);
    EXPECT_EQ(Win->Window().ToolParam, 7);
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("L.T.M./P.T.M = změna POVRCHU/STAVU"));

    ClickTab(TabArea);
    EXPECT_EQ(Win->Window().ActiveTool, toolArea);
    EXPECT_TRUE(Win->AreaGroup()->isVisible());
    EXPECT_FALSE(Win->SurfaceGroup()->isVisible());
    // A tile chosen under another tool switches the surface tool on with the status "Skryté".
    Win->TileChosen(9);
    EXPECT_EQ(Win->Window().ActiveTool, toolSurface);
    EXPECT_EQ(Win->SelectedTab(), TabSurface);
    EXPECT_EQ(Win->Window().ToolParam, 9);
    EXPECT_EQ(Win->Window().PaintStatus, ssHidden);
    EXPECT_TRUE(Win->findChild<QRadioButton*>("StatusRadio0")->isChecked());
    EXPECT_TRUE(Win->SurfaceGroup()->isVisible());
    EXPECT_FALSE(Win->AreaGroup()->isVisible());
    ClickTab(TabArea);

    // The last floor went away: the tools need a floor now.
    Editor.CurrentMap.Floors.clear();
    Editor.HasFloors = false;
    Win->TileChosen(8);  // the palette chooses nothing without a floor
    EXPECT_EQ(Win->Window().ActiveTool, toolArea);
    EXPECT_EQ(Win->Window().ToolParam, apSelect);
    EXPECT_FALSE(Win->Palette()->CanChoose());
    ClickTab(TabLegend);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{TextAskForCreatingFloor});
    EXPECT_EQ(Win->SelectedTab(), TabNone);
    EXPECT_EQ(Win->Window().ActiveTool, toolNone);
    EXPECT_FALSE(Win->AreaGroup()->isVisible());
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
  public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// A status choice changes how the palette draws its tiles, so the palette's cells are redrawn.
TEST_F(MainWindowTest, StatusChoiceRedrawsThePalette) {
    StartWithSample();
    ClickTab(TabSurface);
    QWidget* cells = Win->Palette()->viewport();
    TPaintCounter counter;
    cells->installEventFilter(&counter);
    for (int item : {1, 2, 0}) {
        QApplication::processEvents();
        counter.Paints = 0;
        Win->findChild<QRadioButton*>("StatusRadio" + QString::number(item))->click();
        QApplication::processEvents();
        EXPECT_GT(counter.Paints, 0) << item;
    }
}

TEST_F(MainWindowTest, LegendToolBeepsInPartnerMode) {
    WriteHomeFile("user.cfg", "ULMARMODE\r\n");
    StartWithSample();
    ClickTab(TabLegend);
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_EQ(Win->SelectedTab(), TabNone);
}

TEST_F(MainWindowTest, SquareSizeRefusedInThreadMode) {
    StartWithSample();
    Win->Action("QALmenuitemMediumSquares")->trigger();
    EXPECT_EQ(Win->Window().SquareSize, 20);
    EXPECT_EQ(Win->Grid()->Geometry().SquareSize, 20);

    ClickTab(TabThread);
    // Shortcuts reach an active window only.
    Win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Win.get()));
    for (bool expert : {false, true}) {
        SCOPED_TRACE(expert ? "expert" : "not expert");
        Win->SetExpertMode(expert);
        Dialogs.Shown.clear();
        Dialogs.Beeps = 0;
        QTest::keyClick(Win.get(), Qt::Key_1, Qt::ControlModifier);
        EXPECT_EQ(Dialogs.Beeps, 1);
        if (expert)
            EXPECT_TRUE(Dialogs.Messages().empty());
        else
            EXPECT_EQ(Dialogs.Messages(),
                      std::vector<std::string>{"Vlákna lze používat POUZE při největší velikosti "
                                               "políček."});
        EXPECT_EQ(Win->Window().SquareSize, 20);
        EXPECT_TRUE(Win->Action("QALmenuitemMediumSquares")->isChecked());
        EXPECT_FALSE(Win->Action("QALmenuitemSmallSquares")->isChecked());
    }
    QTest::keyClick(Win.get(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(Win->Window().SquareSize, 40);
    EXPECT_TRUE(Win->Action("QALmenuitemLargeSquares")->isChecked());
    EXPECT_EQ(Win->Grid()->Geometry().SquareSize, 40);
}

// Buttons 1 to 7 of the toolbar carry their own captions and hints, without the shortcuts of the
// menu items, and run those items.
TEST_F(MainWindowTest, ToolbarButtonsOfMenuItems) {
    Start();
    // The managers add their items as the start-up does.
    for (auto [name, caption] : {std::pair{"QALmenuitemFloorManager", "Správce pater..."},
                                 std::pair{"QALmenuitemLegendsManager", "Správce legend..."}}) {
        const QString text = QString::fromUtf8(caption);
        Win->AddFastRunButton(Win->AddMenuItem(TMainMenu::File, name, text, text + " (Ctrl+X)"));
    }
    const char* const expected[][2] = {
        {"QALmenuitemNewMap", "Nová mapa"},
        {"QALmenuitemOpenMap", "Otevřít mapu"},
        {"QALmenuitemSaveMap", "Uložit mapu"},
        {"QALmenuitemCloseMap", "Zavřít mapu"},
        {"QALmenuitemUndo", "Zpět"},
        {"QALmenuitemFloorManager", "Správce pater..."},
        {"QALmenuitemLegendsManager", "Správce legend..."},
    };
    std::vector<QAction*> buttons;
    for (QAction* a : Win->FastRunBar()->actions())
        if (!a->isSeparator()) buttons.push_back(a);
    ASSERT_GE(buttons.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const QString caption = QString::fromUtf8(expected[i][1]);
        auto* widget = qobject_cast<QToolButton*>(Win->FastRunBar()->widgetForAction(buttons[i]));
        ASSERT_NE(widget, nullptr) << i;
        EXPECT_EQ(buttons[i]->text(), caption) << i;
        EXPECT_EQ(widget->toolTip(), caption) << i;
        int runs = 0;
        QAction* item = Win->Action(expected[i][0]);
        QObject::connect(item, &QAction::triggered, [&runs] { ++runs; });
        // The new-map dialog is modal: close whatever window the item opens.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        buttons[i]->trigger();
        EXPECT_EQ(runs, 1) << i;
    }
}

TEST_F(MainWindowTest, DisplayModes) {
    StartWithSample();
    Win->Action("QALmenuitemShowGrid")->trigger();
    EXPECT_FALSE(Win->Window().ShowGrid);
    EXPECT_EQ(Win->Grid()->LineWidth(), 0);
    // The toolbar's grid button toggles the grid too.
    Win->SetFastPanel(true);
    auto* sizes = Win->FastRunBar()->findChild<QToolButton*>("FastRunSizes");
    ASSERT_NE(sizes, nullptr);
    sizes->click();
    EXPECT_EQ(Win->Grid()->LineWidth(), 1);
    EXPECT_TRUE(Win->Action("QALmenuitemShowGrid")->isChecked());

    Win->Action("QALmenuitemPencilDrawing")->trigger();
    EXPECT_TRUE(Win->Window().PencilDrawing);
    Win->Action("QALmenuitemExpertMode")->trigger();
    EXPECT_TRUE(Editor.ExpertMode);
    Win->Action("QALmenuitemFastPanel")->trigger();
    EXPECT_FALSE(Win->FastRunBar()->isVisible());

    // Nothing to take back: a beep.
    Win->Action("QALmenuitemUndo")->trigger();
    EXPECT_EQ(Dialogs.Beeps, 1);

    Win->Action("QALmenuitemPanelWidth7")->trigger();
    EXPECT_EQ(Win->Palette()->ColumnCount(), 7);
    EXPECT_GT(Win->ToolGroup()->width(), Win->Palette()->width());
    EXPECT_TRUE(Win->Action("QALmenuitemPanelWidth7")->isChecked());
    EXPECT_FALSE(Win->Action("QALmenuitemPanelWidth3")->isChecked());
}

TEST_F(MainWindowTest, PickedSurfaceChoosesToolFilterAndTile) {
    // Two tile sets, without pictures: the palette shows crosses, the choice works all the same.
    TTileCatalogue catalogue;
    catalogue.KnownTiles.resize(20);
    for (int n : {1, 2, 3, 10, 11, 12, 13, 14, 15}) {
        catalogue.KnownTiles[n] = std::make_unique<TTileInfo>();
        catalogue.KnownTiles[n]->SetName = n < 10 ? "Hrad" : "Les";
    }
    catalogue.KnownSets = {{"Hrad", "Hrad", "", {{1}, {2}, {3}}},
                           {"Les", "Les", "", {{10}, {11}, {12}, {13}, {14}, {15}}}};
    StartWithSample();
    Win->SetTiles(&catalogue, nullptr);
    ASSERT_EQ(Win->Schemes()->count(), 3);

    // A surface in no set: only the status follows the square.
    Win->PickSurface({1, ssPencil, 0, -1, -1});
    EXPECT_EQ(Win->Window().PaintStatus, ssPencil);
    EXPECT_TRUE(Win->findChild<QRadioButton*>("StatusRadio1")->isChecked());
    EXPECT_EQ(Win->Window().ActiveTool, toolNone);

    Win->PickSurface({0, ssHidden, 14, 1, 4});
    EXPECT_EQ(Win->Window().PaintStatus, ssHidden);
    EXPECT_EQ(Win->Window().ActiveTool, toolSurface);
    EXPECT_EQ(Win->SelectedTab(), TabSurface);
    EXPECT_EQ(Win->Schemes()->currentIndex(), 2);
    EXPECT_EQ(Win->Window().ToolParam, 14);
    EXPECT_EQ(Win->Palette()->ShownTiles().Tiles.size(), 6u);
    EXPECT_EQ(Win->Palette()->SelectedCell(), QPoint(1, 1));  // position 4 of 3 columns
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("L.T.M./P.T.M = změna POVRCHU/STAVU"));
}

TEST_F(MainWindowTest, ShiftReleaseDropsTheTileSetFilterDown) {
    StartWithSample();
    QTest::keyRelease(Win->Grid(), Qt::Key_Shift);
    EXPECT_FALSE(Win->Schemes()->view()->isVisible());  // no surface panel, no filter
    ClickTab(TabSurface);
    QTest::keyRelease(Win->Grid(), Qt::Key_Shift);
    EXPECT_TRUE(Win->Schemes()->view()->isVisible());
    Win->Schemes()->hidePopup();

    // A Shift that was part of a key combination (Ctrl+Shift+Z) opens nothing when let go;
    // the next plain press and release does again. (keyClick presses and lets go of the
    // modifier keys around the key.)
    QTest::keyClick(Win->Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Win->Schemes()->view()->isVisible());
    QTest::keyPress(Win->Grid(), Qt::Key_Shift);
    QTest::keyRelease(Win->Grid(), Qt::Key_Shift);
    EXPECT_TRUE(Win->Schemes()->view()->isVisible());
    Win->Schemes()->hidePopup();
}

TEST_F(MainWindowTest, CommandsOfOtherPartsAddTheirMenuItems) {
    StartWithSample();
    QMenu* file = Win->Menu(TMainMenu::File);
    QMenu* exportMenu = Win->Menu(TMainMenu::Export);
    EXPECT_FALSE(exportMenu->menuAction()->isVisible());  // no item, no menu
    QAction* floors = Win->AddMenuItem(TMainMenu::File, "QALmenuitemFloorManager",
                                       "Správce pater...", "Správce pater (Ctrl+F)",
                                       QKeySequence(Qt::CTRL | Qt::Key_F), "QALmenuitemSaveMap");
    EXPECT_EQ(file->actions().indexOf(floors) + 1,
              file->actions().indexOf(Win->Action("QALmenuitemSaveMap")));
    Win->AddMenuItem(TMainMenu::Export, "QALmenuitemExportParams", "Parametry...");
    EXPECT_TRUE(exportMenu->menuAction()->isVisible());
    int runs = 0;
    QObject::connect(floors, &QAction::triggered, [&] { ++runs; });
    Win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Win.get()));
    QTest::keyClick(Win->Grid(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, ConfigurationAppliedAtFirstActivationAndWrittenAtExit) {
    WriteHomeFile("qalconfig.cfg",
                  "EXPERT *\r\nFASTPANEL *\r\nTILECOLUMNS 4\r\nZOOM 2\r\nPENCIL *\r\n");
    Start();
    EXPECT_TRUE(Editor.ExpertMode);
    EXPECT_TRUE(Win->Action("QALmenuitemExpertMode")->isChecked());
    EXPECT_TRUE(Win->FastRunBar()->isVisible());
    EXPECT_EQ(Win->Palette()->ColumnCount(), 4);
    for (const char* item : {"QALmenuitemPanelWidth3", "QALmenuitemPanelWidth5",
                             "QALmenuitemPanelWidth7", "QALmenuitemPanelWidth10"})
        EXPECT_FALSE(Win->Action(item)->isChecked()) << item;
    EXPECT_EQ(Win->Window().SquareSize, 20);
    EXPECT_TRUE(Win->Window().PencilDrawing);

    fs::remove(Home / "qalconfig.cfg");
    EXPECT_TRUE(Win->close());
    const std::string text = ConfigText();
    for (const char* line :
         {"EXPERT *\r\n", "FASTPANEL *\r\n", "TILECOLUMNS 4\r\n", "ZOOM 2\r\n", "PENCIL *\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(MainWindowTest, OutOfRangeTileColumnsAreIgnored) {
    WriteHomeFile("qalconfig.cfg", "TILECOLUMNS 11\r\n");
    Start();
    EXPECT_EQ(Win->Palette()->ColumnCount(), 3);
    EXPECT_TRUE(Win->Action("QALmenuitemPanelWidth3")->isChecked());
}

// A save or export killed half way leaves its hidden temporary; the next start clears the
// program's folders of such leftovers whose writer is gone, and of nothing else.
TEST_F(MainWindowTest, StartClearsTheTemporariesKilledWritesLeft) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child), live = std::to_string(::getpid());
    const std::vector<fs::path> stale = {
        Folders.ExportFolder / (".mapa.html.tmp" + dead + "-12"),
        Folders.MapsFolder / (".hrad.arm.tmp" + dead + "-3"),
        Home / (".qalconfig.cfg.tmp" + dead + "-4"),
        Folders.PencilDrawingFolder / "Hrad" / (".t.bmp.tmp" + dead + "-5"),
    };
    const std::vector<fs::path> kept = {
        Folders.ExportFolder / (".jina.html.tmp" + live + "-6"),  // its writer runs
        Folders.ExportFolder / ".moje.tmp7",                      // not of the form
    };
    fs::create_directories(Folders.PencilDrawingFolder / "Hrad");
    for (const fs::path& file : stale) std::ofstream(file) << "left";
    for (const fs::path& file : kept) std::ofstream(file) << "keep";
    Start();
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
