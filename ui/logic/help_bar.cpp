/*
 * Chooses the text, hint, colour and font of the help bar from the editor and window state.
 * HelpGroupUpdate is the entry: it settles a missing map first, then a map without floors, and
 * only then looks at the active tool, handing the longer cases to Legend, Area and
 * PrefabPlacement. Each outcome carries its own row number from 1 to 22, and states that no case
 * recognises share row 0. Nothing is stored between calls, so the caller gets a complete decision
 * from the arguments alone.
 */
#include "help_bar.h"

#include "cp1250.h"
#include "prefab.h"
#include "ui_text.h"

namespace {

// Colours are written as 0xRRGGBB, here and in the placement rows.
constexpr uint32_t Green = 0x008000;
constexpr uint32_t Red = 0xFF0000;

// The everyday look: green, not bold, 10 pt. Text and hint are optional so that a fallback can
// pass std::nullopt and supply neither, while colour and font are still set.
THelpBarLook Normal(int row, std::optional<std::string> text, std::optional<std::string> hint) {
    return {std::move(text), std::move(hint), Green, false, 10, row};
}
// Red, bold 11 pt, for a state that blocks editing. Text and hint are plain strings here, so a
// warning must supply both.
THelpBarLook Warning(int row, std::string text, std::string hint) {
    return {std::move(text), std::move(hint), Red, true, 11, row};
}
// Bold 11 pt like a warning, but the colour comes from the caller, because it tells the placement
// kinds apart. The hint is left unset for all of them. Both text and colour may be std::nullopt
// for a kind that is not recognised.
THelpBarLook Placement(int row, std::optional<std::string> text, std::optional<uint32_t> rgb) {
    return {std::move(text), std::nullopt, rgb, true, 11, row};
}

// Rows 1 to 4, for when no map is open. The thread tool is the exception to the red notice, since
// threads can be created, loaded and edited without a map. The notice is built directly instead of
// through Warning because it uses 12 pt.
THelpBarLook NoMap(const TWindowState& w) {
    if (w.ActiveTool != toolThread)
        return {
            UiTr("HelpBar",
                 "Vytvoření nové mapy = Ctrl+N   Otevření existující mapy, uložené v souboru = "
                 "Ctrl+O\rVíce informací - Najeďte myší nad tuto oblast."),
            UiTr("HelpBar",
                 "Tato oblast jednak neustále zobrazuje stručnou nápovědu k aktuálnímu nástroji,\r"
                 "navíc, pokud nad text umístíte kurzor myši, zobrazí se podrobnější nápověda.\r"
                 "k současnému stavu (žádná mapa, žádná patra) bližší informace k dispozici nejsou "
                 "-\rZvolte \"Soubor - Nová mapa\" nebo \"Soubor - Otevřít mapu\"."),
            Red,
            true,
            12,
            1};
    // Without a map, the sign of ToolParam alone picks the thread row: -1 gives row 2, 0 gives row
    // 3 and 5 gives row 4. The limit of 1000 used when a map is open plays no part here.
    if (w.ToolParam < 0)
        return Normal(2,
                      UiTr("HelpBar",
                           "Momentálně nemáte otevřenu žádnou mapu. Můžete vytvořit nové vlákno,\r"
                           "nebo načíst nějaké existující a upravit je."),
                      "");
    if (w.ToolParam == 0)
        return Normal(3,
                      UiTr("HelpBar",
                           "V oblasti \"Vyplňování vlákna\" zvolte (sadu a) dlaždici a tu poté\r"
                           "vložte na příslušné místo vlákna. Více informací v nápovědě (F1)"),
                      "");
    return Normal(
        4,
        UiTr("HelpBar",
             "L.T.M. = Vložit vybranou dlaždici do vlákna.\rP.T.M. = Odstranit dlaždici z "
             "vlákna. (více...)"),
        UiTr("HelpBar",
             "V oblasti \"Vyplňování vlákna\" zvolte sadu a dlaždici, \rkterou chcete do "
             "příslušné buňky vlákna vložit.\rPoté klikněte na buňku, jejíž \"nápovědový "
             "tvar\" odpovídá \rtéto dlaždici."));
}

// Rows 11 and 12. RepeatLegend is the index of the legend that CTRL + click inserts again; 0 means
// there is none yet, so the CTRL line is left out of the text.
THelpBarLook Legend(const TEditorState& e, const TWindowState& w) {
    if (w.RepeatLegend == 0)
        return Normal(
            11,
            UiTr("HelpBar",
                 "L.T.M. = Vložit novou Legendu/Odstranit legendu \rP.T.M. = Vložit "
                 "existující legendu"),
            UiTr("HelpBar",
                 "Po kliknutí levým tlačítkem se objeví Editor legend, ve kterém vytvoříte "
                 "novou legendu. \rTa bude následně vložena do daného čtverce.\rKliknete-li "
                 "na políčko s legendou, bude Z NĚJ legenda odstraněna \r\rPo kliknutí "
                 "pravým tlačítkem vám program nabídne seznam všech již vytvořených "
                 "legend.\rKliknutím na libovolnou legendu v seznamu ji vložíte do daného "
                 "čtverce."));
    // A remembered index past the table (a hand-edited file) names no text.
    const TLegend* legend = e.CurrentMap.LegendAt(w.RepeatLegend);
    // The legend text is converted to UTF-8 before it replaces %1 in the hint. With a null legend
    // the row is still 12 and the hint simply shows nothing between the arrows.
    const std::string text = legend ? Cp1250ToUtf8(legend->Text) : std::string();
    return Normal(
        12,
        UiTr("HelpBar",
             "L.T.M. = Vložit novou Legendu/Odstranit legendu   P.T.M. = Vložit existující "
             "legendu\rCTRL + Tlačítko myši = Opakovaně vložit stejnou legendu (více...)"),
        UiFormat(UiTr("HelpBar",
                      "Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:\r>> %1 <<"),
                 {text}));
}

// Rows 17 to 22, one for each way the prefab would be inserted at its present size. The colour
// changes with the kind, so the user can see the effect of dragging before releasing the button.
THelpBarLook PrefabPlacement(const TWindowState& w, bool placingDynamic) {
    switch (w.PlaceKind) {
        case pkStatic:
            return Placement(
                17,
                UiTr("HelpBar",
                     "[Vkládání prefabrikátu] - Statické umístění.\rPrefabrikát zaplní "
                     "vyznačenou oblast.    P.T.M. = Zrušení akce."),
                0x008000);
        case pkCorners:
            return Placement(
                18,
                UiTr("HelpBar",
                     "[Vkládání prefabrikátu] - Nyní by byly vloženy pouze rohové "
                     "díly.\rVětší exemplář vytvoříte tažením myši do stran.   P.T.M. = "
                     "Zrušení akce."),
                0x0000FF);
        case pkPartial:
            return Placement(
                19,
                UiTr("HelpBar",
                     "[Vkládání prefabrikátu] - Částečně dynamické vložení.\rVětší "
                     "exemplář vytvoříte tažením myši do stran.   P.T.M. = Zrušení akce."),
                0x00FFFF);
        case pkDynamic:
            return Placement(
                20,
                UiTr("HelpBar",
                     "[Vkládání prefabrikátu] - Dynamická velikost.\rPři vložení budou "
                     "použity všechny části prototypu.   P.T.M. = Zrušení akce."),
                0x00FF00);
        case pkTooSmall:
            return Placement(21,
                             UiTr("HelpBar",
                                  "[Vkládání prefabrikátu] - Nedostatečná velikost (Zvětšete "
                                  "oblast)\rUvolníte-li nyní tlačítko myši, nebude mapa změněna."),
                             0xFF0000);
        // Waiting for the click or drag. The text is put together from two separately translated
        // parts: the first ends in \r, so the second starts after the break. This is the only
        // place where placingDynamic matters; it decides whether dragging is offered or said to be
        // impossible for this prefab.
        case pkWaiting:
            return Placement(
                22,
                UiTr("HelpBar",
                     "[Vkládání prefabrikátu] - Statické vložení: Přesuňte žlutý obrys a "
                     "klikněte.\r") +
                    (placingDynamic
                         ? UiTr("HelpBar",
                                "Dynamické vložení: Stiskněte L.T.M. a táhněte do stran.   "
                                "P.T.M. = Zrušení akce.")
                         : UiTr("HelpBar",
                                "Tento prefabrikát nelze vložit dynamicky.   P.T.M. = "
                                "Zrušení akce.")),
                0x808080);
        default:
            // An unknown kind keeps text and colour; the bar is still bold 11 pt.
            return Placement(0, std::nullopt, std::nullopt);
    }
}

// Rows 13 to 16, then the placement rows. For this tool ToolParam holds the step the user is in,
// not a chosen tile or thread as with the other tools.
THelpBarLook Area(const TWindowState& w, bool placingDynamic) {
    switch (w.ToolParam) {
        case apSelect:
            // Row 13 asks for a first selection; once the hlArea slot is filled, row 14 offers
            // another selection or one of the area tools.
            if (w.HighlightSlots[hlArea].Empty())
                return Normal(
                    13,
                    UiTr("HelpBar",
                         "Pomocí tažení myší se stisknutým levým tlačítkem vyznačte obdélnou "
                         "oblast.\rJe to stejné jako u Povrchů, ovšem nemusíte držet CTRL."),
                    std::nullopt);
            return Normal(
                14,
                UiTr("HelpBar",
                     "Pomocí tažení myší se stisknutým levým tlačítkem můžete vyznačit jinou "
                     "oblast.\rNebo klikněte na některý z nástrojů vlevo."),
                std::nullopt);
        case apPickHotspot:
            return Normal(15,
                          UiTr("HelpBar",
                               "[Extrakce prefabrikátu:] - Klikněte L.T.M. na \rlibovolný čtverec "
                               "UVNITŘ prefabrikátu pro určení [HOTSPOTu] / [Dynamického Sloupce a "
                               "Řádku]."),
                          std::nullopt);
        case apExtractReady:
            return Normal(16,
                          UiTr("HelpBar",
                               "[Extrakce prefabrikátu:] - Jestliže jste spokojeni, klikněte na "
                               "\"Extrahuj prefabrikát\"."),
                          std::nullopt);
        case apPlacePrefab:
            return PrefabPlacement(w, placingDynamic);
        // An unknown step sets neither text nor hint, but still asks for the green 10 pt look.
        default:
            return Normal(0, std::nullopt, std::nullopt);
    }
}

}  // namespace

