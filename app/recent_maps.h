#pragma once
// The maps opened or saved last, newest first, kept in "qalconfig.cfg" as one RECENTMAP line
// each. Paths are UTF-8 as TEditorState keeps them.

#include <filesystem>
#include <string>
#include <vector>

#include "config.h"

constexpr std::size_t RecentMapsCount = 8;
inline constexpr const char* RecentMapKey = "RECENTMAP";

class TRecentMaps {
  public:
    // Appends the RECENTMAP entries of the configuration in their order, after the maps added
    // already (duplicates and paths beyond the eighth left out).
    void Load(const TConfig& config);
    // A map was opened or saved: it comes first, an older mention of it goes.
    void Add(const std::string& path);
    const std::vector<std::string>& Paths() const { return m_paths; }
    // The folder of the newest map whose folder still exists; fallback without one.
    std::string StartFolder(const std::string& fallback) const;
    // The lines written into "qalconfig.cfg" (cp1250). A path the configuration cannot hold
    // (over 255 bytes, or characters without a cp1250 form) is not written: read back it would
    // name another file.
    std::vector<std::string> ConfigLines() const;

  private:
    std::vector<std::string> m_paths;
};
