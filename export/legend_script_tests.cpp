/*
 * Checks the exact strings LegendScriptArgs produces, through both overloads. Two tests use the
 * fixed template pieces of Parts(), so their expected output depends only on the legend's text and
 * flags; the other fills a TConfig and shows that the pieces reach the result from there. The
 * escaping cases run once without flags and once in bold.
 */
#include <gtest/gtest.h>

#include "legend_script.h"

namespace {

// The pieces all differ, so a wrong font, size or colour index shows up in the compared string.
TLegendScriptParts Parts() {
    TLegendScriptParts p;
    p.FontNormal = "FONT,'Arial'";
    p.FontHandwritten = "FONT,'Comic'";
    p.FontSizes = {"SIZE,1", "SIZE,2", "SIZE,3", "SIZE,4"};
    p.Colors = {"'#000000'", "'#00FF00'", "'#FFFF00'", "'#FF0000'"};
    return p;
}

TEST(LegendScriptArgs, Table) {
    struct Case {
        TLegend legend;
        const char* args;
    };
    const Case cases[] = {
        {{"Dveře", 0}, "Dveře');"},
        {{"A", lcFriendly << 6}, "A', FONT,'Arial' SIZE,1 TEXTCOLOR,'#00FF00');"},
        {{"A", lfBold}, "<b>A</b>', FONT,'Arial' SIZE,1 TEXTCOLOR,'#000000');"},
        // Underline outermost, bold innermost.
        {{"A", lfBold | lfItalic | lfUnderline},
         "<u><i><b>A</b></i></u>', FONT,'Arial' SIZE,1 TEXTCOLOR,'#000000');"},
        {{"x<y", static_cast<uint8_t>(lfHandwritten | (lsVeryLarge << 4) | (lcDanger << 6))},
         "x<y', FONT,'Comic' SIZE,3 TEXTCOLOR,'#FF0000');"},
        {{"A", static_cast<uint8_t>(lsLarge << 4)},
         "A', FONT,'Arial' SIZE,4 TEXTCOLOR,'#000000');"},
        {{"A", static_cast<uint8_t>(lsSmaller << 4)},
         "A', FONT,'Arial' SIZE,2 TEXTCOLOR,'#000000');"},
    };
    const TLegendScriptParts parts = Parts();
    for (const Case& c : cases) EXPECT_EQ(LegendScriptArgs(c.legend, parts), c.args);
}

TEST(LegendScriptArgs, ReadsTheConfiguration) {
    TConfig config;
    config.ConfigAdd("CFONTNORMAL", "N");
    config.ConfigAdd("CFONTHANDWRITTEN", "H");
    config.ConfigAdd("CFONTSIZE1", "s1");
    config.ConfigAdd("CFONTSIZE4", "s4");
    config.ConfigAdd("COLFRIENDLY", "00FF00");
    // Has to follow the colour entry and precede the first call, since LegendScriptPartsFrom only
    // copies the built colours.
    config.BuildLegendHtmlColors();
    EXPECT_EQ(LegendScriptArgs({"t", lcFriendly << 6}, config), "t', N s1 TEXTCOLOR,'#00FF00');");
    // The shift binds tighter than the bitwise or, so only the size code is moved up to bit 4.
    // Colour class 0 was given no entry above and is expected as '#808080'.
    EXPECT_EQ(LegendScriptArgs({"t", static_cast<uint8_t>(lfHandwritten | lsLarge << 4)}, config),
              "t', H s4 TEXTCOLOR,'#808080');");
}

// What would leave the script string or the attribute is escaped; markup stays markup.
TEST(LegendScriptArgs, EscapesWhatWouldLeaveTheScriptString) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"<b>Dveře</b> &lt;", "<b>Dveře</b> &amp;lt;"},
        {"it's", "it\\x27s"},
        {"a\\b", "a\\\\b"},
        {"x\r\ny", "x\\r\\ny"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"&#39;);alert(1);//", "&amp;#39;);alert(1);//"},
    };
    for (const Case& c : cases) {
        // Flags 0 takes the early return and lfBold the full path, so both exits are shown to
        // escape alike.
        EXPECT_EQ(LegendScriptArgs({c.text, 0}, Parts()), std::string(c.escaped) + "');") << c.text;
        EXPECT_EQ(
            LegendScriptArgs({c.text, lfBold}, Parts()),
            std::string("<b>") + c.escaped + "</b>', FONT,'Arial' SIZE,1 TEXTCOLOR,'#000000');");
    }
}

}  // namespace
