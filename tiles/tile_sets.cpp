#include "tile_sets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "cp1250.h"
#include "file_io.h"
#include "pencil_look.h"
#include "run_parallel.h"
#include "text_helpers.h"
#include "tile_bitmaps.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kShortString = 255;
constexpr const char* kEol = "\r\n";

std::string Short(const std::string& text, std::size_t limit = kShortString) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (LowerAscii(text[text.size() - suffix.size() + i]) != suffix[i]) return false;
    }
    return true;
}

// The report shows paths in the report's own code page; a NUL byte (refused) as "?".
std::string ReportPath(const fs::path& path) {
    std::string text = Utf8ToCp1250(path.string());
    std::replace(text.begin(), text.end(), '\0', '?');
    return text;
}

// One picture file: loaded once however many tiles name it.
struct TPictureWork {
    std::string RelativePath;  // P with "/" separators, UTF-8
    fs::path Picture;
    bool Found = false;
    int Canonical = -1;  // the work item that loads this file (itself or an earlier one)
    // Results of the canonical item.
    bool Loaded = false;
    bool CacheNotWritten = false;  // the pencil picture lives in memory only
    QImage Standard;
    QImage Pencil;
};

struct TTileJob {
    TTileInfo* Tile = nullptr;
    int Number = 0;
    std::string FileText;
    int Work = -1;
};

// A report line known while reading, or the lines of one queued tile.
struct TReportSlot {
    std::string Text;
    int Job = -1;
};

bool NotEarlier(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec >= b.tv_nsec;
}

// Path of the cached pencil picture: the picture's path below TilesFolder, as found on disk,
// below PencilDrawingFolder. Empty when that path climbs out with ".." (the cache path would
// leave PencilDrawingFolder and could even be the picture itself).
fs::path PencilCachePath(const TTileFolders& folders, const TPictureWork& work) {
    std::size_t parts = 0;
    std::string part;
    for (std::size_t i = 0; i <= work.RelativePath.size(); ++i) {
        if (i == work.RelativePath.size() || work.RelativePath[i] == '/') {
            if (part == "..") return {};
            if (!part.empty()) ++parts;
            part.clear();
        } else {
            part += work.RelativePath[i];
        }
    }
    // ResolveDataPath appended one component per part to TilesFolder.
    std::vector<fs::path> found;
    for (const fs::path& component : work.Picture) found.push_back(component);
    if (parts == 0 || found.size() < parts) return {};
    std::string relative;
    for (std::size_t i = found.size() - parts; i < found.size(); ++i) {
        if (!relative.empty()) relative += '/';
        relative += found[i].string();
    }
    // Written by us with the picture's own spelling, so no search without regard to case: on a
    // cold start every lookup would otherwise list a folder.
    return folders.PencilDrawingFolder / relative;
}

}  // namespace

struct TTileSetReader::TImpl {
    TTileCatalogue& Catalogue;
    TTileFolders Folders;
    TTileLoadOptions Options;
    std::vector<TTileJob> Jobs;
    std::vector<TPictureWork> Works;
    std::unordered_map<std::string, int> WorkByPath;
    std::vector<TReportSlot> Report;
    // Each folder of the Tiles tree, and of the pencil cache, is listed at most once per load.
    TFolderListings Listings;
    TFolderListings CacheListings;

    TImpl(TTileCatalogue& catalogue, const TTileFolders& folders, const TTileLoadOptions& options)
        : Catalogue(catalogue), Folders(folders), Options(options) {}

    TTileInfo* Find(int number) const {
        if (static_cast<std::size_t>(number) >= Catalogue.KnownTiles.size()) return nullptr;
        return Catalogue.KnownTiles[static_cast<std::size_t>(number)].get();
    }

    // Cache folders made (or found) during this load: each is created once, not once per tile.
    std::mutex FoldersMutex;
    std::unordered_set<std::string> MadeFolders;

    void EnsureFolder(const fs::path& folder);
    void LoadPictures(uint64_t seed);
    // The standard and pencil picture of one file, opened as picture (which it closes); false
    // when either failed.
    bool LoadPicture(TPictureWork& work, const TOpenedPicture& picture, uint64_t seed);
    std::string JobLines(const TTileJob& job);
};

TTileSetReader::TTileSetReader(TTileCatalogue& catalogue, const TTileFolders& folders,
                               const TTileLoadOptions& options)
    : m_impl(std::make_unique<TImpl>(catalogue, folders, options)) {}

TTileSetReader::~TTileSetReader() = default;

int TTileSetReader::ReadTileSetFile(const fs::path& file) {
    // Whatever goes wrong with one file (too large, no regular file, no memory) costs that file
    // only.
    try {
        ReadTileSetText(ReadWholeFile(file, MaxTextFileBytes));
        return 0;
    } catch (const std::exception&) {
        m_impl->Report.push_back({"!! [" + ReportPath(file) + "] could not be read!", -1});
        return -1;
    }
}

