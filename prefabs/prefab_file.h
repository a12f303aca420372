#pragma once
// The prefab file ("*.apf", magic MORVANEPREFAB) and the prefab library read from the prefab
// folder.

#include <filesystem>
#include <string>
#include <vector>

#include "prefab.h"

// Writes the prefab as a cp1250 text with CR LF line ends; the file is replaced only once it
// was written completely. Throws TFileError.
void WritePrefabFile(const TPrefab& prefab, const std::filesystem::path& path);
// The file's text as WritePrefabFile writes it.
std::string PrefabFileText(const TPrefab& prefab);

// Reads a prefab file into prefab. False when the file cannot be read or is not a valid prefab;
// the record is then reset. Only full rectangles of at least one square are valid.
bool ReadPrefabFile(TPrefab& prefab, const std::filesystem::path& path);
// The same for a file's text.
bool ParsePrefabText(TPrefab& prefab, const std::string& text);

// Appends every valid "*.apf" file of the folder (hidden files left out) in name order.
void LoadKnownPrefabs(const std::filesystem::path& folder, TPrefabs& library);
// The items of the prefab list: every prefab's name (cp1250) in library order, or the one item
// for an empty library.
std::vector<std::string> PrefabListItems(const TPrefabs& library);

// Files larger than this are not read; a prefab of more squares is refused.
constexpr std::size_t MaxPrefabFileSize = 16u << 20;
constexpr std::size_t MaxPrefabSquares = 4u << 20;

extern const char* const NoPrefabsItem;  // UTF-8, Czech source: UiTr("Prefabs", ...)
