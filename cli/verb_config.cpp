// qalcli config [--lastmap PATH]: the configuration as the editor loads it at start-up.

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli.h"
#include "config.h"
#include "cp1250.h"

namespace {
int VerbConfig(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    std::string lastMap;
    std::vector<std::string> arguments;
    // PATH is passed on as the start-up argument list, which stays empty without the option.
    if (TakeOption(args, "--lastmap", lastMap)) arguments.push_back(lastMap);
    // Whatever is left after the option is wrong usage.
    if (!args.empty()) return ExitUsage;

    TConfig config;
    LoadStartupConfig(config, context.ProgramFolder, arguments);
    // The texts are held in code page 1250, and dump throws on bytes that are not valid UTF-8, so
    // each string is converted before it goes into the JSON.
    nlohmann::json entries = nlohmann::json::array();
    for (const TConfigEntry& e : config.ConfigEntries)
        entries.push_back({{"Keyword", Cp1250ToUtf8(e.Keyword)}, {"Value", Cp1250ToUtf8(e.Value)}});
    nlohmann::json colors = nlohmann::json::array();
    for (const std::string& c : config.LegendHtmlColors) colors.push_back(Cp1250ToUtf8(c));
    const nlohmann::json out = {{"Entries", entries}, {"LegendHtmlColors", colors}};
    std::cout << out.dump(2) << "\n";
    return 0;
}

const TVerbRegistrar registrar("config", "config [--lastmap PATH]", VerbConfig);
}  // namespace
