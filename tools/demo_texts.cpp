/*
 * Builds configuration, help, prefab, thread and web page files in memory and writes each one
 * below a folder given by the caller. The exported functions are independent and keep no shared
 * state, so they can run in any order. Text passes through them as lists of lines: private
 * builders return whole files for the configuration and help, while the prefab and thread writers
 * compose their lines from small tables and tile numbers. Template values take a stricter path,
 * through a length check that throws before the file is written. What ties the parts together is
 * agreement on names: the template refers to the pictures, the script and the style classes by the
 * same names under which they are created here.
 */
#include "demo_texts.h"

#include <QImage>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cp1250.h"
#include "demo_output.h"
#include "demo_paint.h"
#include "demo_tiles.h"
#include "file_io.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

// One template line: key, value in the configuration syntax ("%%" line break, "@@" kept space).
using TEntry = std::pair<std::string, std::string>;

// Turns a template value into the text it stands for, so that its real length can be measured. It
// takes its own copy, because the markers have to stay in the line that goes to the file. For
// example, "@@<b>" becomes " <b>".
std::string Expanded(std::string value) {
    // Each search starts again from the front. The loop still ends, because the inserted CR LF
    // contains no percent sign and so cannot form a new marker. A single percent sign, as in
    // "font-size:160%}", is left alone.
    for (std::size_t at; (at = value.find("%%")) != std::string::npos;)
        value.replace(at, 2, "\r\n");
    // This marker shrinks from two characters to one, while a line break keeps its length of two.
    // A value with kept spaces may therefore be slightly longer in the file than the limit checked
    // in AddEntries.
    for (std::size_t at; (at = value.find("@@")) != std::string::npos;) value.replace(at, 2, " ");
    return value;
}

// Appends one "KEY value" line per entry, in the given order. The check measures the expanded
// value in CP1250, where a letter such as "ř" takes one byte instead of the two it has in UTF-8.
// Exactly 255 bytes pass and 256 throw. When it throws, the entries before the bad one are already
// in the list.
void AddEntries(std::vector<std::string>& lines, const std::vector<TEntry>& entries) {
    for (const auto& [key, value] : entries) {
        // The reader cuts values at 255 characters; a cut template would give a broken page.
        if (Utf8ToCp1250(Expanded(value)).size() > 255)
            throw std::runtime_error("template value too long: " + key);
        // The unexpanded value is stored: a real CR LF here would split the entry over two lines
        // of the file.
        lines.push_back(key + " " + value);
    }
}

