#pragma once
// The map file: a line-oriented text format with a keyword header, one bracketed block per
// floor with run-length compression, and a legends section.

#include <filesystem>
#include <string>
#include <vector>

#include "map_model.h"

// Upper bounds that no real map reaches; larger values in a file are refused.
constexpr int MaxFloorSide = 10000;
constexpr int MaxFloorCount = 10000;
// All floors together; keeps a hostile file from making the reader allocate gigabytes.
constexpr long long MaxMapSquares = 16LL * 1024 * 1024;

// A longer line stops the reader (the writer wraps its lines after a few dozen characters).
constexpr std::size_t MaxMapLineBytes = std::size_t{16} << 20;
// The load log stops at this size with a last line saying that the rest was left out.
constexpr std::size_t MaxLoadLogBytes = std::size_t{16} << 20;

// The text SaveMapFile writes (cp1250 bytes, CR LF line ends).
std::string MapFileText(const TMorvaneMap& map);
// Writes the map; throws TFileError when the file cannot be written (the previous file stays).
void SaveMapFile(const TMorvaneMap& map, const std::filesystem::path& path);
// What a successful load had to make up or leave out, so that the user can be told before
// saving over the file. Floor numbers count from 1.
struct TLoadReport {
    std::vector<int> FilledFloors;  // announced but without a block: the default size, all 0
    std::vector<int> CutFloors;     // body ended early (no "}" or an unreadable piece)
    int SkippedBlocks = 0;          // floor blocks beyond the floor count, not stored
    bool Incomplete() const {
        return !FilledFloors.empty() || !CutFloors.empty() || SkippedBlocks > 0;
    }
};

// 0 on success, -1 on failure (also for a file above MaxMapFileBytes or no regular file). The
// map is replaced only on success. The load log "LoadingDBG.rep" is written into logFolder
// (when logFolder is empty, no log is written).
// report, when given, is filled on success.
int LoadMapFile(const std::filesystem::path& path, TMorvaneMap& map,
                const std::filesystem::path& logFolder, TLoadReport* report = nullptr);
