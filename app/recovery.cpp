#include "recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"
#include "regular_file.h"
#include "text_helpers.h"
#include "ui_text.h"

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

constexpr const char* RunExtension = ".run";

// The companion's lines: the map file's path in cp1250, empty when there is none or when the
// path has no cp1250 form (the copy is then offered as a map never saved), and the process
// that wrote it.
std::string CompanionText(const std::string& original, long processId) {
    bool lossy = false;
    const std::string bytes = Utf8ToCp1250(original, &lossy);
    return (lossy ? std::string() : bytes) + "\r\n" + std::to_string(processId) + "\r\n";
}

struct TCompanion {
    std::string Original;  // UTF-8
    long Owner = -1;       // -1: not known (a copy of an older version)
};

TCompanion ReadCompanion(const fs::path& companion) {
    if (!IsPlainFile(companion)) return {};
    try {
        const std::string text = ReadWholeFile(companion, 64 * 1024);
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        TCompanion out;
        out.Original = Cp1250ToUtf8(text.substr(0, end));
        std::size_t next = text.find_first_not_of("\r\n", end);
        if (next != std::string::npos) {
            long owner = 0;
            const char* first = text.data() + next;
            const char* last = text.data() + text.size();
            const auto [ptr, err] = std::from_chars(first, last, owner);
            if (err == std::errc() && ptr != first && owner >= 0) out.Owner = owner;
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

// The number a name made only of digits stands for; -1 for any other name.
long NumberName(const std::string& text) {
    long value = -1;
    const auto [ptr, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && ptr == text.data() + text.size() && !text.empty() && value >= 0
               ? value
               : -1;
}

}  // namespace

bool IsPlainFile(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TRecovery::TRecovery(fs::path programFolder, long processId)
    : m_folder(std::move(programFolder) / RecoveryFolderName), m_processId(processId) {}

TRecovery::~TRecovery() {
    if (m_runLock < 0) return;
    ::unlink(RunFile(m_processId).c_str());
    ::close(m_runLock);
}

fs::path TRecovery::RunFile(long processId) const {
    return m_folder / (std::to_string(processId) + RunExtension);
}

void TRecovery::HoldRunLock() {
    if (m_runLock >= 0) return;
    const fs::path path = RunFile(m_processId);
    // Another start may take a run file it finds unlocked for a dead run's and remove it just
    // as it is made: the lock counts once the file locked is the one standing there.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) return;  // no lock: other starts then see this run's copies as a dead run's
        struct stat held {}, standing {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::stat(path.c_str(), &standing) == 0 &&
            held.st_ino == standing.st_ino && held.st_dev == standing.st_dev) {
            m_runLock = fd;
            return;
        }
        ::close(fd);
    }
}

bool TRecovery::Running(long processId) const {
    if (processId < 0 || (processId == m_processId && m_runLock >= 0)) return processId >= 0;
    // A FIFO planted under the name would block the open for ever; only the run files
    // this program makes count.
    const int fd = OpenRegularFile(RunFile(processId).c_str(), true);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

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

TRecoveryFolderState TRecovery::FolderState() const {
    struct stat st {};
    if (::lstat(m_folder.c_str(), &st) != 0)
        return errno == ENOENT ? TRecoveryFolderState::Missing : TRecoveryFolderState::Refused;
    // A link would put the copies, and the deletions of copies, into a folder of the user's.
    return S_ISDIR(st.st_mode) ? TRecoveryFolderState::Usable : TRecoveryFolderState::Refused;
}

bool TRecovery::Off() const {
    return FolderState() == TRecoveryFolderState::Refused;
}

void TRecovery::Settle(const TEditorState& state) {
    if (!state.MapOpen || !state.HasFloors || !state.MapModified) RemoveOwn();
}

void TRecovery::Tick(const TEditorState& state) {
    if (!state.MapOpen || !state.HasFloors || !state.MapModified) {
        RemoveOwn();
        return;
    }
    if (FolderState() == TRecoveryFolderState::Missing && ::mkdir(m_folder.c_str(), 0777) != 0 &&
        errno != EEXIST)
        throw TFileError("Cannot create \"" + m_folder.string() + "\": " + std::strerror(errno));
    if (FolderState() != TRecoveryFolderState::Usable) return;  // recovery is off
    const fs::path copy = CopyPathFor(state.MapFileName);
    HoldRunLock();
    // The companion first: a copy never stands without it, so it is never taken for a map that
    // was never saved.
    WriteFileAtomically(Companion(copy), CompanionText(state.MapFileName, m_processId),
                        TLinkMode::Replace);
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

bool TRecovery::OwnCopy(const fs::path& copy, const std::string& original, long owner) const {
    if (owner < 0 || copy.extension() != ".arm" || !IsPlainFile(copy)) return false;
    const std::string stem = copy.stem().string();
    const std::size_t dash = stem.rfind('-');
    if (dash == std::string::npos) return false;
    const std::string head = stem.substr(0, dash), tail = stem.substr(dash + 1);
    // "nova-<process>" of a map never saved, written by that process.
    if (head == "nova" && NumberName(tail) == owner && original.empty()) return true;
    if (tail.size() != 8 || !std::all_of(tail.begin(), tail.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return false;
    // "<stem>-<tag>" of a saved map; a path with no cp1250 form was not kept, so only its
    // form can be checked.
    return original.empty() || CopyPathFor(original).filename() == copy.filename();
}

std::vector<TRecoveryCopy> TRecovery::Pending() {
    struct TFound {
        TRecoveryCopy Copy;
        fs::file_time_type Time;
    };
    std::vector<TFound> found;
    if (FolderState() != TRecoveryFolderState::Usable) return {};
    // Temporaries of copies whose write was killed.
    RemoveStaleTemporaries(m_folder);
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(m_folder, ec)) {
        const fs::path path = e.path();
        std::error_code fileEc;
        // Only what this program writes there is ever touched; anything else stays as it is.
        if (!IsPlainFile(path)) continue;
        if (path.extension() == RunExtension) {
            // Left by a run that was killed.
            const long owner = NumberName(path.stem().string());
            if (owner >= 0 && !Running(owner)) fs::remove(path, fileEc);
            continue;
        }
        if (path.extension() == CompanionExtension) {
            // A companion whose copy was never written, unless its run is writing it now.
            fs::path copy = path;
            copy.replace_extension(".arm");
            const TCompanion companion = ReadCompanion(path);
            if (!fs::exists(fs::symlink_status(copy, fileEc)) && companion.Owner >= 0 &&
                OwnCopy(copy, companion.Original, companion.Owner) && !Running(companion.Owner))
                fs::remove(path, fileEc);
            continue;
        }
        if (path.extension() != ".arm") continue;
        const TCompanion companion = ReadCompanion(Companion(path));
        if (!OwnCopy(path, companion.Original, companion.Owner)) continue;
        const fs::file_time_type written = fs::last_write_time(path, fileEc);
        if (fileEc) continue;
        // Another editor's, which runs on: neither offered nor removed.
        if (Running(companion.Owner)) continue;
        TRecoveryCopy copy{path, companion.Original};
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
    if (original.empty())
        return UiFormat(
            UiTr("Recovery",
                 "Obnovit neuloženou mapu \"%1\" (dosud nikdy neuložená)?\rProgram minule "
                 "neskončil řádně; toto je její poslední záloha.\rANO / YES = Otevřít zálohu "
                 "(mapa zatím nemá soubor; uložte ji příkazem \"Uložit jako...\").\rNE / NO = "
                 "Zálohu smazat."),
            {name});
    return UiFormat(
        UiTr("Recovery",
             "Obnovit neuloženou mapu \"%1\" (soubor \"%2\")?\rProgram minule neskončil "
             "řádně; toto je její poslední záloha.\rANO / YES = Otevřít zálohu (soubor mapy "
             "zůstane beze změny, dokud mapu neuložíte).\rNE / NO = Zálohu smazat."),
        {name, original});
}

std::string UnreadableCopyQuestion(const TRecoveryCopy& copy) {
    if (copy.Original.empty())
        return UiFormat(
            UiTr("Recovery",
                 "Zálohu neuložené mapy (dosud nikdy neuložené) nelze přečíst:\r%1\rANO / YES = "
                 "Zálohu smazat.\rNE / NO = Nechat ji na místě (program se na ni zeptá znovu při "
                 "příštím spuštění)."),
            {copy.Copy.string()});
    return UiFormat(
        UiTr("Recovery",
             "Zálohu neuložené mapy (soubor \"%1\") nelze přečíst:\r%2\rANO / YES = Zálohu "
             "smazat.\rNE / NO = Nechat ji na místě (program se na ni zeptá znovu při příštím "
             "spuštění)."),
        {copy.Original, copy.Copy.string()});
}

bool OfferRecovery(TRecovery& recovery, TEditorState& state, UserDialogs& dialogs,
                   TMapWindow& window) {
    for (const TRecoveryCopy& copy : recovery.Pending()) {
        // Read first, so the question can name the map. No load log: "LoadingDBG.rep" belongs
        // to the maps the user opens.
        TMorvaneMap map;
        if (LoadMapFile(copy.Copy, map, {}) != 0) {
            // Perhaps the user's only trace of the map: it goes only when the user says so.
            if (dialogs.Message(TDlgKind::Warning, UnreadableCopyQuestion(copy),
                                TDlgButtons::YesNo) == TDlgResult::Yes)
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