// Builds the export template as blocks of comment lines, each followed by the entries it explains.
// Comments go straight into the list and skip the length check; entries must go through
// AddEntries. Many values are fragments of HTML that are valid only when joined in the order the
// comments describe, so a change to one piece usually needs a matching change in its neighbours.
std::vector<std::string> ExportConfig() {
    std::vector<std::string> lines = {
        "# Šablona HTML exportu a barvy legend editoru QAL.",
        "# Program tento soubor jen čte. Řádek s # na začátku je komentář.",
        "# Tvar řádku: KLÍČ hodnota. V hodnotě znamená %% zalomení řádku a @@ mezeru,",
        "# která se neořízne (např. na začátku nebo na konci hodnoty). Hodnota má nejvýše",
        "# 255 znaků.",
        "#",
        "# Barvy legend (šest šestnáctkových číslic RRGGBB, bez #): základní, přátelská,",
        "# varovná a nebezpečná.",
    };
    // The colours are written without a leading "#", as the comment block above them promises to
    // whoever edits the template.
    AddEntries(lines, {{"COLBASIC", "2A2018"},
                       {"COLFRIENDLY", "1E7A28"},
                       {"COLWARNING", "C47A00"},
                       {"COLDANGER", "C01818"}});
    lines.insert(
        lines.end(),
        {
            "#",
            "# Složky obrázků vůči exportované stránce: TILES pro políčka kreslená normálně,",
            "# PENCIL pro políčka kreslená tužkou (obě drží podsložky sad s GIF obrázky, jaké",
            "# vyrábí qalgif), LOGO pro ikonu mapy (MAPA) a prázdné políčko (cSquareEmpty).",
            "# Pro stránky na serveru sem napište cesty k obrázkům na serveru.",
        });
    // The folder names come from the shared constants, and WriteWebPictures saves into the same
    // WebSiteFolder. The icon name is repeated there as a literal, so renaming it means changing
    // both places.
    AddEntries(lines, {{"TILES", WebTilesFolder},
                       {"PENCIL", WebPencilFolder},
                       {"LOGO", WebSiteFolder},
                       {"MAPA", "mapa.gif"}});
    lines.insert(
        lines.end(),
        {
            "#",
            "# Hlavička stránky: cBeforeMap1, cBeforeMapDefVars1, OVERLIB (knihovna bublin",
            "# s legendami), cBeforeMap2, cBeforeMap3; každá hodnota je jeden řádek stránky.",
        });
    // These pieces form one page head. The style element opens in cBeforeMap2 and closes only in
    // cBeforeMap3, which also ends the head and opens the body, so neither works alone. Long
    // content is divided between them because each value has its own 255 byte limit. The pop-up
    // variables are globals that overlib.js reads through window when it first creates its box.
    // The classes nadpis, ikona and velky styled here are used by the floor entries.
    AddEntries(lines,
               {{"cBeforeMap1",
                 "<!DOCTYPE html>%%<html lang=\"cs\">%%<head>%%<meta charset=\"windows-1250\">"},
                {"cBeforeMapDefVars1",
                 "<script>var qalPopupWidth = 260, qalPopupBack = '#FFF8E4', "
                 "qalPopupBorder = '#5A4632';</script>"},
                {"OVERLIB", "<script src=\"overlib.js\"></script>"},
                {"cBeforeMap2",
                 "<title>Mapa z editoru QAL</title>%%<style>%%"
                 "body{background:#F4EEDC;color:#2A2018;font-family:Arial,Helvetica,sans-serif}%%"
                 "table.mapa{margin:4px 0 18px 0;border-collapse:separate}"},
                {"cBeforeMap3",
                 "table.mapa td{padding:0;background:#F4EEDC;font-size:10px;line-height:1}%%"
                 "table.mapa img{display:block;border:0}%%table.mapa a{cursor:help}%%"
                 ".nadpis{margin:14px 0 4px 0}.ikona{vertical-align:middle}"
                 ".velky{font-size:160%}%%</style>%%</head>%%<body>"}});
    lines.insert(lines.end(),
                 {
                     "#",
                     "# Patro: řádek nadpisu (cBeforeFloor1, cBeforeFloor2, LOGO/MAPA a \">\", pak",
                     "# podle nastavení exportu NORMALTITLEBEGIN nebo BIGTITLEBEGIN, název patra a",
                     "# ...END), řádek tabulky (cBeforeFloor4, šířka mřížky, cBeforeFloor5, #barva",
                     "# mřížky, cBeforeFloor6) a na konci cAfterFloor.",
                 });
    // The values stop in the middle of tags so that the program can insert its own text. With a
    // grid width of 1 and the colour 2A2018, pieces 4 to 6 join to
    // style="border-spacing:1px;background:#2A2018">. The grid is thus the table's background
    // showing through the gaps between cells. cBeforeFloor4 first closes the title's div, and
    // cAfterFloor closes the table and the outer div from cBeforeFloor1. The "@@" keeps a space
    // between the icon and the title.
    AddEntries(lines,
               {{"cBeforeFloor1", "<div class=\"patro\">"},
                {"cBeforeFloor2", "<div class=\"nadpis\"><img class=\"ikona\" alt=\"\" src=\""},
                {"NORMALTITLEBEGIN", "@@<b>"},
                {"NORMALTITLEEND", "</b>"},
                {"BIGTITLEBEGIN", "@@<b class=\"velky\">"},
                {"BIGTITLEEND", "</b>"},
                {"cBeforeFloor4", "</div>%%<table class=\"mapa\" style=\"border-spacing:"},
                {"cBeforeFloor5", "px;background:"},
                {"cBeforeFloor6", "\">"},
                {"cAfterFloor", "</table>%%</div>"}});
    lines.insert(
        lines.end(),
        {
            "#",
            "# Řádky a políčka. Obsah políčka začíná vždy znakem \">\" (dokončuje značku",
            "# z cBeforeSquare). Políčko bez legendy: cSquareWOLegendIMG, složka a obrázek,",
            "# rozměry, cSquareWOLegendEND. Políčko s legendou: cSquareLegendJS1, text legendy",
            "# s argumenty volání overlib(), cSquareLegendJS2, obrázek, cSquareLegendJSEnd.",
        });
    // cBeforeSquare leaves its tag open, which is why both kinds of square content begin with ">".
    // cSquareLegendJS1 ends inside a quoted JavaScript string, so the text placed before
    // cSquareLegendJS2 has to close that string and the call; JS2 then closes the onmouseover
    // attribute. Both end pieces begin with a double quote, so an attribute value must still be
    // open in front of them. The onclick handler stops a click on the "#" link from jumping to the
    // top of the page.
    AddEntries(lines, {{"cBeforeRow", "<tr>"},
                       {"cAfterRow", "</tr>"},
                       {"cBeforeSquare", "<td"},
                       {"cAfterSquare", "</td>"},
                       {"cSquareEmpty", "prazdne.gif"},
                       {"cSquareWOLegendIMG", "><img src=\""},
                       {"cSquareWOLegendEND", "\" alt=\"\">"},
                       {"cSquareLegendJS1",
                        "><a href=\"#\" onclick=\"return false;\" onmouseover=\"return overlib('"},
                       {"cSquareLegendJS2", "\" onmouseout=\"return nd();\"><img src=\""},
                       {"cSquareLegendJSEnd", "\" alt=\"\"></a>"}});
    lines.insert(
        lines.end(),
        {
            "#",
            "# Argumenty volání overlib() pro legendu s příznaky: písmo (normální, ručně",
            "# psané) a velikost podle velikosti legendy: 1 normální, 2 menší, 3 hodně velká,",
            "# 4 velká. Každý argument končí čárkou, za ním program píše další.",
        });
    // Each value is a name and value pair for overlib(), which walks its arguments after the text
    // two at a time. Strings use single quotes because the whole call sits inside a double-quoted
    // attribute. The sizes do not rise with their numbers: 1 to 4 give 13, 11, 20 and 16 pixels.
    AddEntries(lines, {{"cFontNormal", "TEXTFONT,'Arial,Helvetica,sans-serif',"},
                       {"cFontHandWritten", "TEXTFONT,'Comic Sans MS,Comic Neue,cursive',"},
                       {"cFontSize1", "TEXTSIZE,'13px',"},
                       {"cFontSize2", "TEXTSIZE,'11px',"},
                       {"cFontSize3", "TEXTSIZE,'20px',"},
                       {"cFontSize4", "TEXTSIZE,'16px',"}});
    lines.push_back("#");
    lines.push_back("# Konec stránky.");
    // Closes the body opened in cBeforeMap3 and the html element opened in cBeforeMap1.
    AddEntries(lines, {{"cAfterMap",
                        "<p><small>Mapu vytvořil editor QAL.</small></p>%%</body>%%</html>"}});
    return lines;
}

