// libFuzzer target for the configuration reader and what start-up makes of its entries.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("qal_fuzz_config_" + std::to_string(::getpid()) + ".cfg");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    TConfig config;
    config.ConfigLoad(file);
    config.BuildLegendHtmlColors();
    TSavedSettings settings;
    ReadSavedSettings(config, settings);
    (void)ReadUserSwitches(config);
    (void)SavedSettingsLines(settings);
    (void)ConfigDumpText(config);
    for (const TConfigEntry& e : config.ConfigEntries) {
        if (e.Keyword.size() > MaxConfigLength || e.Value.size() > MaxConfigLength)
            __builtin_trap();
        (void)ColorFromText(e.Value);
    }
    return 0;
}
