// Long names of threads, prefabs, tile sets and floors in the tool panel: elided to the panel's
// width with the whole name in the hint, and the panel stays as narrow as its palette.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

#include "area_panel.h"
#include "area_tools.h"
#include "elided_views.h"
#include "floor_list.h"
#include "main_window_testing.h"
#include "thread_panel.h"
#include "thread_tools.h"
#include "tile_table.h"

namespace {

// The hint the widget shows for the point, as a hovering mouse would ask for it.
QString HintAt(QWidget* widget, QPoint point) {
    // Asks a hint left by an earlier call to go, so that it is less likely to be taken for the new
    // one. sendEvent delivers at once, so the text can be read right after it.
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    return QToolTip::text();
}

class LongNamesTest : public ::testing::Test, public TMainWindowFixture {};

TEST_F(LongNamesTest, NamesAreElidedToThePanelWithTheWholeNameInTheHint) {
    // Wide letters at great length make sure that no name fits the panel. W and M also tell the
    // two combo cases apart in the trace.
    const std::string thread(255, 'W'), set(255, 'M'), name(MaxNameLength, 'W');
    std::ofstream(Folders.ThreadsFolder / "long.atf", std::ios::binary)
        << "MORVANETHREAD\r\nTHREADNAME " + thread + "\r\n_N_ 564\r\n";
    TPrefab prefab;
    prefab.PrefabName = name;
    prefab.PrefabTiles = {{901}};
    WritePrefabFile(prefab, Folders.PrefabsFolder / "long.apf");
    // The map gets a floor with the long name and is set as LASTMAP before Start(), so that the
    // floor list checked at the end has it in row 0.
    TMorvaneMap map;
    InitMap(map, "Autor", "Hrad");
    InsertFloor(map, name, 12, -1, 10);
    SaveMapFile(map, Folders.MapsFolder / "long.arm");
    WriteHomeFile("qalconfig.cfg",
                  "LASTMAP " + (Folders.MapsFolder / "long.arm").string() + "\r\n");
    TTileCatalogue catalogue;
    // Slot 0 stays a null pointer; the only tile is number 1, the one the set below lists.
    catalogue.KnownTiles.resize(2);
    catalogue.KnownTiles[1] = std::make_unique<TTileInfo>();
    catalogue.KnownTiles[1]->SetName = set;
    catalogue.KnownSets = {{set, set.substr(0, 20), "", {{1}}}};
    Start();
    Win->SetTiles(&catalogue, nullptr);
    TGridController* grid = ConnectGrid();
    auto* threads = new TThreadTools(*Win, *grid, nullptr, nullptr, false);
    auto* areas = new TAreaTools(*Win, *grid);
    Win->Action("QALmenuitemPanelWidth3")->trigger();

    // Each tab has its own contents that could push the panel wider, so the width is measured on
    // all three. processEvents lets the layout settle first.
    for (int tab : {TabSurface, TabArea, TabThread}) {
        SCOPED_TRACE(tab);
        Win->ChooseToolTab(tab);
        QApplication::processEvents();
        // The narrow panel keeps its width and leaves the grid where it was.
        EXPECT_LE(Win->ToolGroup()->width(), 220);
        // Both edges are mapped to window coordinates. The + 1 lets the panel touch the grid but
        // not overlap it: with the panel's edge at 220, a grid starting at 220 passes (220 < 221)
        // and one at 219 fails (220 < 220).
        EXPECT_LT(Win->ToolGroup()->mapTo(Win.get(), QPoint(Win->ToolGroup()->width(), 0)).x(),
                  Win->Grid()->mapTo(Win.get(), QPoint(0, 0)).x() + 1);
    }

    struct TCombo {
        QComboBox* Combo;
        int Item;
        QString Whole;
    };
    const TCombo combos[] = {
        {threads->Panel()->ThreadList(), 0, QString::fromStdString(thread)},
        {Win->Schemes(), 1, QString::fromStdString(set)},
    };
    for (const TCombo& c : combos) {
        SCOPED_TRACE(c.Whole.left(1).toStdString());
        // The combo's own tab has to be in front, so that its width and hint are those of a
        // visible widget.
        Win->ChooseToolTab(c.Combo == Win->Schemes() ? TabSurface : TabThread);
        c.Combo->setCurrentIndex(c.Item);
        QApplication::processEvents();
        // The item's text is itself the shortened form, ending in an ellipsis (U+2026), so the
        // whole name has to come from ComboItemFullText.
        EXPECT_EQ(ComboItemFullText(c.Combo, c.Item), c.Whole);
        const QString shown = c.Combo->itemText(c.Item);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_LT(c.Combo->fontMetrics().horizontalAdvance(shown), c.Combo->width());
        EXPECT_EQ(HintAt(c.Combo, c.Combo->rect().center()), c.Whole);
    }

    Win->ChooseToolTab(TabArea);
    QApplication::processEvents();
    QListWidget* prefabs = areas->Panel()->PrefabList();
    // Unlike the combos, the list keeps the whole name as the item's text, so an exact match finds
    // it and only the row's width shows whether it stays within the panel.
    const QList<QListWidgetItem*> found =
        prefabs->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // visualItemRect gives viewport coordinates, so the hint is asked of the viewport and not of
    // the list itself.
    const QRect prefabRect = prefabs->visualItemRect(found[0]);
    EXPECT_LE(prefabRect.width(), prefabs->viewport()->width());
    EXPECT_EQ(HintAt(prefabs->viewport(), prefabRect.center()), QString::fromStdString(name));

    QListWidget* floors = Win->FloorList();
    const QString floor = QStringLiteral("01 - ") + QString::fromStdString(name);
    // The row's text is the floor's number and the name, and the hint must show both.
    ASSERT_EQ(floors->item(0)->text(), floor);
    const QRect floorRect = floors->visualItemRect(floors->item(0));
    EXPECT_LE(floorRect.width(), floors->viewport()->width());
    EXPECT_EQ(HintAt(floors->viewport(), floorRect.center()), floor);
    // A name that fits keeps the list's own hint.
    floors->item(0)->setText(QStringLiteral("01 - Sklep"));
    EXPECT_EQ(HintAt(floors->viewport(), floorRect.center()), floors->toolTip());
}

}  // namespace
