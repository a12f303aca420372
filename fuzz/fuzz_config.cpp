// libFuzzer target for the configuration reader and what start-up makes of its entries.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "config.h"
#include "fuzz_files.h"

// Puts the input through a file into a TConfig, runs the functions that use its entries, and traps
// when a stored keyword or value is longer than MaxConfigLength.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = FuzzTempPath("config", ".cfg");
    WriteFuzzFile(file, data, size);
    // Built anew for each input, so no entries carry over from the previous run.
    TConfig config;
    config.ConfigLoad(file);
    config.BuildLegendHtmlColors();
    TSavedSettings settings;
    ReadSavedSettings(config, settings);
    (void)ReadUserSwitches(config);
    (void)SavedSettingsLines(settings);
    (void)ConfigDumpText(config);
    for (const TConfigEntry& e : config.ConfigEntries) {
        // A length of exactly MaxConfigLength still passes; one byte more traps.
        if (e.Keyword.size() > MaxConfigLength || e.Value.size() > MaxConfigLength)
            __builtin_trap();
        (void)ColorFromText(e.Value);
    }
    return 0;
}
