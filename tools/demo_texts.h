#pragma once
// The shipped text files (export template, user switches, help topics), the web pictures of
// the export template and the demo map.

#include <filesystem>

namespace demo {

// Folders of the tiles' web pictures, relative to the exported page in the Export folder.
inline constexpr const char* WebTilesFolder = "Dlazdice";
inline constexpr const char* WebPencilFolder = "Tuzka";
inline constexpr const char* WebSiteFolder = "obr";  // the icon and the empty square

void WriteWebPictures(const std::filesystem::path& exportFolder);
void WriteConfigFiles(const std::filesystem::path& root);
void WriteHelpFiles(const std::filesystem::path& helpFolder);
// Two stretchable prefabs built from the demo tiles.
void WritePrefabFiles(const std::filesystem::path& prefabsFolder);
// Thread files for the wall and road families of the tile sets.
void WriteThreadFiles(const std::filesystem::path& threadsFolder);
void WriteDemoMap(const std::filesystem::path& path);

}  // namespace demo
