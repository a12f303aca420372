#pragma once
// The demo tile sets: every tile's number, file name, Czech description and painter.

#include <QImage>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace demo {

struct TTileDef {
    int Number = 0;
    std::string Stem;     // file name without ".bmp"
    std::string Caption;  // Czech description (UTF-8), used in the control file's comments
    std::function<void(QImage&)> Paint;
};

struct TTileSetDef {
    std::string FileName;            // control file name in the Tiles folder
    std::string Folder;              // subfolder of the pictures
    std::string Name;                // SETNAME (UTF-8)
    std::vector<std::string> Notes;  // comment lines describing the numbering (UTF-8)
    std::vector<TTileDef> Tiles;
    // Tiles of another set listed in this one too: number and picture path as written.
    std::vector<std::pair<int, std::string>> Borrowed;
};

// Side connection bits of a wall or road mask.
constexpr int MaskN = 64, MaskW = 16, MaskE = 8, MaskS = 2;
// The 16 masks of a wall or road made of side connections only, ascending; a family's tile
// for BasicMaskOrder[i] is its first number + i.
extern const int BasicMaskOrder[16];
// The place of a mask in BasicMaskOrder; -1 for masks with corner bits.
int BasicMaskIndex(int mask);
constexpr int WallFirst = 100;
constexpr int RoadFirst = 220;
int WallTile(int mask);  // 0 for masks with corner bits

TTileSetDef DungeonSet();
TTileSetDef CountrySet();

}  // namespace demo
