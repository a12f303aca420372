// libFuzzer target for the configuration reader and what start-up makes of its entries. The
// entry bound is checked with a small bound: the entries read are the first ones of the whole
// file, and a file with more entries than the bound says so.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "config.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = FuzzTempPath("config", ".cfg");
    WriteFuzzFile(file, data, size);
    TConfig config;
    const int whole = config.ConfigLoad(file);
    config.BuildLegendHtmlColors();
    TSavedSettings settings;
    ReadSavedSettings(config, settings);
    (void)ReadUserSwitches(config);
    (void)SavedSettingsLines(settings);
    (void)ConfigDumpText(config);
    if (config.ConfigEntries.size() > MaxConfigFileEntries) __builtin_trap();
    for (const TConfigEntry& e : config.ConfigEntries) {
        if (e.Keyword.size() > MaxConfigLength || e.Value.size() > MaxConfigLength)
            __builtin_trap();
        (void)ColorFromText(e.Value);
    }

    constexpr std::size_t kBound = 8;
    TConfig bounded;
    const int cut = bounded.ConfigLoad(file, kBound);
    const std::size_t all = config.ConfigEntries.size();
    if (bounded.ConfigEntries.size() != std::min(all, kBound)) __builtin_trap();
    for (std::size_t i = 0; i < bounded.ConfigEntries.size(); ++i)
        if (!(bounded.ConfigEntries[i] == config.ConfigEntries[i])) __builtin_trap();
    if (whole == 0 && cut != (all > kBound ? 1 : 0)) __builtin_trap();
    return 0;
}