// Returns the switch file with every line commented out, so as generated it turns nothing on.
// Explanations start with "# " and switches with "#" directly before the key, so deleting that one
// character leaves the key at the start of its line. Keep this form when adding a switch.
std::vector<std::string> UserConfig() {
    return {
        "# Uživatelská nastavení editoru QAL. Program tento soubor nikdy nepřepisuje,",
        "# takže zde nastavené přepínače vydrží. Řádek s # na začátku je komentář:",
        "# přepínač zapnete tak, že před jeho řádkem smažete znak #.",
        "#",
        "# DEBUGMODE: zobrazí nabídku \"Debug\" s ladicími výpisy (tiles.rep, config.rep ...).",
        "#DEBUGMODE",
        "# DEBUGPASSWORD: heslo správce k zamčeným položkám nabídky Debug, uložené jen jako",
        "# solený otisk. Řádek vypíše příkaz: qalcli debug-password HESLO",
        "#DEBUGPASSWORD sul:otisk",
        "#",
        "# ULMARMODE: režim pro server Ulmar. Nová mapa má jedno patro 30 x 30 políček",
        "# jménem Ulmar, v nabídce Soubor přibude ULMAR a poslední mapa se při startu",
        "# neotevírá.",
        "#ULMARMODE",
        "#",
        "# ULMARGUARD: hlídání map pro Ulmar (v režimu ULMARMODE). Hlídání je zapnuto,",
        "# i když tu řádek chybí; vypne ho jen hodnota OFF psaná velkými písmeny.",
        "#ULMARGUARD OFF",
        "#",
        "# MORVANEMODE: úvodní obrazovka ve vzhledu serveru Morvane (má přednost před",
        "# vzhledem pro Ulmar).",
        "#MORVANEMODE",
        "#",
        "# OCTATHREADS: editor vláken s mřížkou 16 x 16 pro vlákna, která se napojují",
        "# i šikmo (osm směrů); bez přepínače má mřížku 4 x 4 jen pro čtyři strany.",
        "#OCTATHREADS",
    };
}