void TTileSetReader::ReadTileSetText(const std::string& content) {
    TKnownSets& sets = m_impl->Catalogue.KnownSets;
    bool header = false;
    std::string setName;
    for (const std::string& raw : SplitLines(content)) {
        if (raw.empty() || raw[0] == '#') continue;
        if (!header) {
            if (!StartsWith(raw, "MORVANETILESET")) return;
            header = true;
            sets.emplace_back();
            continue;
        }
        const std::string line = Trimmed(raw);
        if (StartsWith(line, "SETNAME")) {
            setName = line.size() > 8 ? line.substr(8) : std::string();
            sets.back().Name = setName;
            sets.back().ShortName = Short(setName, 20);
            continue;
        }
        if (StartsWith(line, "SETAUTHOR")) {
            sets.back().Author = line.size() > 10 ? line.substr(10) : std::string();
            continue;
        }
        // A tile line: number, space, file text; leading zeros of the number dropped.
        const std::size_t start = line.find_first_not_of('0');
        if (start == std::string::npos) continue;
        const std::size_t space = line.find(' ', start);
        if (space == std::string::npos) continue;
        const auto number = ParseInt(std::string_view(line).substr(start, space - start));
        const std::size_t textStart = line.find_first_not_of(' ', space);
        if (!number || *number <= 0 || *number > 65535 || textStart == std::string::npos) continue;
        const std::string fileText = line.substr(textStart);
        const uint16_t n = static_cast<uint16_t>(*number);
        TTileInfo* tile = m_impl->Find(n);
        if (!tile) {
            LoadTile(n, fileText, setName);
        } else if (tile->SetName != Short(setName)) {
            tile->SetName = Short(setName);
        } else {
            tile->DeclaredWebName = Short(fileText);
            continue;
        }
        // The indexes are copied from the tile once its picture work is done (Finish): a tile
        // is complete before any later line can name it, so the copy is the same.
        sets.back().Tiles.push_back(TSetEntry{n, -1, -1});
    }
    if (header && sets.back().Tiles.empty()) sets.pop_back();
}

bool TTileSetReader::LoadTile(int number, const std::string& fileText, const std::string& setName) {
    if (number < 1 || number > 65535 || m_impl->Find(number)) return false;
    auto& known = m_impl->Catalogue.KnownTiles;
    if (known.size() < static_cast<std::size_t>(number) + 1) known.resize(number + 1);
    const std::string picturePath = TilePicturePath(fileText);
    auto tile = std::make_unique<TTileInfo>();
    tile->NotLoaded = true;
    tile->SetName = Short(setName);
    tile->FileName = Short(fileText);
    tile->WebName = Short(TileWebName(picturePath));
    TTileJob job;
    job.Tile = tile.get();
    job.Number = number;
    job.FileText = fileText;
    std::string relative = Cp1250ToUtf8(picturePath);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    auto [it, added] = m_impl->WorkByPath.try_emplace(relative, int(m_impl->Works.size()));
    if (added) {
        m_impl->Works.emplace_back();
        m_impl->Works.back().RelativePath = relative;
    }
    job.Work = it->second;
    known[static_cast<std::size_t>(number)] = std::move(tile);
    m_impl->Report.push_back({{}, static_cast<int>(m_impl->Jobs.size())});
    m_impl->Jobs.push_back(std::move(job));
    return true;
}

