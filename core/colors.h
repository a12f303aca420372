#pragma once
// Colour values: the map files and dialogs keep 0x00BBGGRR, Qt and HTML want 0x00RRGGBB.

#include <cstdint>

// Red and blue exchanged; the top byte is dropped. Its own inverse.
constexpr uint32_t SwapRedBlue(uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
