// qalcli tiles | pencil | compose: the tile catalogue and the tile pictures without windows.

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli.h"
#include "cp1250.h"
#include "file_io.h"
#include "folders.h"
#include "pencil_look.h"
#include "text_helpers.h"
#include "tile_bitmaps.h"
#include "tile_masks.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {
// Paths are taken as the bytes given (a cp1250 name is no UTF-8).
QImage ReadPicture(const std::string& path) {
    const QImage image = ReadTileBitmap(fs::path(path));
    // Neither verb that reads a picture catches this, so it leaves the verb before any output file
    // is touched.
    if (image.isNull()) throw std::runtime_error("cannot read the picture \"" + path + "\"");
    return image;
}

// False (with a message) when the file could not be written; the previous file then stays.
bool WritePicture(const QImage& image, const std::string& path) {
    // The picture is encoded in memory first, so a failed encoding never reaches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // RGB888 makes Qt write a 24-bit bitmap.
    if (!buffer.open(QIODevice::WriteOnly) ||
        !image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
        std::cerr << "qalcli: cannot encode the picture \"" << path << "\"\n";
        return false;
    }
    try {
        WriteFileAtomically(fs::path(path), bytes.toStdString());
        return true;
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return false;
    }
}

// Takes --seed out of args, so callers must call it before they count what remains. A seed makes
// the random source repeatable; without one it starts from the clock. A negative or unreadable
// seed throws instead of falling back to the clock.
TPencilRandom RandomFrom(std::vector<std::string>& args) {
    std::string seed;
    if (!TakeOption(args, "--seed", seed)) return TPencilRandom::FromClock();
    const auto value = ParseInt(seed);
    if (!value || *value < 0) throw std::invalid_argument("--seed needs a whole number");
    return TPencilRandom(static_cast<uint64_t>(*value));
}

// The catalogue of ProgramFolder as start-up builds it: reports written, pencil cache filled.
int VerbTiles(TCliContext& context) {
    if (!context.Args.empty()) return ExitUsage;
    const TFolders program(context.ProgramFolder);
    const TTileFolders folders{program.ProgramFolder, program.TilesFolder,
                               program.PencilDrawingFolder};
    std::error_code ec;
    fs::create_directories(folders.TilesFolder, ec);
    fs::create_directories(folders.PencilDrawingFolder, ec);
    TTileCatalogue catalogue;
    // A nonzero status does not stop the verb: the counts are still printed, and only then come
    // the message and exit 1.
    const int status = LoadTileSets(catalogue, folders);
    int defined = 0, loaded = 0;
    for (const auto& tile : catalogue.KnownTiles) {
        // An empty slot is a number without a tile. Of 10 slots with 3 empty and 2 marked
        // NotLoaded, Tiles is 7 and Loaded is 5.
        if (!tile) continue;
        ++defined;
        if (!tile->NotLoaded) ++loaded;
    }
    nlohmann::ordered_json out;
    out["Tiles"] = defined;
    out["Loaded"] = loaded;
    out["Sets"] = nlohmann::ordered_json::array();
    // Set names are held as cp1250 and must be converted, because dump() throws on text that is
    // not UTF-8.
    for (const TOneSet& set : catalogue.KnownSets)
        out["Sets"].push_back({{"Name", Cp1250ToUtf8(set.Name)}, {"Entries", set.Tiles.size()}});
    std::cout << out.dump(2) << "\n";
    if (status != 0) std::cerr << "qalcli: the load reports could not be written\n";
    return status == 0 ? 0 : 1;
}

int VerbPencil(TCliContext& context) {
    auto args = context.Args;
    TPencilRandom random = RandomFrom(args);
    if (args.size() != 2) return ExitUsage;
    // The input is read and redrawn completely before the output is written, so IN and OUT may
    // name the same file.
    return WritePicture(MakePencilLook(ReadPicture(args[0]), random), args[1]) ? 0 : 2;
}

int VerbCompose(TCliContext& context) {
    auto args = context.Args;
    // The flag and the seed go first so that exactly IN, STATUS and OUT are left to count.
    const bool pencilMode = TakeFlag(args, "--pencil");
    TPencilRandom random = RandomFrom(args);
    if (args.size() != 3) return ExitUsage;
    const auto status = ParseInt(args[1]);
    if (!status || *status < 0 || *status > 3) return ExitUsage;
    const QImage standard = ReadPicture(args[0]);
    // Stays a null image unless both --pencil is given and the status is ssPencil. In the other
    // cases the seed is still checked but has no effect on the picture.
    QImage pencil;
    if (pencilMode && *status == ssPencil) pencil = MakePencilLook(standard, random);
    return WritePicture(
               ComposeSquarePicture(standard, &pencil, *status, pencilMode, PrepareMasks()),
               args[2])
               ? 0
               : 2;
}

const TVerbRegistrar kTiles("tiles", "tiles", VerbTiles);
const TVerbRegistrar kPencil("pencil", "pencil IN.bmp OUT.bmp [--seed N]", VerbPencil);
const TVerbRegistrar kCompose("compose", "compose IN.bmp STATUS OUT.bmp [--pencil] [--seed N]",
                              VerbCompose);
}  // namespace