void TTileSetReader::TImpl::LoadPictures(uint64_t seed) {
    // Where is each file? Spellings that differ only in case meet here.
    RunParallel(Works.size(), Options.Threads, [&](std::size_t i) noexcept {
        TPictureWork& work = Works[i];
        try {
            // Where the file is, from the listings of its folders (each listed once): no file is
            // asked about on its own here. Whether it is a regular file, and its time, come
            // from opening it for loading.
            const std::string& relative = work.RelativePath;
            if (relative.find('\0') != std::string::npos) {
                // The system call would end the path at the NUL: another file than named.
                work.Picture = Folders.TilesFolder / relative;
                work.Found = false;
                return;
            }
            work.Picture = ResolveDataPath(Folders.TilesFolder, relative, &Listings);
            work.Found = work.Picture.has_filename() &&
                         Listings.Has(work.Picture.parent_path(), work.Picture.filename().string());
        } catch (...) {
            work.Found = false;
        }
    });
    std::unordered_map<std::string, int> byFile;
    std::vector<std::size_t> canonical;
    for (std::size_t i = 0; i < Works.size(); ++i) {
        auto [it, added] = byFile.try_emplace(Works[i].Picture.string(), int(i));
        Works[i].Canonical = it->second;
        if (added && Works[i].Found) canonical.push_back(i);
    }
    // Each file gets its own draws, seeded by its place in reading order, so the result does
    // not depend on which thread takes it. A thread takes the files in batches and opens a
    // batch before it reads any: on a cold start the disk then reads a batch at once. Where the
    // process has no descriptor left for the whole batch, the rest are opened one by one, and the
    // last few opened are given back so that the cache files and the rest of the load find
    // descriptors.
    constexpr std::size_t kBatch = 32;
    const std::size_t batches = (canonical.size() + kBatch - 1) / kBatch;
    RunParallel(batches, Options.Threads, [&](std::size_t b) noexcept {
        const std::size_t first = b * kBatch;
        const std::size_t end = std::min(canonical.size(), first + kBatch);
        constexpr std::size_t kGivenBack = 4;
        TOpenedPicture opened[kBatch];
        bool later[kBatch] = {};
        bool descriptorsShort = false;
        for (std::size_t c = first; c < end; ++c) {
            const std::size_t k = c - first;
            if (!descriptorsShort) {
                opened[k] = OpenTilePicture(Works[canonical[c]].Picture);
                descriptorsShort = opened[k].Fd < 0 && (errno == EMFILE || errno == ENFILE);
                for (std::size_t j = k; descriptorsShort && j > 0 && k - j < kGivenBack;) {
                    --j;
                    ::close(opened[j].Fd);
                    opened[j] = {};
                    later[j] = true;
                }
            }
            later[k] = later[k] || descriptorsShort;
        }
        for (std::size_t c = first; c < end; ++c) {
            TPictureWork& work = Works[canonical[c]];
            if (later[c - first]) opened[c - first] = OpenTilePicture(work.Picture);
            try {
                work.Loaded =
                    LoadPicture(work, opened[c - first], seed + 0x9E3779B97F4A7C15ull * (c + 1));
            } catch (...) {
                // Reported as an exception, like a picture that does not load.
                work.Loaded = false;
            }
        }
    });
}

