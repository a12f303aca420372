#pragma once
// The program folder: where configuration, tiles, maps, prefabs, threads and logs live.
//
// In order: the --home option, then $QAL_HOME, then the executable's folder when it holds the
// program's configuration (the build tree, a portable copy), else the per-user folder
// $XDG_DATA_HOME/qal (~/.local/share/qal). An installed program never writes beside itself: the
// per-user folder is made on the first start from the shipped data in ../share/qal beside the
// executable's folder, so an unpacked package works from any root.

#include <filesystem>
#include <optional>
#include <string>

struct TProgramFolderInputs {
    std::optional<std::string> HomeOption;   // --home DIR
    std::optional<std::string> QalHome;      // $QAL_HOME
    std::filesystem::path ExecutableFolder;  // folder of the running program
    std::optional<std::string> XdgDataHome;  // $XDG_DATA_HOME
    std::optional<std::string> Home;         // $HOME
};

struct TProgramFolderChoice {
    std::filesystem::path Folder;
    // Set when Folder is the per-user folder: the shipped data it is filled from.
    std::optional<std::filesystem::path> SharedData;
};

// True when the folder holds the program's configuration (user.cfg or qalconfig.cfg).
bool HoldsConfiguration(const std::filesystem::path& folder);

// The decision alone; touches nothing.
TProgramFolderChoice ChooseProgramFolder(const TProgramFolderInputs& in);

// Copies into `folder` what of `sharedData` it lacks: never overwrites a file that stands, each
// file copied under a temporary name and renamed once whole. Empty when everything was copied,
// else the first failure as a sentence naming the file.
std::string FillFromSharedData(const std::filesystem::path& folder,
                               const std::filesystem::path& sharedData);

// The inputs of this process: the given option, the environment, /proc/self/exe.
TProgramFolderInputs ProgramFolderInputsOfProcess(std::optional<std::string> homeOption);

// The folder for this process, the per-user folder made and filled first when it is chosen
// (a failure is reported on stderr and the program goes on with what there is).
std::filesystem::path ResolveProgramFolder(std::optional<std::string> homeOption);
