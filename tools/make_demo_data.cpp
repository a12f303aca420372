// Regenerates the shipped data tree (tile sets, web pictures, configuration, help texts and
// the demo map). Run by hand: make_demo_data <folder>, normally the repository's data/.

#include <QImage>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>

#include "demo_output.h"
#include "demo_paint.h"
#include "demo_prefabs.h"
#include "demo_texts.h"
#include "demo_threads.h"
#include "demo_tiles.h"
#include "pencil_look.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace {

// Writes a BMP, a web GIF and a pencil GIF for each tile of the set, collecting the control file's
// lines on the way. The generator comes by reference, so its state runs on from tile to tile and
// from set to set.
void WriteTileSet(const fs::path& root, const demo::TTileSetDef& set, std::mt19937& random) {
    std::vector<std::string> lines = {"# Morvane Map Editor - Tile set file",
                                      "MORVANETILESET",
                                      "SETAUTHOR QAL",
                                      "SETNAME " + set.Name,
                                      "# Set contents: ",
                                      "# Obsah sady: "};
    lines.insert(lines.end(), set.Notes.begin(), set.Notes.end());
    // Borrowed tiles get a line but no picture, as their path points to a file of another set.
    for (const auto& [number, path] : set.Borrowed)
        lines.push_back(PadNumber(number, 4, ' ') + " " + path);
    for (const demo::TTileDef& tile : set.Tiles) {
        QImage img(demo::TileSide, demo::TileSide, QImage::Format_RGB32);
        // A new QImage holds undefined pixels; the fill gives a defined colour wherever a painter
        // leaves gaps.
        img.fill(Qt::black);
        tile.Paint(img);
        // Must come before the pictures are written: WriteGif throws above 256 colours, and the
        // BMP and the GIF then show the same colours.
        demo::LimitColours(img);
        const fs::path rel = fs::path(set.Folder) / (tile.Stem + ".bmp");
        demo::WriteBmp(root / "Tiles" / rel, img);
        const fs::path web = fs::path(set.Folder) / (tile.Stem + ".gif");
        demo::WriteGif(root / "Export" / demo::WebTilesFolder / web, img);
        // A fixed seed keeps the shipped web pictures of pencil squares the same between runs.
        std::uniform_int_distribution<int> draw(0, 19);
        demo::WriteGif(root / "Export" / demo::WebPencilFolder / web,
                       MakePencilLook(img, [&] { return draw(random); }));
        // The backslash is written out, so the control file reads the same whichever system the
        // tool runs on, for example "Potok\creek_0.bmp".
        lines.push_back(PadNumber(tile.Number, 4, ' ') + " " + set.Folder + "\\" + tile.Stem +
                        ".bmp");
    }
    lines.push_back("# End of Set");
    // The control file comes last, so an exception while painting or writing a picture leaves it
    // unwritten.
    demo::WriteTextFile(root / "Tiles" / set.FileName, lines);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_data <data folder>\n");
        return 2;
    }
    try {
        const fs::path root = argv[1];
        // One generator serves all three sets. Reordering the calls below, or adding a tile in an
        // early set, can therefore change the pencil pictures of later tiles.
        std::mt19937 random(20061222);
        WriteTileSet(root, demo::DungeonSet(), random);
        WriteTileSet(root, demo::CountrySet(), random);
        WriteTileSet(root, demo::CreekSet(), random);
        demo::WriteWebPictures(root / "Export");
        demo::WriteConfigFiles(root);
        demo::WriteHelpFiles(root / "help");
        demo::WriteThreadFiles(root / "Threads");
        demo::WriteCreekThread(root / "Threads");
        demo::WriteDoorThread(root / "Threads");
        demo::WritePrefabFiles(root / "Prefabs");
        demo::WriteDemoPrefabs(root / "Prefabs");
        demo::WriteDemoMap(root / "Maps" / "demo.arm");
    } catch (const std::exception& e) {
        // Files written before the exception stay in the folder. Exit code 1 means such a failure,
        // 2 a wrong number of arguments.
        std::fprintf(stderr, "make_demo_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
