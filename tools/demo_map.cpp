// The demo map "Hrad Dračí skála": a castle courtyard with a hall and a tower, and the cellar
// below it, drawn from character plans. Walls, doors and roads get their connection shapes
// from their neighbours, as the thread tool would give them.

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "cp1250.h"
#include "demo_texts.h"
#include "demo_tiles.h"
#include "map_file.h"
#include "map_model.h"

namespace demo {

namespace {

constexpr int DoorH = 40, DoorV = 41;

// Marks whose tile does not depend on the neighbours. '#', 'D' and 'r' are absent because
// SurfaceAt works them out from the squares around them.
const std::map<char, int> PlainTiles = {
    {'=', 1},  {'m', 2},  {'c', 3},  {'w', 4},   {'d', 6},   {'M', 7},  {'x', 8},
    {'k', 9},  {'v', 10}, {'.', 20}, {',', 21},  {'~', 22},  {'s', 23}, {':', 24},
    {'T', 25}, {'P', 26}, {'b', 27}, {'o', 28},  {'L', 30},  {'X', 31}, {'<', 42},
    {'>', 43}, {'O', 44}, {'C', 45}, {'t', 46},  {'B', 47},  {'A', 48}, {'p', 49},
    {'^', 50}, {'R', 51}, {'F', 52}, {'W', 208}, {'I', 203}, {'H', 202}};

// One floor as text, a character per square. The width is that of the first row, so a plan needs
// at least one row, and BuildFloor checks that the others are as long.
struct TPlan {
    std::string Name;
    int OffsetX = 0, OffsetY = 0;
    std::vector<std::string> Rows;
    int Width() const { return static_cast<int>(Rows[0].size()); }
    int Height() const { return static_cast<int>(Rows.size()); }
    // Outside the plan this gives '\0', which is no plan mark, so SideMask can ask about
    // neighbours beyond the edge.
    char At(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width() && y < Height() ? Rows[y][x] : '\0';
    }
};

// Side connections of a wall or road square: neighbours that continue the run.
int SideMask(const TPlan& plan, int x, int y, const std::string& joins, bool edgeJoins) {
    // The edge is decided by edgeJoins alone. The road square (0, 17) of the ground plan has no
    // left neighbour, yet gets MaskW, so the road runs on off the map.
    auto joined = [&](int u, int v) {
        const char c = plan.At(u, v);
        return c == '\0' ? edgeJoins : joins.find(c) != std::string::npos;
    };
    return (joined(x, y - 1) ? MaskN : 0) | (joined(x - 1, y) ? MaskW : 0) |
           (joined(x + 1, y) ? MaskE : 0) | (joined(x, y + 1) ? MaskS : 0);
}

// A negative index for a mask falls back to the first road tile.
int RoadTile(int mask) {
    return RoadFirst + std::max(BasicMaskIndex(mask), 0);
}

int SurfaceAt(const TPlan& plan, int x, int y) {
    const char c = plan.At(x, y);
    // Doors count as part of the wall, so the run is not broken beside them. At (3, 1) of the
    // ground plan only the east and south neighbours are walls, which gives the corner MaskE |
    // MaskS.
    if (c == '#') return WallTile(SideMask(plan, x, y, "#D", false));
    if (c == 'D') {
        // Wall on both the left and the right means the door sits in a horizontal run: the gate at
        // (12, 12) has '#' at x 11 and 13 and becomes DoorH. Anything else becomes DoorV.
        const int sides = SideMask(plan, x, y, "#", false) & (MaskW | MaskE);
        return sides == (MaskW | MaskE) ? DoorH : DoorV;
    }
    // Roads also join the marks 'I' and 'H' and doors. The square (12, 13) lies between the gate
    // above and an 'I' below, so it gets MaskN | MaskS.
    if (c == 'r') return RoadTile(SideMask(plan, x, y, "rIHD", true));
    const auto it = PlainTiles.find(c);
    // A mistyped mark stops the run here instead of putting a wrong tile on the map.
    if (it == PlainTiles.end()) throw std::runtime_error(std::string("unknown plan mark ") + c);
    return it->second;
}

TFloor BuildFloor(const TPlan& plan, const std::vector<std::string>& statusRows) {
    // Must come before the squares are read, because At checks x against the first row only and
    // would read past the end of a shorter one.
    for (const std::string& row : plan.Rows)
        if (static_cast<int>(row.size()) != plan.Width())
            throw std::runtime_error("ragged plan row in " + plan.Name + ": " + row);
    TFloor floor;
    // The plan texts are UTF-8 here, while the map holds cp1250.
    floor.Name = Utf8ToCp1250(plan.Name);
    floor.OffsetX = plan.OffsetX;
    floor.OffsetY = plan.OffsetY;
    // The floor is stored by columns, Squares[x][y], while the plans are rows, Rows[y][x]; hence
    // width outside and height inside.
    floor.Squares.assign(plan.Width(), TSquareFlight(plan.Height()));
    for (int x = 0; x < plan.Width(); ++x) {
        for (int y = 0; y < plan.Height(); ++y) {
            TSquare& square = floor.Squares[x][y];
            square.Surface = static_cast<uint16_t>(SurfaceAt(plan, x, y));
            // Status plan: H hidden, P pencil, N normal.
            const char s = statusRows.at(y).at(x);
            // A mark other than H or P counts as normal. The at() calls above throw if the status
            // plan is smaller than the floor plan.
            square.Status = s == 'H' ? ssHidden : s == 'P' ? ssPencil : ssNormal;
        }
    }
    return floor;
}

// Status plans: rectangles painted over a default.
std::vector<std::string> StatusPlan(int w, int h, char fill) {
    return std::vector<std::string>(h, std::string(w, fill));
}
// Both corners are included, and a later rectangle paints over an earlier one. A corner outside
// the plan throws from at().
void StatusRect(std::vector<std::string>& plan, int left, int top, int right, int bottom, char s) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) plan.at(y).at(x) = s;
}

}  // namespace

