#pragma once
// The demo creek ("Potok"): a thread that also runs diagonally, with a tile for every mask of
// at most two directions, and its thread file.

#include <filesystem>

#include "demo_tiles.h"

namespace demo {

constexpr int CreekFirst = 300;
// The creek's tile of a mask with at most two direction bits, else 0.
int CreekTile(int mask);
TTileSetDef CreekSet();
// "Potok.atf", written as the thread editor saves it.
void WriteCreekThread(const std::filesystem::path& threadsFolder);
// "Dvere.atf": the castle's doors (tiles 40 and 41) as a thread, so that the tabletop export
// knows them as doors.
void WriteDoorThread(const std::filesystem::path& threadsFolder);

}  // namespace demo