void TTileSetReader::TImpl::EnsureFolder(const fs::path& folder) {
    {
        std::lock_guard lock(FoldersMutex);
        if (MadeFolders.count(folder.string())) return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::lock_guard lock(FoldersMutex);
    MadeFolders.insert(folder.string());
}

bool TTileSetReader::TImpl::LoadPicture(TPictureWork& work, const TOpenedPicture& picture,
                                        uint64_t seed) {
    // One open of the picture tells whether it is a file, its time and its pixels.
    struct timespec stamp {};
    bool found = false;
    work.Standard = ReadTileBitmap(picture, found, stamp);
    if (!found) {
        work.Found = false;  // listed, but no regular file (a folder, a dangling link)
        return false;
    }
    if (work.Standard.isNull()) return false;
    const fs::path cache = PencilCachePath(Folders, work);
    // The cache folders are listed once too: a cold start (no cache) asks nothing per tile, a
    // warm one opens each cache file once.
    if (!cache.empty() && CacheListings.Has(cache.parent_path(), cache.filename().string())) {
        struct timespec cacheStamp {};
        bool cached = false;
        const QImage pencil = ReadPencilCache(cache, cached, cacheStamp);
        if (cached && NotEarlier(cacheStamp, stamp) && !pencil.isNull()) {
            work.Pencil = pencil;
            return true;
        }
        // An outdated or damaged cache file is made again, as if it were missing.
    }
    TPencilRandom random(seed);
    work.Pencil = MakePencilLook(work.Standard, random);
    if (cache.empty()) return true;
    EnsureFolder(cache.parent_path());
    // A cache that cannot be written (read-only, full) costs the next start its time, not the
    // tile: the picture is used from memory.
    work.CacheNotWritten = !SavePencilBitmap(work.Pencil, cache);
    return true;
}

std::string TTileSetReader::TImpl::JobLines(const TTileJob& job) {
    const TPictureWork& work = Works[static_cast<std::size_t>(Works[job.Work].Canonical)];
    const std::string head =
        PadNumber(job.Number, 5, ' ') + " " + job.FileText + " [" + ReportPath(work.Picture);
    if (!work.Found) return "!! " + head + "] not found!" + kEol;
    std::string lines = "   " + head + "] found." + kEol;
    if (!work.Loaded) return lines + " !!!! Exception encountered - ignored !!!! " + kEol;
    TTileInfo& tile = *job.Tile;
    tile.PencilListIndex = static_cast<int32_t>(Catalogue.HandDrawnList.size());
    Catalogue.HandDrawnList.push_back(work.Pencil);
    tile.TileListIndex = static_cast<int32_t>(Catalogue.TileList.size());
    Catalogue.TileList.push_back(work.Standard);
    tile.NotLoaded = false;
    return lines + "      successfully inserted as " + std::to_string(tile.TileListIndex) +
           ". tile into TileList. HandDrawn image also added as " +
           std::to_string(tile.PencilListIndex) + "." + kEol;
}

std::string TTileSetReader::Finish() {
    TImpl& impl = *m_impl;
    impl.LoadPictures(impl.Options.Seed ? *impl.Options.Seed : TPencilRandom::ClockSeed());
    std::string report;
    for (const TReportSlot& slot : impl.Report)
        report += slot.Job >= 0 ? impl.JobLines(impl.Jobs[static_cast<std::size_t>(slot.Job)])
                                : slot.Text + kEol;
    const auto unsaved = std::count_if(impl.Works.begin(), impl.Works.end(),
                                       [](const auto& w) { return w.Loaded && w.CacheNotWritten; });
    if (unsaved > 0)
        report += "!! " + std::to_string(unsaved) + " pencil pictures could not be saved in [" +
                  ReportPath(impl.Folders.PencilDrawingFolder) + "]; they are used from memory." +
                  kEol;
    for (TOneSet& set : impl.Catalogue.KnownSets) {
        for (TSetEntry& entry : set.Tiles) {
            const TTileInfo* tile = impl.Find(entry.TileNumber);
            if (!tile || tile->NotLoaded) {
                entry.TileListIndex = entry.PencilListIndex = -1;
            } else {
                entry.TileListIndex = tile->TileListIndex;
                entry.PencilListIndex = tile->PencilListIndex;
            }
        }
    }
    impl.Jobs.clear();
    impl.Works.clear();
    impl.WorkByPath.clear();
    impl.Report.clear();
    impl.MadeFolders.clear();
    impl.Listings.Clear();
    return report;
}

int LoadTileSets(TTileCatalogue& catalogue, const TTileFolders& folders,
                 const TTileLoadOptions& options) {
    TTileSetReader reader(catalogue, folders, options);
    for (const fs::path& file : ListFilesSorted(folders.TilesFolder, ".txt"))
        reader.ReadTileSetFile(file);
    const std::string preload = std::string("=================") + kEol + reader.Finish();
    int status = 0;
    try {
        WriteFileAtomically(folders.ProgramFolder / "preload.rep", preload, TLinkMode::Replace);
    } catch (const std::exception&) {
        status = -1;
    }
    try {
        WriteFileAtomically(folders.ProgramFolder / "tiles.rep", TilesReport(catalogue),
                            TLinkMode::Replace);
    } catch (const std::exception&) {
        status = -1;
    }
    return status;
}

std::string TilesReport(const TTileCatalogue& catalogue) {
    std::string out;
    if (catalogue.KnownTiles.empty()) {
        out += std::string("No tiles.") + kEol;
    } else {
        out += std::string("TILES: =============") + kEol;
        for (std::size_t n = 0; n < catalogue.KnownTiles.size(); ++n) {
            const TTileInfo* tile = catalogue.KnownTiles[n].get();
            if (!tile) continue;
            out += PadNumber(static_cast<int32_t>(n), 5, ' ') + " " + tile->FileName;
            if (tile->NotLoaded) out += " (couldn't load) ";
            out += " ; " + tile->WebName + " ; " + tile->DeclaredWebName + " ; " +
                   std::to_string(tile->TileListIndex) + " ; " +
                   std::to_string(tile->PencilListIndex) + kEol;
        }
        out += std::string("============= ") + kEol;
    }
    out += kEol;
    if (catalogue.KnownSets.empty()) {
        out += std::string("No schemes.") + kEol;
    } else {
        out += std::string("SCHEMES: ") + kEol;
        for (std::size_t i = 0; i < catalogue.KnownSets.size(); ++i) {
            const TOneSet& set = catalogue.KnownSets[i];
            out += " #" + std::to_string(i) + " " + set.Name + kEol + "  Contains: ";
            for (const TSetEntry& entry : set.Tiles)
                out += "{" + std::to_string(entry.TileNumber) + "," +
                       std::to_string(entry.TileListIndex) + "};";
            if (!set.Tiles.empty()) out += std::string(kEol) + "------------------" + kEol;
        }
    }
    return out;
}

std::string TilePicturePath(const std::string& fileText) {
    std::string path = EndsWithNoCase(fileText, ".bmp") ? fileText : fileText + ".bmp";
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) path.erase(0, 1);
    return path;
}

std::string TileWebName(const std::string& picturePath) {
    std::string web = picturePath.substr(0, picturePath.size() >= 3 ? picturePath.size() - 3 : 0);
    std::replace(web.begin(), web.end(), '\\', '/');
    return web + "gif";
}