// The small pop-up library that the OVERLIB line loads. Its call matches the square pieces:
// overlib(text [, TEXTFONT, font] [, TEXTSIZE, size] [, TEXTCOLOR, colour]); nd() hides it.
const char* const PopupScript[] = {
    "// Pop-up legends for map pages exported by QAL.",
    "// overlib(text [, TEXTFONT, font] [, TEXTSIZE, size] [, TEXTCOLOR, colour]) shows the",
    "// text beside the mouse pointer; nd() hides it. Page defaults: qalPopupWidth,",
    "// qalPopupBack, qalPopupBorder (set before this script or anywhere on the page).",
    "var TEXTFONT = 'TEXTFONT', TEXTSIZE = 'TEXTSIZE', TEXTCOLOR = 'TEXTCOLOR';",
    "var qalPopup = null, qalMouseX = 0, qalMouseY = 0;",
    "",
    "function qalPopupBox() {",
    "  if (!qalPopup) {",
    "    qalPopup = document.createElement('div');",
    "    var s = qalPopup.style;",
    "    s.position = 'absolute'; s.visibility = 'hidden'; s.zIndex = '1000';",
    "    s.padding = '4px 7px'; s.pointerEvents = 'none';",
    "    s.maxWidth = (window.qalPopupWidth || 260) + 'px';",
    "    s.background = window.qalPopupBack || '#FFF8E4';",
    "    s.border = '2px solid ' + (window.qalPopupBorder || '#5A4632');",
    "    s.boxShadow = '3px 3px 5px rgba(0, 0, 0, 0.35)';",
    "    document.body.appendChild(qalPopup);",
    "  }",
    "  return qalPopup;",
    "}",
    "",
    "function qalPopupPlace() {",
    "  var box = qalPopupBox();",
    "  var x = qalMouseX + 14, y = qalMouseY + 14;",
    "  var right = window.pageXOffset + document.documentElement.clientWidth;",
    "  var bottom = window.pageYOffset + document.documentElement.clientHeight;",
    "  if (x + box.offsetWidth > right) x = Math.max(0, qalMouseX - box.offsetWidth - 8);",
    "  if (y + box.offsetHeight > bottom) y = Math.max(0, qalMouseY - box.offsetHeight - 8);",
    "  box.style.left = x + 'px'; box.style.top = y + 'px';",
    "}",
    "",
    "document.addEventListener('mousemove', function (e) {",
    "  qalMouseX = e.pageX; qalMouseY = e.pageY;",
    "  if (qalPopup && qalPopup.style.visibility === 'visible') qalPopupPlace();",
    "});",
    "",
    "function overlib(text) {",
    "  var font = 'Arial, Helvetica, sans-serif', size = '13px', colour = '#2A2018';",
    "  for (var i = 1; i + 1 < arguments.length; i += 2) {",
    "    var value = arguments[i + 1];",
    "    if (arguments[i] === TEXTFONT) font = value;",
    "    else if (arguments[i] === TEXTCOLOR) colour = value;",
    "    else if (arguments[i] === TEXTSIZE)",
    "      // Plain numbers are the old HTML font sizes 1 to 7.",
    "      size = /^[1-7]$/.test(String(value))",
    "          ? [10, 13, 16, 18, 24, 32, 48][Number(value) - 1] + 'px' : value;",
    "  }",
    "  var box = qalPopupBox();",
    "  box.style.fontFamily = font; box.style.fontSize = size; box.style.color = colour;",
    "  box.innerHTML = text;",
    "  qalPopupPlace();",
    "  box.style.visibility = 'visible';",
    "  return true;",
    "}",
    "",
    "function nd() {",
    "  if (qalPopup) qalPopup.style.visibility = 'hidden';",
    "  return true;",
    "}",
};