// Works in a fixed order: plans, status plans, floors, then legends, which write into the squares
// of finished floors. A bad mark, ragged row or misplaced legend throws before the save at the
// end, so the map file is not touched by it.
void WriteDemoMap(const std::filesystem::path& path) {
    // Floor 0 lies above floor 1. The stairs down in the tower, (20, 3) here, sit over the
    // stairs up of the cellar, (17, 1) there: the cellar's offset (3, 2) lines them up.
    const TPlan ground{"Nádvoří a hodovní síň",
                       0,
                       0,
                       {
                           // 0         1         2
                           // 0123456789012345678901234567
                           "P..T.,,....T.......P...,.T.P",  // 0
                           ".T.####################..T..",  // 1
                           ".P.#wwwFwww#cccccc#===#...P.",  // 2
                           "...#wkkkkkw#cccccc#=>=#.b...",  // 3
                           ".b.#wktttkw#cccccc#===#..T..",  // 4
                           "...#wkkkkkw#cccccc#B=C#.....",  // 5
                           ".T.#wBwwwCw#cccccc##D##.P...",  // 6
                           "...####D####cccccccccc#..,..",  // 7
                           "T..#cccccccccccccccccc#.....",  // 8
                           "...#ccWccccccccccccOcc#..T..",  // 9
                           ".,.#cccccccccccccccccc#.....",  // 10
                           "...#BBcccccccccccccxxc#.b...",  // 11
                           "P..#########D##########..P..",  // 12
                           "..,...T.....r.........T..,..",  // 13
                           "~~~~~~~~~~~~I~~~~~~~~~~~~~~~",  // 14
                           "s~~~~~~~~~~~I~~~~~~~~~~~~~ss",  // 15
                           "::s.........r........o...s::",  // 16
                           "rrrrrrrrrrrrr...T.....,.b...",  // 17
                           "..P.........r.....T.......P.",  // 18
                           ".T...bb.....r..,,.....P....T",  // 19
                       }};
    // A plan position plus the offset gives the position shared by both floors: 17 + 3 = 20 and 1
    // + 2 = 3 for the stairs. A column added at the left or a row added at the top of either plan
    // shifts its squares, so the offset, the status rectangles and the legend positions must
    // follow.
    const TPlan cellar{"Sklepení",
                       3,
                       2,
                       {
                           // 0         1
                           // 01234567890123456789
                           "XXXXXXXXXXXXXX#####X",  // 0
                           "X#########XXXX#==<#X",  // 1
                           "X#MMMMMMM#XXXX#===#X",  // 2
                           "X#MOMAMOM#XXXX#B==#X",  // 3
                           "X#MFMMMFM#XXXX##D##X",  // 4
                           "X#MOMMMOM#XXXXXX=XXX",  // 5
                           "X#MMMMMMM#XXXXXX=XXX",  // 6
                           "X####D####XXXXXX=XXX",  // 7
                           "XXXXX==m===m==m=XXXX",  // 8
                           "XXXXXXXXxXXXX###D###",  // 9
                           "XvvvvvvvxvvXX#==^==#",  // 10
                           "XvvLLvvpvvXXX#C===C#",  // 11
                           "XxvvLLvvvXXXX#==C==#",  // 12
                           "XXXXXXXXXXXXX#######",  // 13
                       }};

    // The heroes came through the gate: the courtyard and everything south of the castle is
    // seen, the hall is known from a sketch, the land north of the castle is unknown.
    auto groundStatus = StatusPlan(ground.Width(), ground.Height(), 'N');
    StatusRect(groundStatus, 0, 0, 27, 0, 'H');
    StatusRect(groundStatus, 0, 1, 2, 11, 'P');
    StatusRect(groundStatus, 23, 1, 27, 11, 'P');
    // Takes in the hall's walls at x 3 and 11 and y 1 and 7, so its door at (7, 7) is in pencil
    // too.
    StatusRect(groundStatus, 3, 1, 11, 7, 'P');
    // In the cellar they looked down the stairs; a captured guard described the shrine and the
    // corridor; the treasury and the cave are still hidden.
    auto cellarStatus = StatusPlan(cellar.Width(), cellar.Height(), 'H');
    // The stair room with its walls and its door at (16, 4). The four rectangles do not overlap,
    // so their order is free.
    StatusRect(cellarStatus, 14, 0, 18, 4, 'N');
    StatusRect(cellarStatus, 16, 5, 16, 7, 'N');
    StatusRect(cellarStatus, 4, 8, 16, 8, 'P');
    StatusRect(cellarStatus, 1, 1, 9, 7, 'P');

    TMorvaneMap map;
    InitMap(map, "QAL", Utf8ToCp1250("Hrad Dračí skála"));
    // New floors default to the size of the ground plan, 28 by 20.
    map.DefaultFloorWidth = ground.Width();
    map.DefaultFloorHeight = ground.Height();
    // The order of these two calls sets the floor numbers used by the legends: 0 is the ground, 1
    // the cellar.
    map.Floors.push_back(BuildFloor(ground, groundStatus));
    map.Floors.push_back(BuildFloor(cellar, cellarStatus));

    // X and Y count within the floor's own plan, without its offset: the cellar stairs are at (17,
    // 1), not (20, 3). Text is UTF-8 until it is stored.
    struct TPlaced {
        int Floor, X, Y;
        const char* Text;
        uint8_t Flags;
    };
    // MakeLegendFlags(italic, bold, underline, handwritten, size, colour)
    const TPlaced legends[] = {
        {0, 12, 12, "Brána hradu Dračí skála",
         MakeLegendFlags(false, true, false, false, lsLarge, lcBasic)},
        {0, 12, 14, "Most přes příkop - vrže, ale unese i koně",
         MakeLegendFlags(true, false, false, false, lsNormal, lcFriendly)},
        {0, 6, 9, "Studna: voda je otrávená!",
         MakeLegendFlags(false, true, false, false, lsVeryLarge, lcDanger)},
        {0, 7, 4, "Hodovní síň", MakeLegendFlags(false, false, false, true, lsLarge, lcBasic)},
        {0, 9, 6, "Truhla: 40 zlatých a stříbrný pohár",
         MakeLegendFlags(true, false, false, true, lsNormal, lcFriendly)},
        {0, 20, 3, "Schody do sklepení",
         MakeLegendFlags(false, false, true, false, lsNormal, lcWarning)},
        {0, 0, 17, "Cesta do vesnice Hluboká",
         MakeLegendFlags(false, false, false, false, lsSmaller, lcBasic)},
        {0, 19, 9, "Pranýř", 0},
        {1, 17, 1, "Schody nahoru do věže", 0},
        {1, 5, 3, "Svatyně Dračího boha",
         MakeLegendFlags(true, true, false, false, lsLarge, lcWarning)},
        {1, 16, 10, "Past! Jehly v podlaze",
         MakeLegendFlags(false, true, true, false, lsVeryLarge, lcDanger)},
        {1, 16, 12, "Poklad rodu Dračích",
         MakeLegendFlags(false, true, false, false, lsSmaller, lcFriendly)},
        {1, 8, 9, "Zřícená chodba, padá kamení",
         MakeLegendFlags(true, false, false, false, lsSmaller, lcWarning)},
        {1, 4, 12, "Lávové jezírko",
         MakeLegendFlags(false, false, false, true, lsNormal, lcDanger)},
    };
    // Each square holds one LegendIndex, so a second legend on the same square would replace the
    // first. A position outside its floor throws from at().
    for (const TPlaced& l : legends) {
        TSquare& square = map.Floors.at(l.Floor).Squares.at(l.X).at(l.Y);
        map.Legends.push_back({Utf8ToCp1250(l.Text), l.Flags});
        // Read after the push, so it names the entry just added however many the list held before.
        // The field has 16 bits, which bounds the number of legends.
        square.LegendIndex = static_cast<uint16_t>(map.Legends.size() - 1);
    }
    // The target folder has to exist before the map is saved into it.
    std::filesystem::create_directories(path.parent_path());
    SaveMapFile(map, path);
}

}  // namespace demo
