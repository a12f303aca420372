/*
 * Keeps a short list of map paths, newest first, without duplicates. Load and Add both normalise a
 * path before comparing it, so plain string equality finds an older mention. Paths are UTF-8 in
 * memory and are converted on the way from and to the cp1250 configuration.
 */
#include "recent_maps.h"

#include <algorithm>

#include "cp1250.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace {
// Two spellings of one file ("Maps/./a.arm", "Maps/a.arm") are one entry.
std::string Normal(const std::string& path) {
    // Works on the text alone, so it also handles files that no longer exist, but it does not
    // resolve links.
    return fs::path(path).lexically_normal().string();
}
}  // namespace

void TRecentMaps::Load(const TConfig& config) {
    for (const TConfigEntry& e : config.ConfigEntries) {
        if (e.Keyword != RecentMapKey || e.Value.empty()) continue;
        const std::string path = Normal(Cp1250ToUtf8(e.Value));
        if (std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end()) continue;
        if (m_paths.size() == RecentMapsCount) break;
        m_paths.push_back(path);
    }
}

void TRecentMaps::Add(const std::string& path) {
    if (path.empty()) return;
    const std::string normal = Normal(path);
    // Erasing first means that re-adding a listed path never pushes out the oldest one.
    std::erase(m_paths, normal);
    m_paths.insert(m_paths.begin(), normal);
    if (m_paths.size() > RecentMapsCount) m_paths.resize(RecentMapsCount);
}

std::string TRecentMaps::StartFolder(const std::string& fallback) const {
    for (const std::string& p : m_paths) {
        const fs::path folder = fs::path(p).parent_path();
        std::error_code ec;
        // With ec, a folder that cannot be queried counts as missing instead of throwing.
        if (!folder.empty() && fs::is_directory(folder, ec)) return folder.string();
    }
    return fallback;
}

std::vector<std::string> TRecentMaps::ConfigLines() const {
    std::vector<std::string> lines;
    for (const std::string& p : m_paths) {
        bool lossy = false;
        const std::string bytes = Utf8ToCp1250(p, &lossy);
        if (lossy || bytes.size() > MaxConfigLength || HasLineBreak(bytes)) continue;
        lines.push_back(std::string(RecentMapKey) + " " + bytes);
    }
    return lines;
}