// The map icon of the floor titles: a small rolled parchment with a red route.
QImage MapIcon() {
    // The icon is smaller than a tile. A new QImage has uninitialised pixels, so the fill has to
    // cover all 20 x 20 of them.
    QImage img(20, 20, QImage::Format_RGB32);
    // The tests run from the outside in, and the first match wins. The margin colour 244, 238, 220
    // is the #F4EEDC of the page background in cBeforeMap2, which lets the icon blend in; change
    // them together. The route consists of the diagonals where x + y is 14, 21 or 28, for instance
    // from (5, 9) to (10, 4). For the parchment, the factor runs from 0.95 to just under 1.05, and
    // since Shade works in steps of 1/16 this yields only a few tones. The fixed seed gives the
    // same icon on every run.
    FillAll(img, [](int x, int y) {
        if (x < 2 || x > 17 || y < 3 || y > 16) return qRgb(244, 238, 220);  // page colour
        if (x == 2 || x == 17 || y == 3 || y == 16) return qRgb(92, 70, 46);
        if ((x + y) % 7 == 0 && x > 4 && x < 15) return qRgb(190, 40, 36);
        return Shade(QColor(226, 204, 156), 0.95 + 0.1 * Rand01(5, x, y));
    });
    return img;
}

// An unknown square on the page: dark, with a faint diagonal hatch.
QImage EmptySquare() {
    QImage img(TileSide, TileSide, QImage::Format_RGB32);
    // The hatch repeats every 8 pixels and the tile side of 40 is a multiple of 8, so the lines
    // continue unbroken from one empty square to the next when no grid separates them.
    FillAll(img,
            [](int x, int y) { return (x + y) % 8 == 0 ? qRgb(58, 54, 50) : qRgb(40, 37, 34); });
    return img;
}

// One help file: Index supplies the number in its file name, and Lines holds its text with the
// title first. The position in the list does not matter, but two topics with the same Index would
// go to the same path.
struct THelpTopic {
    int Index;
    std::vector<std::string> Lines;
};