// The order of the checks is part of the result: with no map open, HasFloors is not looked at, and
// without floors the active tool does not count. The surface, thread, legend and area rows can
// therefore rely on an open map with floors.
THelpBarLook HelpGroupUpdate(const TEditorState& e, const TWindowState& w, bool placingDynamic) {
    if (!e.MapOpen) return NoMap(w);
    if (!e.HasFloors)
        return Warning(5,
                       UiTr("HelpBar",
                            "Vaše mapa neobsahuje žádná patra a nelze ji proto editovat.\rSpusťte "
                            "Správce pater (Ctrl+F)"),
                       UiTr("HelpBar",
                            "Správce pater umožňuje zakládání, přejmenovávání a rovněž posouvání a "
                            "přesouvání\r(vertikální i horizontální) pater ve vaší mapě."));
    switch (w.ActiveTool) {
        case toolNone:
            return Normal(
                6,
                UiTr("HelpBar",
                     "Nemáte vybrán žádný editační nástroj (Povrch / Legenda / Oblasti / "
                     "Vlákna). \rVyberte si nástroj pomocí tlačítek vlevo. ALT + P.T.M. = "
                     "Lokální nabídka pro políčko."),
                std::nullopt);
        case toolSurface:
            // Zero and negative values both mean that no surface is chosen. Painting is then
            // unavailable, but the right button still changes the state of squares, which is why
            // row 7 mentions it.
            if (w.ToolParam <= 0)
                return Normal(
                    7,
                    UiTr("HelpBar",
                         "Zvolili jste editaci povrchu, nyní z nabídky dlaždic zvolte "
                         "požadovaný povrch.\rP.T.M. = změna STAVU políček. +CTRL = v "
                         "oblasti. ALT+P.T.M. = Lok. nabídka pro políčko."),
                    UiTr("HelpBar",
                         "Nemáte-li vybrán žádný \"povrch\" z tabulky vlevo (žádnou "
                         "\"dlaždici\"),\rnemůžete měnit povrch čtverečků v mapě. \rPomocí "
                         "pravého tlačítka myši můžete nicméně stále měnit stav (Neznámé / "
                         "Známé / Spatřené) \rpolíček."));
            return Normal(
                8,
                UiTr("HelpBar",
                     "L.T.M./P.T.M = změna POVRCHU/STAVU políček. +CTRL = v oblasti.\rALT + "
                     "P.T.M. = Lokální nabídka pro políčko."),
                UiTr("HelpBar",
                     "Stiskněte levé tlačítko a táhněte kurzor myši přes políčka, která "
                     "chcete změnit.\rPřidržte k tomu CTRL, aby se změnila políčka v obdélné "
                     "oblasti (bude zvýrazněna).\rObdobně pravým tlačítkem změníte stav "
                     "políček (Neznámé / Známé / Spatřené).\rAlt+Pravé tlačítko zobrazí "
                     "lokální nabídku pro políčko."));
        case toolThread:
            // With a map open, a value below 1000 means that no thread is ready to be laid: 999
            // gives row 9, which asks for one, and 1000 gives row 10, which explains joining and
            // disconnecting.
            if (w.ToolParam < 1000)
                return Normal(9,
                              UiTr("HelpBar",
                                   "Z nabídky vláken vyberte požadované vlákno.\rPro tvorbu/úpravy "
                                   "vlákna zvolte \"Vytvořit nové\" nebo \"Načíst\"."),
                              std::nullopt);
            return Normal(
                10,
                UiTr("HelpBar",
                     "Tažení L.T.M. = Napojovat vlákno.\rTažení P.T.M. = Rozpojovat vlákno."),
                std::nullopt);
        case toolLegend:
            return Legend(e, w);
        case toolArea:
            return Area(w, placingDynamic);
        // A tool without a case here gets row 0 and no text, so a new tool needs its own case to
        // show any help.
        default:
            return Normal(0, std::nullopt, std::nullopt);
    }
}
