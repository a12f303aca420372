/*
 * Keeps the values of the parameters dialog consistent and translates them into what the writers
 * take. Values come in from the saved settings or the user's choices, and the conversions at the
 * end derive modes, lengths and colours without changing them. The grid colour lives in two
 * fields, PaletteIndex and OtherColor, which have to be set together.
 */
#include "export_params.h"

#include "colors.h"
#include "text_helpers.h"

const std::array<uint32_t, 16> kGridPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The top byte is ignored, so 0xFF0000FF finds 0x0000FF at index 9.
int GridPaletteIndexOf(uint32_t bgr) {
    for (std::size_t i = 0; i < kGridPalette.size(); ++i)
        if (kGridPalette[i] == (bgr & 0xFFFFFF)) return static_cast<int>(i);
    return -1;
}

void ChoosePaletteEntry(TExportParams& params, int index) {
    // An index of -1, no selection, must leave the colour as it is.
    if (index < 0 || index >= 16) return;
    params.PaletteIndex = index;
    // Pictures read OtherColor alone; without this line they would keep the previous grid colour.
    params.OtherColor = kGridPalette[static_cast<std::size_t>(index)];
}

void ChooseOtherColor(TExportParams& params, uint32_t bgr) {
    params.OtherColor = bgr & 0xFFFFFF;
    params.PaletteIndex = GridPaletteIndexOf(bgr);
}

std::string LegendLengthOnLeave(const std::string& text) {
    const auto n = ParseInt(text);
    // The text itself comes back, not the parsed number: "128" stays, "129" becomes "10".
    return n && *n >= 0 && *n <= 128 ? text : "10";
}

void ApplySavedSettings(TExportParams& p, const TSavedSettings& s) {
    p.GridWidth = s.GridWidth;
    // The settings hold no palette index, so it is derived from the colour here.
    ChooseOtherColor(p, s.GridColor);
    p.WriteLegends = s.WriteLegends;
    p.SimpleLegends = s.SimpleLegends;
    p.DirectionItem = s.LegendOffset;
    p.LegendLengthText = s.LegendLengthText;
    p.FloorNames = s.FloorNames;
    p.BiggerFloorName = s.BiggerFloorName;
    p.NormalFont = s.FontNormal;
    p.HandwrittenFont = s.FontHandwritten;
}

void StoreSavedSettings(const TExportParams& p, TSavedSettings& s) {
    s.GridWidth = p.GridWidth;
    s.GridColor = p.OtherColor;
    s.WriteLegends = p.WriteLegends;
    s.SimpleLegends = p.SimpleLegends;
    s.LegendOffset = p.DirectionItem;
    s.LegendLengthText = p.LegendLengthText;
    s.FloorNames = p.FloorNames;
    s.BiggerFloorName = p.BiggerFloorName;
    s.FontNormal = p.NormalFont;
    s.FontHandwritten = p.HandwrittenFont;
}

int TitleKindOf(const TExportParams& p) {
    return !p.FloorNames ? 0 : p.BiggerFloorName ? 2 : 1;
}

int CoordModeOf(const TExportParams& p) {
    return !p.Coordinates ? 0 : p.RelativeCoordinates ? 2 : 1;
}

int LegendModeOf(const TExportParams& p) {
    return !p.WriteLegends ? 0 : p.SimpleLegends ? 1 : 2;
}

int LegendLengthOf(const TExportParams& p) {
    if (!p.WriteLegends) return 0;
    const auto n = ParseInt(p.LegendLengthText);
    // A length of 0 makes LegendOfSquare refuse every square, as if legends were off.
    if (!n) return 0;
    return *n < 0 || *n > 128 ? 128 : *n;
}

uint32_t HtmlGridColorOf(const TExportParams& p) {
    const uint32_t bgr = p.PaletteIndex >= 0 && p.PaletteIndex < 16
                             ? kGridPalette[static_cast<std::size_t>(p.PaletteIndex)]
                             : p.OtherColor;
    // Entry 9, 0x0000FF, comes out as 0xFF0000.
    return static_cast<uint32_t>(ColorToHtml(static_cast<int32_t>(bgr))) & 0xFFFFFF;
}

TImageParams ImageParamsOf(const TExportParams& p) {
    TImageParams ip;
    ip.SquareSize = (p.SizeItem + 1) * 10;
    ip.GridWidth = p.GridWidth;
    // QRgb has red above blue, the reverse of OtherColor, and needs the alpha byte set to be
    // opaque.
    ip.GridColor = 0xFF000000 | SwapRedBlue(p.OtherColor);
    ip.TitleKind = TitleKindOf(p);
    ip.Filter = static_cast<StatusFilter>(p.StatusItem);
    ip.LegendMode = LegendModeOf(p);
    ip.LegendLength = LegendLengthOf(p);
    LegendDirectionOfItem(p.DirectionItem, ip.LegendHorizontal, ip.LegendVertical);
    ip.NormalFont = {p.NormalFont.Name, p.NormalFont.Size};
    ip.HandwrittenFont = {p.HandwrittenFont.Name, p.HandwrittenFont.Size};
    return ip;
}