// Returns the topics with their lines already wrapped by hand; an empty string is a blank line.
// Some texts repeat facts that are set in code, such as the tile ranges 100 to 115 and 220 to 235
// and the mask order in topic 6. They do not follow changes to WallFirst, RoadFirst or
// BasicMaskIndex and must be updated by hand.
std::vector<THelpTopic> HelpTopics() {
    return {
        {0,
         {"ZRYCHLENÍ PROGRAMU", "",
          "Při startu program načte všechny sady dlaždic ze složky Tiles a ke každé",
          "dlaždici připraví \"kresbu tužkou\". Kresby se ukládají do složky PencilDrawing",
          "a znovu se počítají jen tehdy, když je obrázek dlaždice novější. První start",
          "po přidání velké sady je proto pomalejší, další starty jsou rychlé.", "",
          "- Složku PencilDrawing nemažte, jinak se kresby budou počítat znovu.",
          "- Sady, které nepoužíváte, přesuňte z Tiles jinam; načítají se všechny.",
          "- Obrázky dlaždic mějte rovnou 40 x 40 bodů, program je nemusí zmenšovat.",
          "- U velkých map zvolte menší políčka (Zobrazení - Velikost polí, Ctrl+1 až",
          "  Ctrl+4); překreslení je pak rychlejší.",
          "- Vypnutá kresba tužkou (Zobrazení - Kresli tužkou) kreslí o něco rychleji."}},
        {1,
         {"PREFABRIKÁTY", "",
          "Prefabrikát je uložený kus mapy (místnost, věž, most...), který můžete",
          "vkládat znovu a znovu. Prefabrikáty leží ve složce Prefabs.", "",
          "Vytvoření: nástrojem Oblasti vyznačte tažením obdélník, zvolte extrakci",
          "prefabrikátu a klikněte na čtverec UVNITŘ oblasti. Ten určí HOTSPOT, tedy",
          "dynamický sloupec a řádek, které se při roztahování opakují. Jste-li",
          "spokojeni, klikněte na \"Extrahuj prefabrikát\" a zadejte jméno.", "",
          "Vkládání: vyberte prefabrikát v seznamu. Kliknutím jej vložíte staticky",
          "(v původní velikosti), tažením se stisknutým levým tlačítkem jej roztáhnete",
          "do stran. Barva nápovědy dole ukazuje, jak by se vložil. Pravé tlačítko",
          "akci zruší."}},
        {2,
         {"KOPÍROVÁNÍ OBLASTÍ", "",
          "1. Zvolte nástroj Oblasti a tažením levým tlačítkem vyznačte obdélník.",
          "2. Ctrl+C oblast zkopíruje (stejně jako \"Kopírovat vybrané řady\" nebo",
          "   \"Kopírovat vybrané sloupce\" v nabídce záhlaví řádků a sloupců).",
          "3. Ctrl+V zkopírovanou oblast vloží: přesuňte žlutý obrys a klikněte.",
          "   Pravé tlačítko vkládání zruší.", "",
          "Kopie se vkládá jako prefabrikát, lze ji tedy vložit i do jiného patra.",
          "Vložení jde vzít zpět (Ctrl+Z)."}},
        {3,
         {"EXPORT PRO MORVANE", "", "Export - Do HTML (Morvane) uloží mapu jako webovou stránku:",
          "- Celá mapa: všechna patra,", "- Pouze tuto oblast: vyznačená oblast aktuálního patra,",
          "- Pouze viditelné části: jen to, co hrdinové znají (s okrajem 1 políčka).",
          "V dialogu Parametry zvolíte velikost políček, šířku a barvu mřížky, názvy",
          "pater a souřadnice.", "",
          "Vzhled stránky určuje šablona export.cfg ve složce programu. Stránka",
          "uložená do složky Export najde GIF obrázky dlaždic v Export\\Dlazdice",
          "a kresby tužkou v Export\\Tuzka; pro dodané sady tam už jsou. Nové sady",
          "převeďte programem qalgif (kresby tužkou berte ze složky PencilDrawing).",
          "Bubliny s legendami obstarává skript overlib.js ve složce Export.", "",
          "Políčka, která hrdinové nevidí (Skryté), se na stránce kreslí jako prázdná",
          "podle filtru exportu."}},
        {4,
         {"EXPORT DO GRAFIKY", "",
          "Export - Do obrázku uloží patro, oblast nebo viditelné části jako obrázek.",
          "Typ určuje přípona souboru: .bmp, .jpg (kvalita 50 až 100) nebo .gif",
          "(nejvýše 256 barev; pro mapy s mnoha barvami zvolte raději JPEG).", "",
          "V Parametrech lze zapnout vypisování legend přímo do obrázku, zvolit směr,",
          "ve kterém se text píše, délku textu a písmo pro normální a ručně psané",
          "legendy. \"Pouze text (bez příznaků)\" vypíše legendy bez tučného písma,",
          "kurzívy a barev."}},
        {5,
         {"TIPY A TRIKY", "", "- Levé tlačítko mění povrch, pravé stav políčka (Skryté / Tužka /",
          "  Normální). S CTRL se mění celá obdélná oblast.",
          "- ALT + pravé tlačítko otevře nabídku políčka (např. Probublej nahoru /",
          "  dolů: přenese políčko do patra nad nebo pod, podle posunu pater).",
          "- Posun patra (Správce pater, Ctrl+F) říká, kde leží jeho levý horní roh",
          "  vůči ostatním patrům. Schody tak mohou ležet přesně nad sebou.",
          "- Kliknutí na otazník v rohu mřížky ukáže obrázkovou nápovědu.",
          "- Nastavení - Expert vypne vysvětlující dotazy.",
          "- Ctrl+Z vrací poslední změny povrchu, stavu i legend.",
          "- Vyzkoušejte mapu Maps\\demo.arm: dvě patra hradu Dračí skála."}},
        {6,
         {"PRÁCE S VLÁKNY", "",
          "Vlákno je rodina dlaždic, které spolu tvoří souvislý tah: zeď, cestu,",
          "řeku. Každá dlaždice vlákna patří k jedné kombinaci směrů, kterými tah",
          "z políčka vychází (maska napojení).", "",
          "Kreslení: na kartě Vlákna vyberte vlákno a táhněte levým tlačítkem přes",
          "hranice políček. Kde myš přejde okraj políčka, tam se vlákno napojí;",
          "pravé tlačítko napojení ruší. Střed políčka nic nemění.", "",
          "Vlastní vlákno: \"Vytvořit nové\", pak vyberte sadu a dlaždici a klikněte",
          "na buňku mřížky, jejíž nápovědný tvar dlaždici odpovídá. Přepínač",
          "OCTATHREADS v user.cfg zapne mřížku 16 x 16 i pro šikmé směry.", "",
          "Dodaná vlákna \"Hradní zeď\" (dlaždice 100 až 115, sada Hrad a podzemí)",
          "a \"Polní cesta\" (220 až 235, sada Venkov) leží ve složce Threads.",
          "V obou rodinách jde dlaždice po sobě v pořadí masek 0, 2, 8, 10, 16, 18,",
          "24, 26, 64, 66, 72, 74, 80, 82, 88, 90."}},
    };
}

}  // namespace

