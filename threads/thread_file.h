#pragma once
// Thread files ("*.atf", magic MORVANETHREAD): one thread per file, a name and one line per
// mask that has a tile. The thread editor's grid of masks (EditorLayout) fixes the order in
// which a file lists its masks.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "thread_def.h"

// The thread editor's cells, [row][column]: the mask each cell stands for, and its tile.
using TEditorLayout = std::array<std::array<uint8_t, 16>, 16>;
using TEditorTiles = std::array<std::array<uint16_t, 16>, 16>;

// The 16 x 16 layout, a permutation of 0..255: the top-left 4 x 4 block holds the sixteen
// basic masks in the editor's arrangement, every other cell (r, c) mask 16 r + c, except for
// the twelve masks the block pushed out, which take the cells of the basic masks outside it.
const TEditorLayout& EditorLayout();

// A thread from the text of a thread file. Every text gives a thread (a text without the magic
// or the name gives an empty one).
TThreadDef ParseThreadText(const std::string& text);
// Reads a thread file; false (and an empty thread) when it cannot be opened or read, or is
// larger than MaxTextFileBytes.
bool ReadThreadFile(const std::filesystem::path& path, TThreadDef& thread);

// Every "*.atf" file of the folder, by name without regard to case; hidden files and files
// that cannot be read are left out.
TKnownThreads LoadKnownThreads(const std::filesystem::path& threadsFolder);

// The editor's cells of a thread: each mask's tile in the mask's cell.
TEditorTiles EditorTilesOf(const TThreadDef& thread);
// A thread file as the editor writes it (cp1250 bytes, CR LF): the header, the name, then one
// line per cell with a tile, row by row.
std::string ThreadFileText(const std::string& name, const TEditorTiles& tiles);
// Writes that text through the atomic writer; throws TFileError.
void WriteThreadFile(const std::filesystem::path& path, const std::string& name,
                     const TEditorTiles& tiles);
