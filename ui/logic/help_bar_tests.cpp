/*
 * Feeds editor and window states to HelpGroupUpdate and compares the look it returns with expected
 * values. Each test describes a state as a TCase, lets Set write it into the fixture's two state
 * objects, then calls the function on them. The main test runs one case list in both languages and
 * finds the expected text by the case's row number, so the case list and the two text tables have
 * to change together. The smaller tests cover the three forms of a hint, a legend index past the
 * table, a prefab that stretches, and values the bar does not know.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "cp1250.h"
#include "english_ui.h"
#include "help_bar.h"

namespace {

// The exact text and hint of every row of the help bar, by row number (row 12 with the legend
// "Past na medvědy" remembered, row 22 for a prefab that cannot be stretched). An empty hint
// removes the hint, nullopt leaves it.
const std::pair<std::string, std::optional<std::string>> kRowTexts[] =
    {
        {"", std::nullopt},  // 0: no row
        {"Vytvoření nové mapy = Ctrl+N   Otevření existující mapy, uložené v souboru = "
         "Ctrl+O\rVíce informací - Najeďte myší nad tuto oblast.",
         "Tato oblast jednak neustále zobrazuje stručnou nápovědu k aktuálnímu nástroji,\rnavíc, "
         "pokud nad text umístíte kurzor myši, zobrazí se podrobnější nápověda.\rk současnému "
         "stavu (žádná mapa, žádná patra) bližší informace k dispozici nejsou -\rZvolte \"Soubor - "
         "Nová mapa\" nebo \"Soubor - Otevřít mapu\"."},  // 1
        {"Momentálně nemáte otevřenu žádnou mapu. Můžete vytvořit nové vlákno,\rnebo načíst nějaké "
         "existující a upravit je.",
         ""},  // 2
        {"V oblasti \"Vyplňování vlákna\" zvolte (sadu a) dlaždici a tu poté\rvložte na příslušné "
         "místo vlákna. Více informací v nápovědě (F1)",
         ""},  // 3
        {"L.T.M. = Vložit vybranou dlaždici do vlákna.\rP.T.M. = Odstranit dlaždici z vlákna. "
         "(více...)",
         "V oblasti \"Vyplňování vlákna\" zvolte sadu a dlaždici, \rkterou chcete do příslušné "
         "buňky vlákna vložit.\rPoté klikněte na buňku, jejíž \"nápovědový tvar\" odpovídá \rtéto "
         "dlaždici."},  // 4
        {"Vaše mapa neobsahuje žádná patra a nelze ji proto editovat.\rSpusťte Správce pater "
         "(Ctrl+F)",
         "Správce pater umožňuje zakládání, přejmenovávání a rovněž posouvání a "
         "přesouvání\r(vertikální i horizontální) pater ve vaší mapě."},  // 5
        {"Nemáte vybrán žádný editační nástroj (Povrch / Legenda / Oblasti / Vlákna). \rVyberte si "
         "nástroj pomocí tlačítek vlevo. ALT + P.T.M. = Lokální nabídka pro políčko.",
         std::nullopt},  // 6
        {"Zvolili jste editaci povrchu, nyní z nabídky dlaždic zvolte požadovaný povrch.\rP.T.M. = "
         "změna STAVU políček. +CTRL = v oblasti. ALT+P.T.M. = Lok. nabídka pro políčko.",
         "Nemáte-li vybrán žádný \"povrch\" z tabulky vlevo (žádnou \"dlaždici\"),\rnemůžete měnit "
         "povrch čtverečků v mapě. \rPomocí pravého tlačítka myši můžete nicméně stále měnit stav "
         "(Neznámé / Známé / Spatřené) \rpolíček."},  // 7
        {"L.T.M./P.T.M = změna POVRCHU/STAVU políček. +CTRL = v oblasti.\rALT + P.T.M. = Lokální "
         "nabídka pro políčko.",
         "Stiskněte levé tlačítko a táhněte kurzor myši přes políčka, která chcete "
         "změnit.\rPřidržte k tomu CTRL, aby se změnila políčka v obdélné oblasti (bude "
         "zvýrazněna).\rObdobně pravým tlačítkem změníte stav políček (Neznámé / Známé / "
         "Spatřené).\rAlt+Pravé tlačítko zobrazí lokální nabídku pro políčko."},  // 8
        {"Z nabídky vláken vyberte požadované vlákno.\rPro tvorbu/úpravy vlákna zvolte \"Vytvořit "
         "nové\" nebo \"Načíst\".",
         std::nullopt},  // 9
        {"Tažení L.T.M. = Napojovat vlákno.\rTažení P.T.M. = Rozpojovat vlákno.",
         std::nullopt},  // 10
        {"L.T.M. = Vložit novou Legendu/Odstranit legendu \rP.T.M. = Vložit existující legendu",
         "Po kliknutí levým tlačítkem se objeví Editor legend, ve kterém vytvoříte novou legendu. "
         "\rTa bude následně vložena do daného čtverce.\rKliknete-li na políčko s legendou, bude Z "
         "NĚJ legenda odstraněna \r\rPo kliknutí pravým tlačítkem vám program nabídne seznam všech "
         "již vytvořených legend.\rKliknutím na libovolnou legendu v seznamu ji vložíte do daného "
         "čtverce."},  // 11
        {
            "L.T.M. = Vložit novou Legendu/Odstranit legendu   P.T.M. = Vložit existující "
            "legendu\rCTRL + Tlačítko myši = Opakovaně vložit stejnou legendu (více...)",
            "Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:\r>> Past na medvědy "
            "<<"},  // 12
        {"Pomocí tažení myší se stisknutým levým tlačítkem vyznačte obdélnou oblast.\rJe to stejné "
         "jako u Povrchů, ovšem nemusíte držet CTRL.",
         std::nullopt},  // 13
        {"Pomocí tažení myší se stisknutým levým tlačítkem můžete vyznačit jinou oblast.\rNebo "
         "klikněte na některý z nástrojů vlevo.",
         std::nullopt},  // 14
        {"[Extrakce prefabrikátu:] - Klikněte L.T.M. na \rlibovolný čtverec UVNITŘ prefabrikátu "
         "pro určení [HOTSPOTu] / [Dynamického Sloupce a Řádku].",
         std::nullopt},  // 15
        {"[Extrakce prefabrikátu:] - Jestliže jste spokojeni, klikněte na \"Extrahuj "
         "prefabrikát\".",
         std::nullopt},  // 16
        {"[Vkládání prefabrikátu] - Statické umístění.\rPrefabrikát zaplní vyznačenou oblast.    "
         "P.T.M. = Zrušení akce.",
         std::nullopt},  // 17
        {"[Vkládání prefabrikátu] - Nyní by byly vloženy pouze rohové díly.\rVětší exemplář "
         "vytvoříte tažením myši do stran.   P.T.M. = Zrušení akce.",
         std::nullopt},  // 18
        {"[Vkládání prefabrikátu] - Částečně dynamické vložení.\rVětší exemplář vytvoříte tažením "
         "myši do stran.   P.T.M. = Zrušení akce.",
         std::nullopt},  // 19
        {"[Vkládání prefabrikátu] - Dynamická velikost.\rPři vložení budou použity všechny části "
         "prototypu.   P.T.M. = Zrušení akce.",
         std::nullopt},  // 20
        {"[Vkládání prefabrikátu] - Nedostatečná velikost (Zvětšete oblast)\rUvolníte-li nyní "
         "tlačítko myši, nebude mapa změněna.",
         std::nullopt},  // 21
        {"[Vkládání prefabrikátu] - Statické vložení: Přesuňte žlutý obrys a klikněte.\rTento "
         "prefabrikát nelze vložit dynamicky.   P.T.M. = Zrušení akce.",
         std::nullopt},  // 22
};

// The same rows in English.
const std::pair<std::string, std::optional<std::string>> kRowTextsEn[] = {
    {"", std::nullopt},  // 0: no row
    {"Create a new map = Ctrl+N   Open an existing map saved in a file = Ctrl+O\rMore information - rest the mouse over this area.",
     "This area always shows brief help on the current tool;\rwhen you rest the mouse pointer over the text, more detailed help appears.\rThere is no more to say about the present state (no map, no floors) -\rchoose \"File - New map\" or \"File - Open map\"."},  // 1
    {"No map is open at the moment. You can create a new thread,\ror load an existing one and edit it.",
     ""},  // 2
    {"In the area \"Filling the thread\" choose (a set and) a tile, then\rput it at its place in the thread. More in the help (F1)",
     ""},  // 3
    {"L.M.B. = Put the chosen tile into the thread.\rR.M.B. = Remove the tile from the thread. (more...)",
     "In the area \"Filling the thread\" choose the set and the tile \ryou want to put into a cell of the thread.\rThen click the cell whose \"help shape\" matches \rthis tile."},  // 4
    {"Your map has no floors, so it cannot be edited.\rStart the Floor manager (Ctrl+F)",
     "The Floor manager creates and renames the floors of your map, and shifts and moves\rthem (vertically and horizontally)."},  // 5
    {"No editing tool is chosen (Surface / Legend / Areas / Threads). \rChoose a tool with the buttons on the left. ALT + R.M.B. = Local menu of the square.",
     std::nullopt},  // 6
    {"You chose to edit the surface; now choose the surface you want among the tiles.\rR.M.B. = change the STATE of squares. +CTRL = in an area. ALT+R.M.B. = Local menu of the square.",
     "Without a \"surface\" chosen in the table on the left (no \"tile\"),\ryou cannot change the surface of the squares in the map. \rWith the right mouse button you can still change the state (Unknown / Known / Seen) \rof squares."},  // 7
    {"L.M.B./R.M.B = change the SURFACE/STATE of squares. +CTRL = in an area.\rALT + R.M.B. = Local menu of the square.",
     "Press the left button and drag the mouse pointer over the squares you want to change.\rHold CTRL as well to change the squares of a rectangular area (it is highlighted).\rThe right button changes the state of squares the same way (Unknown / Known / Seen).\rAlt+Right button shows the local menu of the square."},  // 8
    {"Choose the thread you want among the threads.\rTo make or edit a thread choose \"Create new\" or \"Load\".",
     std::nullopt},  // 9
    {"Dragging with L.M.B. = Connect the thread.\rDragging with R.M.B. = Disconnect the thread.",
     std::nullopt},  // 10
    {"L.M.B. = Put in a new legend/Remove the legend \rR.M.B. = Put in an existing legend",
     "A left click opens the Legend editor, where you make a new legend. \rIt is then put into that square.\rA click on a square with a legend removes the legend FROM IT \r\rA right click offers the list of all legends made so far.\rA click on any legend of the list puts it into that square."},  // 11
    {"L.M.B. = Put in a new legend/Remove the legend   R.M.B. = Put in an existing legend\rCTRL + mouse button = Put in the same legend again (more...)",
     "Hold CTRL while clicking to put this legend into the square:\r>> Past na medvědy <<"},  // 12
    {"Drag the mouse with the left button held to mark a rectangular area.\rIt is the same as with Surfaces, but you need not hold CTRL.",
     std::nullopt},  // 13
    {"Drag the mouse with the left button held to mark another area.\rOr click one of the tools on the left.",
     std::nullopt},  // 14
    {"[Prefab extraction:] - Click with L.M.B. on \rany square INSIDE the prefab to set the [HOTSPOT] / [Dynamic Column and Row].",
     std::nullopt},  // 15
    {"[Prefab extraction:] - When you are content, click \"Extract prefab\".",
     std::nullopt},  // 16
    {"[Placing a prefab] - Static placement.\rThe prefab fills the marked area.    R.M.B. = Cancel.",
     std::nullopt},  // 17
    {"[Placing a prefab] - Only the corner pieces would be placed now.\rDrag the mouse outwards for a bigger piece.   R.M.B. = Cancel.",
     std::nullopt},  // 18
    {"[Placing a prefab] - Partly dynamic placement.\rDrag the mouse outwards for a bigger piece.   R.M.B. = Cancel.",
     std::nullopt},  // 19
    {"[Placing a prefab] - Dynamic size.\rEvery part of the prototype will be used.   R.M.B. = Cancel.",
     std::nullopt},  // 20
    {"[Placing a prefab] - Too small (make the area bigger)\rReleasing the mouse button now leaves the map unchanged.",
     std::nullopt},  // 21
    {"[Placing a prefab] - Static placement: move the yellow outline and click.\rThis prefab cannot be placed dynamically.   R.M.B. = Cancel.",
     std::nullopt},  // 22
};

// One state and the look expected for it. The last three fields have defaults, so a case that
// needs none of them ends after Size; a case that needs AreaMarked must also write out PlaceKind
// and RepeatLegend, because the values are matched by position. Only the table test compares Row,
// Rgb, Bold and Size; the other tests fill the look fields with zeros that nothing reads.
struct TCase {
    const char* Name;
    bool MapOpen;
    bool HasFloors;
    // A plain int, so that a test can also pass a number that is no tool, such as 55.
    int Tool;
    // Its meaning follows Tool: a tile for the surface tool, a thread choice for the thread tool,
    // an ap* stage for the area tool. With a map open, thread values 999 and 1000 lie on the two
    // sides of a limit: 999 gives row 9 (none chosen), 1000 gives row 10.
    int Param;
    // The expected row, and also the index into the text tables, so it must stay below their size.
    int Row;
    // Written as 0x00RRGGBB like ColorRgb, so 0xFF0000 is red and 0x0000FF is blue.
    uint32_t Rgb;
    bool Bold;
    int Size;
    // Matters only together with toolArea and apPlacePrefab. The default 0 is itself a valid kind,
    // the static placement of row 17, and does not mean "nothing is being placed".
    uint8_t PlaceKind = 0;
    // Index into the legend table of the map; 0 means that no legend is remembered, which is what
    // separates row 11 from row 12.
    uint16_t RepeatLegend = 0;
    // Makes Set fill the hlArea slot; the bar tells row 14 from row 13 by that mark alone, as the
    // two cases are otherwise equal.
    bool AreaMarked = false;
};

// GoogleTest builds a new fixture object for each TEST_F, so no state passes from one test to
// another. Within a test the same two objects serve case after case, and Set has to overwrite
// whatever an earlier case left behind.
class HelpBarTest : public ::testing::Test {
  protected:
    TEditorState editor;
    TWindowState window;

    // Writes every field of the case that describes the state; the expected values (Row, Rgb,
    // Bold, Size) are left to the test. Call it before each HelpGroupUpdate that needs a new
    // state. A test may change single fields afterwards, as the remembered legend test does with
    // RepeatLegend.
    void Set(const TCase& c) {
        editor.MapOpen = c.MapOpen;
        editor.HasFloors = c.HasFloors;
        InitMap(editor.CurrentMap, "Autor", "Hrad");
        // The row 12 case remembers index 1 and expects this very text, so the entry has to land
        // at index 1, right behind the one at index 0 that InitMap leaves. Legend texts are kept
        // in cp1250 while the bar returns UTF-8, hence the conversion here; the letter "ě" in the
        // expected hint shows that the bar converts it back.
        editor.CurrentMap.Legends.push_back({Utf8ToCp1250("Past na medvědy"), 0});
        window.ActiveTool = c.Tool;
        window.ToolParam = c.Param;
        window.PlaceKind = c.PlaceKind;
        window.RepeatLegend = c.RepeatLegend;
        // Without this, the area marked by one case would still be there for the following ones:
        // the English pass would find the mark of the Czech pass and get row 14 where row 13 is
        // expected.
        window.ClearHighlights();
        if (c.AreaMarked) window.SetSlot(hlArea, 1, 1, 4, 4, 0, RgbColor(0xCC, 0, 0));
    }
};

// Every state finds its row, and every row shows its exact text, hint, colour, style and size.
TEST_F(HelpBarTest, EveryStateFindsItsRowAndLook) {
    // The order of the checks can be read from the cases. Without a map a left-over surface tool
    // still gives row 1, and only the thread tool has rows of its own: parameter -1 gives row 2, 0
    // gives row 3 and 7 gives row 4. With a map but no floors row 5 wins whatever the tool, even
    // with thread 1000. Placement kinds 0 to 5 follow the rows from 17 on, so kind 4 is row 21.
    const TCase cases[] = {
        {"no map", false, false, toolNone, -1, 1, 0xFF0000, true, 12},
        {"no map, surface left over", false, false, toolSurface, 5, 1, 0xFF0000, true, 12},
        {"no map, thread editor empty", false, false, toolThread, -1, 2, 0x008000, false, 10},
        {"no map, thread without tile", false, false, toolThread, 0, 3, 0x008000, false, 10},
        {"no map, thread tile chosen", false, false, toolThread, 7, 4, 0x008000, false, 10},
        {"no floors", true, false, toolNone, 0, 5, 0xFF0000, true, 11},
        {"no floors, thread tool", true, false, toolThread, 1000, 5, 0xFF0000, true, 11},
        {"no tool", true, true, toolNone, 0, 6, 0x008000, false, 10},
        {"surface, no tile", true, true, toolSurface, 0, 7, 0x008000, false, 10},
        {"surface, tile", true, true, toolSurface, 12, 8, 0x008000, false, 10},
        {"thread, none chosen", true, true, toolThread, 999, 9, 0x008000, false, 10},
        {"thread chosen", true, true, toolThread, 1000, 10, 0x008000, false, 10},
        {"legend", true, true, toolLegend, 0, 11, 0x008000, false, 10},
        {"legend remembered", true, true, toolLegend, 0, 12, 0x008000, false, 10, 0, 1},
        {"area, nothing marked", true, true, toolArea, apSelect, 13, 0x008000, false, 10},
        {"area marked", true, true, toolArea, apSelect, 14, 0x008000, false, 10, 0, 0, true},
        {"hotspot", true, true, toolArea, apPickHotspot, 15, 0x008000, false, 10},
        {"extract ready", true, true, toolArea, apExtractReady, 16, 0x008000, false, 10},
        {"place static", true, true, toolArea, apPlacePrefab, 17, 0x008000, true, 11, 0},
        {"place corners", true, true, toolArea, apPlacePrefab, 18, 0x0000FF, true, 11, 1},
        {"place partial", true, true, toolArea, apPlacePrefab, 19, 0x00FFFF, true, 11, 2},
        {"place dynamic", true, true, toolArea, apPlacePrefab, 20, 0x00FF00, true, 11, 3},
        {"place too small", true, true, toolArea, apPlacePrefab, 21, 0xFF0000, true, 11, 4},
        {"place waiting", true, true, toolArea, apPlacePrefab, 22, 0x808080, true, 11, 5},
    };
    // Czech as the program starts by default, then English as "--lang en" makes it.
    for (const bool english : {false, true}) {
        // Declared inside the loop so that the English object lives for one pass at most. The
        // Czech pass leaves the optional empty, and in the English pass the object is destroyed
        // when the pass ends, before the tests that expect Czech texts can run.
        std::optional<TEnglishUi> language;
        if (english) language.emplace();
        // Both tables need the same number of entries. Only then do the two branches have one
        // array type, and the reference stays an array whose length std::size can take below; with
        // different lengths both would turn into pointers and the code would not compile.
        const auto& texts = english ? kRowTextsEn : kRowTexts;
        for (const TCase& c : cases) {
            // Adds the case name and language to each failure message; the checks sit in a loop,
            // so the line of a failed check alone would not tell which state it was.
            SCOPED_TRACE(std::string(c.Name) + (english ? " (en)" : " (cs)"));
            Set(c);
            // The third argument is left at its default, false, so row 22 must show the text for a
            // prefab that cannot be stretched. The other value has a test of its own.
            const THelpBarLook look = HelpGroupUpdate(editor, window);
            EXPECT_EQ(look.Row, c.Row);
            // ASSERT rather than EXPECT, because reading an empty optional below would be
            // undefined. A failed ASSERT leaves the whole test, so the remaining cases and the
            // English pass are not run; a failed EXPECT goes on.
            ASSERT_TRUE(look.Text.has_value());
            ASSERT_LT(std::size_t(c.Row), std::size(texts));
            EXPECT_EQ(*look.Text, texts[c.Row].first);
            // Compares two optionals, so nullopt matches only nullopt and an empty string matches
            // only an empty string. Row 2 returning nullopt instead of "" would fail here,
            // although both look like "no hint" to a reader.
            EXPECT_EQ(look.Hint, texts[c.Row].second);
            ASSERT_TRUE(look.ColorRgb.has_value());
            EXPECT_EQ(*look.ColorRgb, c.Rgb);
            EXPECT_EQ(look.Bold, c.Bold);
            EXPECT_EQ(look.PointSize, c.Size);
        }
    }
}

// Looks only at the form of the hint, not at its wording, so it still holds when a text is
// reworded. The difference matters to the window: after row 8 has set a hint, row 3 has to take it
// away, while row 10 leaves it on the label.
TEST_F(HelpBarTest, HintsAreSetEmptiedOrLeftAsTheRowSays) {
    // Rows with a hint set it, rows 2 and 3 empty it, the others leave it as it was.
    const TCase withHint[] = {
        {"row 1", false, false, toolNone, 0, 1, 0, 0, 0},
        {"row 4", false, false, toolThread, 3, 4, 0, 0, 0},
        {"row 5", true, false, toolNone, 0, 5, 0, 0, 0},
        {"row 7", true, true, toolSurface, 0, 7, 0, 0, 0},
        {"row 8", true, true, toolSurface, 4, 8, 0, 0, 0},
        {"row 11", true, true, toolLegend, 0, 11, 0, 0, 0},
    };
    for (const TCase& c : withHint) {
        SCOPED_TRACE(c.Name);
        Set(c);
        const auto hint = HelpGroupUpdate(editor, window).Hint;
        ASSERT_TRUE(hint.has_value());
        // An empty string would pass the has_value check but would remove the hint, so both checks
        // are needed.
        EXPECT_FALSE(hint->empty());
    }
    const TCase emptied[] = {{"row 2", false, false, toolThread, -1, 2, 0, 0, 0},
                             {"row 3", false, false, toolThread, 0, 3, 0, 0, 0}};
    for (const TCase& c : emptied) {
        SCOPED_TRACE(c.Name);
        Set(c);
        // An optional without a value never equals a string, so this passes only for a hint that
        // is present and empty, not for one that is left as it was.
        EXPECT_EQ(HelpGroupUpdate(editor, window).Hint, std::string());
    }
    // Row 14 needs AreaMarked, the last field, and row 21 needs PlaceKind 4, which is why these
    // two lines carry more values than the others.
    const TCase kept[] = {{"row 6", true, true, toolNone, 0, 6, 0, 0, 0},
                          {"row 10", true, true, toolThread, 1001, 10, 0, 0, 0},
                          {"row 14", true, true, toolArea, apSelect, 14, 0, 0, 0, 0, 0, true},
                          {"row 21", true, true, toolArea, apPlacePrefab, 21, 0, 0, 0, 4}};
    for (const TCase& c : kept) {
        SCOPED_TRACE(c.Name);
        Set(c);
        EXPECT_FALSE(HelpGroupUpdate(editor, window).Hint.has_value());
    }
}

// Follows the remembered index from the window into the map's legend table, first with an index
// that exists and then with one that does not.
TEST_F(HelpBarTest, RememberedLegendIsNamedInTheHint) {
    // The closing 1 is RepeatLegend and points at the legend that Set adds.
    Set({"legend remembered", true, true, toolLegend, 0, 12, 0, 0, 0, 0, 1});
    EXPECT_EQ(*HelpGroupUpdate(editor, window).Hint,
              "Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:\r>> Past na "
              "medvědy <<");
    // An index past the legend table names nothing instead of reading outside it.
    window.RepeatLegend = 40;
    // The table holds two entries here, so 40 is far outside. The remembered row is still the one
    // shown and only the name between the marks is empty. LegendToolRelease forgets such an index
    // when the tool is next used on a square of the floor, so the bar may have to cope with one
    // before that.
    EXPECT_EQ(*HelpGroupUpdate(editor, window).Hint,
              "Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:\r>>  <<");
}

// Kind 5 is the only kind here whose text depends on the placingDynamic argument. The state stays
// the same for both calls, so the change in the second line of the text can come from that
// argument alone.
TEST_F(HelpBarTest, WaitingPlacementSaysWhetherThePrefabStretches) {
    Set({"waiting", true, true, toolArea, apPlacePrefab, 22, 0, 0, 0, 5});
    // The first line of the text, up to and including the "\r", is the same for both kinds of
    // prefab, so it is written once and joined with each ending.
    const std::string first =
        "[Vkládání prefabrikátu] - Statické vložení: Přesuňte žlutý obrys a klikněte.\r";
    EXPECT_EQ(*HelpGroupUpdate(editor, window, true).Text,
              first +
                  "Dynamické vložení: Stiskněte L.T.M. a táhněte do stran.   P.T.M. = Zrušení "
                  "akce.");
    EXPECT_EQ(*HelpGroupUpdate(editor, window, false).Text,
              first + "Tento prefabrikát nelze vložit dynamicky.   P.T.M. = Zrušení akce.");
}

// Covers the two places where an unknown number can arrive, the tool and the placement kind. In
// both the text is left alone, but the colour differs: an unknown tool still gets the usual green,
// an unknown kind keeps the colour of the label.
TEST_F(HelpBarTest, UnknownValuesLeaveTheTextButSetTheLook) {
    Set({"odd tool", true, true, 55, 0, 0, 0, 0, 0});
    THelpBarLook look = HelpGroupUpdate(editor, window);
    EXPECT_FALSE(look.Text.has_value());
    // Compares the optional directly with a number; a missing colour would count as unequal, so no
    // separate has_value check is needed.
    EXPECT_EQ(look.ColorRgb, 0x008000u);

    // Kind 9 lies past the last kind in the case table, which is 5.
    Set({"odd kind", true, true, toolArea, apPlacePrefab, 0, 0, 0, 0, 9});
    look = HelpGroupUpdate(editor, window);
    EXPECT_FALSE(look.Text.has_value());
    EXPECT_FALSE(look.ColorRgb.has_value());
    // Bold and size 11 belong to placement as a whole, as rows 17 to 22 share them, so they are
    // set even when the kind is unknown.
    EXPECT_TRUE(look.Bold);
    EXPECT_EQ(look.PointSize, 11);
}

}  // namespace
