#pragma once
// The folder tree beside the program: maps, exports, tiles, prefabs, the pencil-picture cache,
// help texts and threads. Configuration files and reports live in ProgramFolder itself.

#include <filesystem>
#include <optional>
#include <string>

struct TFolders {
    std::filesystem::path ProgramFolder;
    std::filesystem::path MapsFolder;
    std::filesystem::path ExportFolder;
    std::filesystem::path TilesFolder;
    std::filesystem::path PrefabsFolder;
    std::filesystem::path PencilDrawingFolder;
    std::filesystem::path HelpFolder;
    std::filesystem::path ThreadsFolder;

    TFolders() = default;
    explicit TFolders(const std::filesystem::path& programFolder);

    // Creates every folder but HelpFolder (with missing parents). False when one could not be
    // created; the program runs on without it.
    bool CreateFolders() const;
    // Clears the program folder and every folder above but HelpFolder of the hidden
    // temporaries that writes killed before they finished left there (of this program's own
    // kind only, whose writer is gone).
    void RemoveStaleTemporaries() const;
};

// The program folder of this process: --home, $QAL_HOME, the executable's folder when it holds
// the configuration, else the per-user folder, made from the shipped data on the first start.
std::filesystem::path ProgramFolderOfProcess(std::optional<std::string> homeOption = std::nullopt);
