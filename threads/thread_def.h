#pragma once
// A thread is a family of tiles that draws a connected run: a wall, a river, a road. Every
// square of the run has a connection mask, one bit per neighbour direction the run leaves the
// square in, and the thread gives a tile for each mask.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Direction bits of a connection mask (north is the top of the grid, west its left).
constexpr uint8_t cmSouthEast = 1;
constexpr uint8_t cmSouth = 2;
constexpr uint8_t cmSouthWest = 4;
constexpr uint8_t cmEast = 8;
constexpr uint8_t cmWest = 16;
constexpr uint8_t cmNorthEast = 32;
constexpr uint8_t cmNorth = 64;
constexpr uint8_t cmNorthWest = 128;
constexpr uint8_t cmSides = cmNorth | cmWest | cmEast | cmSouth;  // 90

// The sixteen masks made of the four sides only, ascending.
constexpr std::array<uint8_t, 16> BasicMasks = {0,  2,  8,  10, 16, 18, 24, 26,
                                                64, 66, 72, 74, 80, 82, 88, 90};
constexpr bool IsBasicMask(int mask) {
    return (mask & ~int(cmSides)) == 0;
}

constexpr std::size_t MaxThreadNameLength = 255;

struct TThreadDef {
    std::string Name;  // cp1250, at most 255 characters
    // Every mask that has a tile is one of BasicMasks (set when the file is read).
    bool BasicOnly = true;
    std::array<uint16_t, 256> MaskTiles{};  // tile per mask; 0 = no tile for that mask
    bool operator==(const TThreadDef&) const = default;
};
using TKnownThreads = std::vector<TThreadDef>;

bool ComputeBasicOnly(const TThreadDef& thread);

// "_" and the direction texts of the set bits from the highest down ("_N_W_E_S_" for 90).
std::string MaskKeyText(int mask);
// The mask of a key: a bit for each direction text ("_NW_", "_N_", ...) found anywhere in it.
int KeyTextMask(std::string_view key);
