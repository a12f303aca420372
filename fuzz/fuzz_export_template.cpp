// libFuzzer target for the export template: any bytes as "export.cfg", read at start-up as the
// editor reads it, then a small map written as HTML pages with every title, coordinate and
// square size choice and the pop-up arguments of its legends. Nothing may crash or hang, a page
// is the same when written twice, and it stays within what its fragments can add up to.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "config.h"
#include "fuzz_files.h"
#include "html_export.h"
#include "legend_script.h"

namespace fs = std::filesystem;

namespace {
// Two floors of 3 x 2 squares: catalogued, uncatalogued, hidden and pencil tiles, legends of
// each colour class.
TMorvaneMap SmallMap() {
    TMorvaneMap map;
    map.Legends = {
        {}, {"it's <b>one</b>", 0}, {"\"two\" & 2", lcFriendly << 6}, {"t\xF8i\r\nlines", 3 << 6}};
    for (int f = 0; f < 2; ++f) {
        TFloor floor;
        floor.Name = f == 0 ? "Sklep" : "P\xF8\xEDzem\xED";
        floor.Squares = {{{1, ssNormal, 0}, {2, ssHidden, 1}},
                         {{2, ssPencil, 2}, {9, ssNormal, 0}},
                         {{0, ssNormal, 3}, {1, ssMixed, 0}}};
        map.Floors.push_back(floor);
    }
    return map;
}

TTileCatalogue SmallCatalogue() {
    TTileCatalogue catalogue;
    catalogue.KnownTiles.resize(4);
    for (int n : {1, 2}) {
        catalogue.KnownTiles[n] = std::make_unique<TTileInfo>();
        catalogue.KnownTiles[n]->WebName = n == 1 ? "Set/a.gif" : "Set\\b.gif";
    }
    return catalogue;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path home = [] {
        const fs::path path = FuzzTempPath("export_template");
        fs::create_directories(path);
        return path;
    }();
    static const TMorvaneMap map = SmallMap();
    static const TTileCatalogue catalogue = SmallCatalogue();
    WriteFuzzFile(home / ExportConfigFileName, data, size);
    TConfig config;
    LoadStartupConfig(config, home, {});
    if (config.ConfigEntries.size() > MaxConfigFileEntries) __builtin_trap();

    const TLegendScriptParts parts = LegendScriptPartsFrom(config);
    for (const TLegend& legend : map.Legends) (void)LegendScriptArgs(legend, parts);

    // Every fragment is at most 255 bytes, a square uses a few of them.
    std::size_t bound = 64 << 10;
    for (const TConfigEntry& e : config.ConfigEntries) bound += 64 * (e.Value.size() + 16);
    const int variant = size > 0 ? data[0] : 0;
    THtmlExport page{map, catalogue, config};
    page.SquareSizeCode = 1 + variant % 4;
    page.TitleKind = variant / 4 % 3;
    page.CoordMode = variant / 12 % 3;
    page.GridWidth = variant / 36 % 4;
    page.Filter = variant & 0x80 ? sfAll : sfKnown;
    for (int floor = 0; floor < 2; ++floor) {
        std::string first, second;
        for (std::string* out : {&first, &second}) {
            AppendPageHead(page, *out);
            WriteFloorHtml(page, *out, floor, {-1, -1, 3, 2});
            AppendPageFoot(page, *out);
        }
        if (first != second || first.size() > bound) __builtin_trap();
    }
    return 0;
}
