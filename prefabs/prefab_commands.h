#pragma once
// The questions and messages of the area commands "Kopíruj", "Vlož" and "Extrahuj
// prefabrikát", and the end of an extraction: naming the prefab, saving it and reading the
// library again.

#include <filesystem>
#include <string>

#include "prefab.h"
#include "user_dialogs.h"

// "Kopíruj" without an area, "Vlož" with an empty clipboard: the notice (unless expert) and
// the beep.
void ReportNoAreaToCopy(UserDialogs& dialogs, bool expert);
void ReportEmptyClipboard(UserDialogs& dialogs, bool expert);
// The extraction's button without an area, or without a hotspot inside it: beep, then (unless
// expert) the question whether to show the help on this step, and that help on Yes.
void ReportNoAreaToExtract(UserDialogs& dialogs, bool expert);
void ReportNoHotspot(UserDialogs& dialogs, bool expert);

// Asks for the prefab's name and author (offering mapAuthor), lets the user choose its file
// in the prefab folder (asking before a file is replaced) and writes it; then empties the
// library and reads it again, also when the saving was given up.
void SaveExtractedPrefab(TPrefab& prefab, const std::string& mapAuthor, UserDialogs& dialogs,
                         const std::filesystem::path& prefabsFolder, TPrefabs& library);

// Czech source texts: shown through UiTr("Prefabs", PrefabTexts::...).
namespace PrefabTexts {
extern const char* const NoAreaToCopy;
extern const char* const EmptyClipboard;
extern const char* const NoAreaToExtract;
extern const char* const ExtractHelp[3];
extern const char* const NoHotspot;
extern const char* const HotspotHelp;
extern const char* const NameCaption;
extern const char* const NamePrompt;
extern const char* const EmptyName;
extern const char* const AuthorCaption;
extern const char* const AuthorPrompt;
extern const char* const SaveTitle;
extern const char* const SaveFilter;
extern const char* const Saved;
extern const char* const SaveCancelled;
extern const char* const SaveFailed;
}  // namespace PrefabTexts
