#pragma once
// qalcli: the editor's engine without windows. Each verb lives in its own verb_*.cpp and
// registers itself here.

#include <filesystem>
#include <string>
#include <vector>

struct TCliContext {
    std::filesystem::path ProgramFolder;  // as ProgramFolderOfProcess decides it
    std::vector<std::string> Args;        // the verb's arguments (options included)
};

using TVerbFn = int (*)(TCliContext& context);

// Exit code for wrong usage.
constexpr int ExitUsage = 64;

struct TVerbRegistrar {
    TVerbRegistrar(const char* name, const char* usage, TVerbFn fn);
};

// Takes "--name VALUE" out of args; false when the option is absent. Throws on a missing value.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value);
// Takes a flag "--name" out of args.
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
