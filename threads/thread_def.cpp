/*
 * Tests whether a thread needs sides only and converts masks to key texts and back; both
 * directions read DirectionTexts, so its order fixes the bits.
 */
#include "thread_def.h"

namespace {

// Direction texts by bit, bit 0 (south-east) first.
constexpr const char* DirectionTexts[8] = {"SE_", "S_", "SW_", "E_", "W_", "NE_", "N_", "NW_"};

}  // namespace

bool ComputeBasicOnly(const TThreadDef& thread) {
    for (int mask = 0; mask < 256; ++mask)
        if (thread.MaskTiles[mask] != 0 && !IsBasicMask(mask)) return false;
    return true;
}

std::string MaskKeyText(int mask) {
    std::string key = "_";
    for (int bit = 7; bit >= 0; --bit)
        if (mask & (1 << bit)) key += DirectionTexts[bit];
    return key;
}

int KeyTextMask(std::string_view key) {
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // The leading "_" keeps "E_" from matching inside "_NE_".
        const std::string text = std::string("_") + DirectionTexts[bit];
        if (key.find(text) != std::string_view::npos) mask |= 1 << bit;
    }
    return mask;
}
