#pragma once
// The export form of a legend: the arguments of the pop-up script call a page writes for a
// square with a legend. The legends overview shows the same text.

#include <array>
#include <string>

#include "config.h"
#include "map_model.h"

// Template pieces the export form of a legend is built from (cp1250).
struct TLegendScriptParts {
    std::string FontNormal;                // CFONTNORMAL
    std::string FontHandwritten;           // CFONTHANDWRITTEN
    std::array<std::string, 4> FontSizes;  // CFONTSIZE1 .. CFONTSIZE4, by size code + 1
    std::array<std::string, 4> Colors;     // LegendHtmlColors, by colour class
};
TLegendScriptParts LegendScriptPartsFrom(const TConfig& config);

// The legend text made safe inside a single-quoted script string that itself sits in a
// double-quoted HTML attribute: what would end the string or the attribute, or turn into
// such a character when the attribute is decoded, is escaped; tags such as <b> and character
// references (as "&amp;nbsp;", decoded back to "&nbsp;" for the pop-up) keep working.
std::string EscapeLegendForScript(const std::string& text);

// The text the HTML export writes between "cSquareLegendJS1" and "cSquareLegendJS2" (cp1250).
std::string LegendScriptArgs(const TLegend& legend, const TLegendScriptParts& parts);
inline std::string LegendScriptArgs(const TLegend& legend, const TConfig& config) {
    return LegendScriptArgs(legend, LegendScriptPartsFrom(config));
}
