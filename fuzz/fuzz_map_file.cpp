// libFuzzer target for the map file reader: any input must load or fail cleanly, and a map that
// loads must come back from its own file text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_files.h"
#include "map_file.h"

namespace {
void Check(bool condition) {
    if (!condition) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path input = FuzzTempPath("map", ".arm");
    static const std::filesystem::path again = FuzzTempPath("map", "_again.arm");
    static const std::filesystem::path logFolder = [] {
        auto folder = FuzzTempPath("map_log");
        std::filesystem::create_directories(folder);
        return folder;
    }();
    WriteFuzzFile(input, data, size);
    TMorvaneMap first;
    if (LoadMapFile(input, first, logFolder) != 0) {
        Check(first == TMorvaneMap{});
        return 0;
    }
    Check(!first.Floors.empty() && !first.MapName.empty() && !first.MapAuthor.empty());
    for (const TFloor& floor : first.Floors) {
        Check(floor.Width() > 0 && floor.Height() > 0);
        for (const TSquareFlight& column : floor.Squares)
            Check(static_cast<int>(column.size()) == floor.Height());
    }
    // Squares, sizes and offsets come back exactly; names and legend texts that were cut or
    // trimmed may lose spaces once, after which the text is a fixed point.
    const std::string text = MapFileText(first);
    WriteFuzzFile(again, text.data(), text.size());
    TMorvaneMap second;
    Check(LoadMapFile(again, second, {}) == 0);
    Check(second.Floors.size() == first.Floors.size());
    for (std::size_t i = 0; i < first.Floors.size(); ++i) {
        Check(second.Floors[i].Squares == first.Floors[i].Squares);
        Check(second.Floors[i].OffsetX == first.Floors[i].OffsetX);
        Check(second.Floors[i].OffsetY == first.Floors[i].OffsetY);
    }
    Check(second.DefaultFloorWidth == first.DefaultFloorWidth);
    Check(second.DefaultFloorHeight == first.DefaultFloorHeight);
    const std::string text2 = MapFileText(second);
    WriteFuzzFile(again, text2.data(), text2.size());
    TMorvaneMap third;
    Check(LoadMapFile(again, third, {}) == 0);
    Check(third == second);
    return 0;
}
