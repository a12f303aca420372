#include "recovery.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* CompanionExtension = ".src";

fs::path Companion(const fs::path& copy) {
    fs::path p = copy;
    p.replace_extension(CompanionExtension);
    return p;
}

// FNV-1a: a short stable tag telling copies of equally named maps in different folders apart.
std::string PathTag(const std::string& path) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

// The companion's line: the map file's path in cp1250, empty when there is none or when the
// path has no cp1250 form (the copy is then offered as a map never saved).
std::string CompanionText(const std::string& original) {
    bool lossy = false;
    const std::string bytes = Utf8ToCp1250(original, &lossy);
    return (lossy ? std::string() : bytes) + "\r\n";
}

std::string ReadOriginal(const fs::path& copy) {
    std::error_code ec;
    if (!fs::is_regular_file(Companion(copy), ec)) return {};
    try {
        std::string text = ReadWholeFile(Companion(copy), 64 * 1024);
        const std::size_t end = text.find_first_of("\r\n");
        if (end != std::string::npos) text.resize(end);
        return Cp1250ToUtf8(text);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

TRecovery::TRecovery(fs::path programFolder, long processId)
    : m_folder(std::move(programFolder) / RecoveryFolderName), m_processId(processId) {}

fs::path TRecovery::CopyPathFor(const std::string& mapFileName) const {
    if (mapFileName.empty()) return m_folder / ("nova-" + std::to_string(m_processId) + ".arm");
    std::string stem = fs::path(mapFileName).stem().string();
    if (stem.empty()) stem = "mapa";
    return m_folder / (stem + "-" + PathTag(mapFileName) + ".arm");
}

void TRecovery::Remove(const fs::path& copy) {
    std::error_code ec;
    fs::remove(copy, ec);
    fs::remove(Companion(copy), ec);
}

void TRecovery::Tick(const TEditorState& state) {
    if (!state.MapOpen || !state.HasFloors || !state.MapModified) {
        RemoveOwn();
        return;
    }
    const fs::path copy = CopyPathFor(state.MapFileName);
    fs::create_directories(m_folder);
    // The companion first: a copy never stands without it, so it is never taken for a map that
    // was never saved.
    WriteFileAtomically(Companion(copy), CompanionText(state.MapFileName), TLinkMode::Replace);
    WriteFileAtomically(copy, MapFileText(state.CurrentMap), TLinkMode::Replace);
    if (!m_written.empty() && m_written != copy) Remove(m_written);
    if (!m_restored.empty() && m_restored != copy) Remove(m_restored);
    m_written = copy;
    m_restored.clear();
}

void TRecovery::RemoveOwn() {
    if (!m_written.empty()) Remove(m_written);
    if (!m_restored.empty()) Remove(m_restored);
    m_written.clear();
    m_restored.clear();
}

std::vector<TRecoveryCopy> TRecovery::Pending() {
    struct TFound {
        TRecoveryCopy Copy;
        fs::file_time_type Time;
    };
    std::vector<TFound> found;
    std::error_code ec;
    if (!fs::is_directory(m_folder, ec)) return {};
    for (const fs::directory_entry& e : fs::directory_iterator(m_folder, ec)) {
        const fs::path path = e.path();
        std::error_code fileEc;
        if (path.extension() == CompanionExtension) {
            // A companion whose copy was never written.
            fs::path copy = path;
            copy.replace_extension(".arm");
            if (!fs::exists(copy, fileEc)) fs::remove(path, fileEc);
            continue;
        }
        if (path.extension() != ".arm" || !e.is_regular_file(fileEc)) continue;
        const fs::file_time_type written = fs::last_write_time(path, fileEc);
        if (fileEc) continue;
        TRecoveryCopy copy{path, ReadOriginal(path)};
        if (!copy.Original.empty()) {
            std::error_code mapEc;
            const fs::file_time_type saved = fs::last_write_time(copy.Original, mapEc);
            if (!mapEc && saved >= written) {
                Remove(path);
                continue;
            }
        }
        found.push_back({copy, written});
    }
    std::sort(found.begin(), found.end(),
              [](const TFound& a, const TFound& b) { return a.Time > b.Time; });
    std::vector<TRecoveryCopy> out;
    for (TFound& f : found) out.push_back(std::move(f.Copy));
    return out;
}

void TRecovery::Discard(const TRecoveryCopy& copy) {
    std::error_code ec;
    fs::remove(copy.Copy, ec);
    fs::remove(Companion(copy.Copy), ec);
}

void TRecovery::Restore(const TRecoveryCopy& copy, TMorvaneMap map, TEditorState& state) {
    state.CurrentMap = std::move(map);
    state.MapOpen = true;
    state.HasFloors = !state.CurrentMap.Floors.empty();
    state.CurrentFloor = state.HasFloors ? 0 : -1;
    state.MapModified = true;
    state.MapFileName = copy.Original;
    ClearUndo(state.UndoHistory);
    m_restored = copy.Copy;
}

std::string RecoveryQuestion(const std::string& mapName, const std::string& original) {
    const std::string name = Cp1250ToUtf8(mapName);
    return "Obnovit neuloženou mapu \"" + name + "\" " +
           (original.empty() ? std::string("(dosud nikdy neuložená)")
                             : "(soubor \"" + original + "\")") +
           "?\rProgram minule neskončil řádně; toto je její poslední záloha.\rANO / YES = Otevřít "
           "zálohu (soubor mapy zůstane beze změny, dokud mapu neuložíte).\rNE / NO = Zálohu "
           "smazat.";
}

bool OfferRecovery(TRecovery& recovery, TEditorState& state, UserDialogs& dialogs,
                   TMapWindow& window) {
    for (const TRecoveryCopy& copy : recovery.Pending()) {
        // Read first, so the question can name the map; a copy that cannot be read is no help.
        // No load log: "LoadingDBG.rep" belongs to the maps the user opens.
        TMorvaneMap map;
        if (LoadMapFile(copy.Copy, map, {}) != 0) {
            TRecovery::Discard(copy);
            continue;
        }
        if (dialogs.Message(TDlgKind::Confirmation, RecoveryQuestion(map.MapName, copy.Original),
                            TDlgButtons::YesNo) != TDlgResult::Yes) {
            TRecovery::Discard(copy);
            continue;
        }
        window.SetDefaultLook();
        state.UlmarMode = false;
        recovery.Restore(copy, std::move(map), state);
        window.MapFloorListUpdate();
        window.PrepareEditGrid(state.HasFloors ? state.CurrentFloor : -1);
        window.HelpGroupUpdate();
        window.Repaint();
        return true;
    }
    return false;
}
