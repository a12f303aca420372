#pragma once
// The values of the export parameters dialog without its widgets: what each control holds,
// their defaults, the initial values from the configuration and what the export commands
// collect from them.

#include <QRgb>
#include <array>
#include <cstdint>
#include <string>

#include "config.h"
#include "floor_picture.h"
#include "user_dialogs.h"

// The 16 standard colours of the grid colour palette, 8 columns by 2 rows, as 0x00BBGGRR.
extern const std::array<uint32_t, 16> kGridPalette;
// The palette entry of exactly this colour, -1 when there is none.
int GridPaletteIndexOf(uint32_t bgr);

struct TExportParams {
    int GridWidth = 2;
    int GridMinimum = 1;      // every export command lowers it to 0
    int StatusItem = 3;       // StatusFilter by item
    int SizeItem = 3;         // square size (item + 1) * 10
    int PaletteIndex = 0;     // -1: no entry selected
    uint32_t OtherColor = 0;  // "Jiná...": the picture grid colour, 0x00BBGGRR
    bool FloorNames = true;
    bool BiggerFloorName = true;
    bool Coordinates = true;
    bool RelativeCoordinates = true;
    bool WriteLegends = true;
    bool SimpleLegends = true;
    std::string LegendLengthText = "10";
    int DirectionItem = 8;
    TFontChoice NormalFont{"Arial", 11, 238};
    TFontChoice HandwrittenFont{"Times New Roman", 12, 238};
    int JpegQuality = 75;
};

// Choosing a palette entry also sets the picture colour; a colour from "Jiná..." selects the
// entry of exactly that colour, or none.
void ChoosePaletteEntry(TExportParams& params, int index);
void ChooseOtherColor(TExportParams& params, uint32_t bgr);

// The legend length field when it is left: a text that is no number 0..128 becomes "10".
std::string LegendLengthOnLeave(const std::string& text);

// Initial values from the configuration (read by ReadSavedSettings), and back for saving.
void ApplySavedSettings(TExportParams& params, const TSavedSettings& settings);
void StoreSavedSettings(const TExportParams& params, TSavedSettings& settings);

// What the commands collect.
int TitleKindOf(const TExportParams& params);
int CoordModeOf(const TExportParams& params);
int LegendModeOf(const TExportParams& params);
// The legend length when legends are on: not a number 0, above 128 or negative 128; 0 when off.
int LegendLengthOf(const TExportParams& params);
// The HTML grid colour as 0xRRGGBB: the palette's entry; the "Jiná..." colour when no entry is
// selected.
uint32_t HtmlGridColorOf(const TExportParams& params);
// The picture parameters (fonts included).
TImageParams ImageParamsOf(const TExportParams& params);
