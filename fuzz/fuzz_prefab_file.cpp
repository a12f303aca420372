// Prefab files: any bytes must be read without a crash, hang or stray write, and whatever is
// read must be a placeable rectangle that the writer puts back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "prefab_file.h"
#include "text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TPrefab p;
    if (!ParsePrefabText(p, std::string(reinterpret_cast<const char*>(data), size))) {
        if (!(p == TPrefab{})) __builtin_trap();
        return 0;
    }
    const int w = p.Width();
    const int h = p.Height();
    if (w < 1 || h < 1 || std::size_t(w) * std::size_t(h) > MaxPrefabSquares) __builtin_trap();
    if (p.PrefabName.empty() || p.PrefabName.size() > 40 || p.PrefabAuthor.size() > 40)
        __builtin_trap();
    for (const auto& column : p.PrefabTiles) {
        if (int(column.size()) != h) __builtin_trap();
        for (int32_t v : column)
            if (v < -1 || v > 65535) __builtin_trap();
    }
    const bool none = p.HotspotX == -1 && p.HotspotY == -1;
    if (!none && (p.HotspotX < 0 || p.HotspotY < 0 || p.HotspotX >= w || p.HotspotY >= h))
        __builtin_trap();
    // The writer keeps everything but line breaks inside the name and the author.
    TPrefab back;
    if (!ParsePrefabText(back, PrefabFileText(p))) __builtin_trap();
    p.PrefabName = LineBreaksToSpaces(p.PrefabName);
    p.PrefabAuthor = LineBreaksToSpaces(p.PrefabAuthor);
    if (!(back == p)) __builtin_trap();
    return 0;
}
