/*
 * Turns a legend's text and flag byte into the tail of a script call, with font, size and colour
 * pieces taken from the configuration. The text is escaped first, then wrapped in style tags, and
 * only then closed with the quote and bracket, so that those closing characters stay unescaped.
 * What precedes the result on the page has to open the call and its first quote.
 */
#include "legend_script.h"

TLegendScriptParts LegendScriptPartsFrom(const TConfig& config) {
    TLegendScriptParts parts;
    parts.FontNormal = config.ConfigValue("CFONTNORMAL");
    parts.FontHandwritten = config.ConfigValue("CFONTHANDWRITTEN");
    for (int i = 0; i < 4; ++i)
        parts.FontSizes[i] = config.ConfigValue("CFONTSIZE" + std::to_string(i + 1));
    // Copied as it stands, so the configuration's colours must have been built before this call.
    parts.Colors = config.LegendHtmlColors;
    return parts;
}

std::string EscapeLegendForScript(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\'':
                out += "\\x27";
                break;  // "\'" would do too; this also survives a "..."
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '"':
                out += "&quot;";
                break;  // the attribute's own quote
            case '&':
                out += "&amp;";
                break;  // "&#39;" would reach the script as a quote
            default:
                out += c;
        }
    }
    return out;
}

std::string LegendScriptArgs(const TLegend& legend, const TLegendScriptParts& parts) {
    const uint8_t flags = legend.Flags;
    std::string t = EscapeLegendForScript(legend.Text);
    // With no flag bit set the call ends after the text, without font, size or colour; colour
    // class 0 is therefore looked up only when some other bit is set.
    if (flags == 0) return t + "');";
    if (flags & lfBold) t = "<b>" + t + "</b>";
    if (flags & lfItalic) t = "<i>" + t + "</i>";
    if (flags & lfUnderline) t = "<u>" + t + "</u>";
    const std::string& font = (flags & lfHandwritten) ? parts.FontHandwritten : parts.FontNormal;
    return t + "', " + font + " " + parts.FontSizes[LegendSize(flags)] + " " + "TEXTCOLOR," +
           parts.Colors[LegendColor(flags)] + ");";
}