// Composes the prefab files line by line from a table laid out as the map looks, with rows from
// north to south.
void WritePrefabFiles(const fs::path& prefabsFolder) {
    // The WallTile arguments are sums of direction bits: 2 south, 8 east, 16 west and 64 north.
    // The top left corner is therefore 10, south plus east, and a horizontal wall is 24. Hotspots
    // count from zero. In the first room, column 1 and row 1 are plain wall and floor, so
    // stretching repeats those and leaves tile 40 in column 2 of the bottom wall single.
    const struct {
        const char* File;
        const char* Name;
        std::vector<std::vector<int>> Rows;  // -1 leaves the square as it is
        int HotspotX, HotspotY;
    } prefabs[] = {
        // The hotspot's column and row are the ones repeated when the room is stretched.
        {"Mistnost.apf",
         "Místnost se dveřmi",
         {{WallTile(10), WallTile(24), WallTile(24), WallTile(24), WallTile(18)},
          {WallTile(66), 1, 1, 1, WallTile(66)},
          {WallTile(66), 1, 1, 1, WallTile(66)},
          {WallTile(66), 1, 1, 1, WallTile(66)},
          {WallTile(72), WallTile(24), 40, WallTile(24), WallTile(80)}},
         1,
         1},
        {"Jezirko.apf",
         "Jezírko",
         {{-1, 23, 23, -1}, {23, 22, 22, 23}, {23, 22, 22, 23}, {-1, 23, 23, -1}},
         1,
         1},
    };
    for (const auto& prefab : prefabs) {
        std::vector<std::string> lines = {
            "# Lines beginning with # are comments.",
            "# Toto je soubor s prefabrikátem pro Morvane Map Editor.",
            "# Měl by být umístěn v MorvaneMapEditor\\Prefabs\\",
            "MORVANEPREFAB",
            std::string("PREFABNAME ") + prefab.Name,
            "PREFABAUTHOR QAL",
            "# Dlaždice tvořící prefabrikát:",
            "TILES "};
        // No width or height is written, so the shape of the prefab lies only in these number
        // lines between TILES and the hotspot. Keep all rows of a prefab equally long.
        for (const auto& row : prefab.Rows) {
            std::string line;
            // The padding lines the columns up for a human reader, and the added space separates
            // the numbers even when one fills its whole field. The value -1 is written like any
            // other.
            for (int value : row) line += PadNumber(value, 5, ' ') + " ";
            lines.push_back(line);
        }
        lines.push_back("# Hotspot:");
        // The column comes before the row. Both are 1 in the present prefabs, so a swap would not
        // show in their output.
        lines.push_back("HOTSPOT " + std::to_string(prefab.HotspotX) + " " +
                        std::to_string(prefab.HotspotY));
        lines.push_back("# Konec souboru. End of file.");
        WriteTextFile(prefabsFolder / prefab.File, lines);
    }
}

