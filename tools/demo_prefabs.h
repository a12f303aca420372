#pragma once
// The demo prefabs drawn with the demo tiles.

#include <filesystem>

namespace demo {

// A stretchable round room, a corridor crossing and a static tower corner, one file each.
void WriteDemoPrefabs(const std::filesystem::path& prefabsFolder);

}  // namespace demo