// Writes one file per thread, with a line for each of the 16 combinations of the four straight
// directions. Each line pairs a key naming the directions with the number of the tile that draws
// them.
void WriteThreadFiles(const fs::path& threadsFolder) {
    // The order in which the thread editor saves its 4 x 4 grid, row by row.
    const int editorOrder[16] = {0, 8, 26, 18, 2, 10, 90, 82, 66, 74, 80, 64, 72, 88, 24, 16};
    // Spells a mask as the direction names joined by underscores, starting with one. Mask 26 is 16
    // + 8 + 2 and gives "_W_E_S_", mask 90 gives "_N_W_E_S_", and mask 0 gives just "_".
    auto keyText = [](int mask) {
        // The position in this array is the bit number, so the entries must not be reordered. The
        // diagonal names complete the eight bits but are not reached by the masks in editorOrder,
        // which use only bits 1, 3, 4 and 6.
        static const char* names[8] = {"SE_", "S_", "SW_", "E_", "W_", "NE_", "N_", "NW_"};
        std::string key = "_";
        // Going from the highest bit down fixes the order of names within a key, from NW to SE.
        // Counting upwards would spell the same mask differently, for example "_S_E_" instead of
        // "_E_S_" for mask 10.
        for (int bit = 7; bit >= 0; --bit)
            if (mask & (1 << bit)) key += names[bit];
        return key;
    };
    // First is the number at which the thread's 16 tiles begin; the index of a mask within the
    // family is added to it.
    const struct {
        const char* File;
        const char* Name;
        int First;
    } threads[] = {{"Zed.atf", "Hradní zeď", WallFirst}, {"Cesta.atf", "Polní cesta", RoadFirst}};
    for (const auto& thread : threads) {
        std::vector<std::string> lines = {
            "# Lines beginning with # are comments.",
            "# Toto je soubor s definicí vlákna pro Morvane Map Editor.", "MORVANETHREAD",
            std::string("THREADNAME ") + thread.Name};
        // Two orders meet here: editorOrder decides only where a line stands, while BasicMaskIndex
        // decides which tile it names. By the mask order given in help topic 6, the second line,
        // mask 8, has index 2, so the wall thread gets "_E_ 102". Rearranging editorOrder moves
        // lines but never changes a pairing.
        for (int mask : editorOrder)
            lines.push_back(keyText(mask) + " " +
                            std::to_string(thread.First + BasicMaskIndex(mask)));
        lines.push_back("# End of thread definition.");
        WriteTextFile(threadsFolder / thread.File, lines);
    }
}

// Writes the files that an exported page loads besides the tile pictures. Their names have to
// match the template: mapa.gif is the MAPA entry, prazdne.gif is cSquareEmpty, and the folder of
// both is LOGO.
void WriteWebPictures(const fs::path& exportFolder) {
    WriteGif(exportFolder / WebSiteFolder / "mapa.gif", MapIcon());
    WriteGif(exportFolder / WebSiteFolder / "prazdne.gif", EmptySquare());
    // Joins the script with a CR LF after every line, the last one included, and hands it over in
    // a single write. The script is pure ASCII, so it reads the same under the windows-1250
    // charset the page declares. It goes directly into the export folder because the OVERLIB entry
    // names it without a path.
    std::string script;
    for (const char* line : PopupScript) script += std::string(line) + "\r\n";
    WriteFileAtomically(exportFolder / "overlib.js", script);
}

// Each list is complete before its file is written. If a template value is too long, ExportConfig
// throws first, and neither export.cfg nor user.cfg is written by this call.
void WriteConfigFiles(const fs::path& root) {
    WriteTextFile(root / "export.cfg", ExportConfig());
    WriteTextFile(root / "user.cfg", UserConfig());
}

// Names each file after its topic's Index, so the present topics give help0.txt to help6.txt.
void WriteHelpFiles(const fs::path& helpFolder) {
    for (const THelpTopic& topic : HelpTopics())
        WriteTextFile(helpFolder / ("help" + std::to_string(topic.Index) + ".txt"), topic.Lines);
}

}  // namespace demo
