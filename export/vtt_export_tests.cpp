#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "file_io.h"
#include "floor_picture.h"
#include "gui_test_app.h"
#include "temp_folder.h"
#include "vtt_export.h"

namespace fs = std::filesystem;

namespace {

// A wall thread with a tile for every mask (diagonals too, as with OCTATHREADS): tile 100 + mask.
// Tile 400 is listed under south-east and south-west, and under west-east: it stands for
// west-east.
TThreadDef WallThread() {
    TThreadDef wall;
    wall.Name = "Zed";
    for (int mask = 0; mask < 256; ++mask) wall.MaskTiles[mask] = uint16_t(100 + mask);
    wall.MaskTiles[cmSouthEast | cmSouthWest] = 400;
    wall.MaskTiles[cmWest | cmEast] = 400;
    wall.BasicOnly = false;
    return wall;
}
// Doors: 50 in a west-east wall, 51 in a north-south one, 52 standing alone, 53 at the end of
// a wall coming from the north.
TThreadDef DoorThread() {
    TThreadDef door;
    door.Name = "Dvere";
    door.MaskTiles[cmWest | cmEast] = 50;
    door.MaskTiles[cmNorth | cmSouth] = 51;
    door.MaskTiles[0] = 52;
    door.MaskTiles[cmNorth] = 53;
    return door;
}

// A floor from a plan: '.' ground, '#' a wall joined to the wall and door squares beside it,
// 'X' a wall joined to the walls of all eight neighbours, 'h' a hidden '#', 'D' a door joined
// to the walls beside it, '=' tile 400 (west-east).
TFloor PlanFloor(const std::vector<std::string>& plan) {
    const int h = int(plan.size()), w = int(plan[0].size());
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? '.' : plan[y][x]; };
    auto wallish = [](char c) { return c == '#' || c == 'X' || c == 'h' || c == '='; };
    const int sides[4][3] = {{0, -1, cmNorth}, {-1, 0, cmWest}, {1, 0, cmEast}, {0, 1, cmSouth}};
    const int corners[4][3] = {
        {-1, -1, cmNorthWest}, {1, -1, cmNorthEast}, {-1, 1, cmSouthWest}, {1, 1, cmSouthEast}};
    TFloor floor;
    floor.Squares.assign(w, TSquareFlight(h));
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const char c = plan[y][x];
            TSquare& sq = floor.Squares[x][y];
            sq.Status = c == 'h' ? ssHidden : ssNormal;
            int mask = 0;
            for (const auto& s : sides)
                if (wallish(at(x + s[0], y + s[1])) || (c != 'D' && at(x + s[0], y + s[1]) == 'D'))
                    mask |= s[2];
            if (c == 'X')
                for (const auto& d : corners)
                    if (at(x + d[0], y + d[1]) == 'X') mask |= d[2];
            sq.Surface = c == '.'   ? 1
                         : c == '=' ? 400
                         : c == 'D' ? DoorThread().MaskTiles[mask]
                                    : WallThread().MaskTiles[mask];
        }
    return floor;
}

std::string Text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string LinesText(const TVttGeometry& g) {
    std::string out;
    for (const TVttLine& line : g.Lines) {
        if (!out.empty()) out += " | ";
        for (std::size_t i = 0; i < line.size(); ++i)
            out += (i ? " " : "") + Text(line[i].X) + "," + Text(line[i].Y);
    }
    return out;
}
std::string PortalsText(const TVttGeometry& g) {
    std::string out;
    for (const TVttPortal& p : g.Portals) {
        if (!out.empty()) out += " | ";
        out += Text(p.Position.X) + "," + Text(p.Position.Y) + " " + Text(p.From.X) + "," +
               Text(p.From.Y) + " " + Text(p.To.X) + "," + Text(p.To.Y) +
               (p.Rotation == 0                      ? " r0"
                : p.Rotation == std::numbers::pi / 2 ? " r90"
                                                     : " r?");
    }
    return out;
}

TEST(VttGeometryTest, WallsAndDoorsOfSmallFloors) {
    struct Case {
        const char* what;
        std::vector<std::string> plan;
        TRect rect;  // Left -1: the whole floor
        const char* lines;
        const char* portals;
    };
    const Case cases[] = {
        {"straight", {"####"}, {-1}, "0.5,0.5 3.5,0.5", ""},
        {"corner", {"##", ".#"}, {-1}, "0.5,0.5 1.5,0.5 | 1.5,0.5 1.5,1.5", ""},
        {"T", {"###", ".#."}, {-1}, "0.5,0.5 2.5,0.5 | 1.5,0.5 1.5,1.5", ""},
        {"cross", {".#.", "###", ".#."}, {-1}, "1.5,0.5 1.5,2.5 | 0.5,1.5 2.5,1.5", ""},
        {"pillar", {"...", ".#."}, {-1}, "1.25,1.25 1.75,1.25 1.75,1.75 1.25,1.75 1.25,1.25", ""},
        {"diagonal", {"X..", ".X.", "..X"}, {-1}, "0.5,0.5 2.5,2.5", ""},
        {"other diagonal", {"..X", ".X.", "X.."}, {-1}, "2.5,0.5 0.5,2.5", ""},
        {"door in a wall",
         {"#D#"},
         {-1},
         "0.5,0.5 1,0.5 | 2,0.5 2.5,0.5",
         "1.5,0.5 1,0.5 2,0.5 r0"},
        {"door in a north-south wall",
         {"#", "D", "#"},
         {-1},
         "0.5,0.5 0.5,1 | 0.5,2 0.5,2.5",
         "0.5,1.5 0.5,1 0.5,2 r90"},
        {"door standing alone", {"...", ".D."}, {-1}, "", "1.5,1.5 1,1.5 2,1.5 r0"},
        {"hidden wall square", {"#h#"}, {-1}, "0.5,0.5 1,0.5 | 2,0.5 2.5,0.5", ""},
        {"tile of two masks", {"#=#"}, {-1}, "0.5,0.5 2.5,0.5", ""},
        {"walls leave the rectangle",
         {"#####", "..#.."},
         {1, 0, 3, 1},
         "0,0.5 3,0.5 | 1.5,0.5 1.5,1.5",
         ""},
    };
    TVttParams params;
    params.Walls = {WallThread()};
    params.Doors = {DoorThread()};
    params.Filter = sfKnown;
    for (const Case& c : cases) {
        const TFloor floor = PlanFloor(c.plan);
        const TRect rect =
            c.rect.Left < 0 ? TRect{0, 0, floor.Width() - 1, floor.Height() - 1} : c.rect;
        const TVttGeometry g = VttGeometry(floor, rect, params);
        EXPECT_EQ(LinesText(g), c.lines) << c.what;
        EXPECT_EQ(PortalsText(g), c.portals) << c.what;
    }
}

// Without the door thread a door tile is nothing; a door tile that is also a wall tile is a
// door; the filter "all" shows the hidden square.
TEST(VttGeometryTest, ThreadChoiceAndFilter) {
    const TFloor floor = PlanFloor({"#h#"});
    const TRect rect{0, 0, 2, 0};
    TVttParams params;
    params.Walls = {WallThread()};
    params.Filter = sfAll;
    EXPECT_EQ(LinesText(VttGeometry(floor, rect, params)), "0.5,0.5 2.5,0.5");

    TThreadDef door;
    door.MaskTiles[cmWest | cmEast] = floor.Squares[1][0].Surface;  // the wall's own tile
    params.Doors = {door};
    const TVttGeometry g = VttGeometry(floor, rect, params);
    EXPECT_EQ(LinesText(g), "0.5,0.5 1,0.5 | 2,0.5 2.5,0.5");
    EXPECT_EQ(PortalsText(g), "1.5,0.5 1,0.5 2,0.5 r0");
    params.Walls.clear();
    params.Doors.clear();
    EXPECT_TRUE(VttGeometry(floor, rect, params).Lines.empty());
}

// ---- the file ----

QImage Solid(QRgb colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
// A picture whose every pixel differs, so that a shifted, mirrored or swapped copy shows.
QImage Gradient() {
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, y * 6, 255 - x * 3));
    return image;
}

// Tile 1 the gradient, its pencil look green; tile 2 red; the wall tiles 100.. blue.
TTileCatalogue Catalogue() {
    TTileCatalogue cat;
    cat.TileList = {Gradient(), Solid(0xFFFF0000), Solid(0xFF0000FF)};
    cat.HandDrawnList = {Solid(0xFF00FF00)};
    cat.KnownTiles.resize(400);
    auto add = [&cat](int n, int index, int pencil) {
        cat.KnownTiles[n] = std::make_unique<TTileInfo>();
        cat.KnownTiles[n]->NotLoaded = false;
        cat.KnownTiles[n]->TileListIndex = index;
        cat.KnownTiles[n]->PencilListIndex = pencil;
    };
    add(1, 0, 0);
    add(2, 1, -1);
    for (int n = 100; n < 356; ++n) add(n, 2, -1);
    return cat;
}

class VttFileTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureTestApplication(); }
    VttFileTest() {
        // 4 x 3: a wall along the top, ground in pencil and seen, a hidden square, a square
        // without a tile, a door.
        TFloor floor = PlanFloor({"####", "..D.", "...."});
        floor.Squares[0][1].Status = ssPencil;
        floor.Squares[1][2].Status = ssHidden;
        floor.Squares[3][2].Surface = 0;
        floor.Squares[2][2].Surface = 2;
        floor.Name = "Sklep";
        Map.Floors = {floor};
        Params.Walls = {WallThread()};
        Params.Doors = {DoorThread()};
        Params.PixelsPerGrid = 50;
        Options.BandHeight = 7;  // bands end inside squares and the base64 in many pieces
    }
    nlohmann::json Read(const fs::path& file) { return nlohmann::json::parse(ReadWholeFile(file)); }
    static QImage PictureOf(const nlohmann::json& j) {
        const std::string text = j.at("image").get<std::string>();
        QImage image;
        image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(text)), "PNG");
        return image.convertToFormat(QImage::Format_RGB32);
    }
    TTileCatalogue Tiles = Catalogue();
    TMorvaneMap Map;
    TConfig Config;
    TVttParams Params;
    TPictureOptions Options;
    TTempFolder Temp{"qal_vtt"};
};

TEST_F(VttFileTest, FieldsOfTheFormat) {
    const fs::path file = Temp.Path() / "sklep.dd2vtt";
    const TRect rect{0, 0, 3, 1};
    ASSERT_EQ(WriteVttFile(Map, Tiles, Config, 0, rect, Params, file, Options), kPictureWritten);
    const nlohmann::json j = Read(file);
    EXPECT_EQ(j.at("format"), 0.3);
    EXPECT_EQ(j.at("resolution").at("map_origin"), (nlohmann::json{{"x", 0}, {"y", 0}}));
    EXPECT_EQ(j.at("resolution").at("map_size"), (nlohmann::json{{"x", 4}, {"y", 2}}));
    EXPECT_EQ(j.at("resolution").at("pixels_per_grid"), 50);
    // The wall ends where it meets the door's square: the top row is a wall with a stub down.
    const nlohmann::json lines = j.at("line_of_sight");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"([{"x":0.5,"y":0.5},{"x":3.5,"y":0.5}])"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"([{"x":2.5,"y":0.5},{"x":2.5,"y":1.0}])"));
    EXPECT_EQ(j.at("objects_line_of_sight"), nlohmann::json::array());
    ASSERT_EQ(j.at("portals").size(), 1u);
    const nlohmann::json& door = j.at("portals")[0];
    EXPECT_EQ(door.at("position"), (nlohmann::json{{"x", 2.5}, {"y", 1.5}}));
    EXPECT_EQ(door.at("bounds"), nlohmann::json::parse(R"([{"x":2.5,"y":1},{"x":2.5,"y":2}])"));
    EXPECT_DOUBLE_EQ(door.at("rotation").get<double>(), std::numbers::pi / 2);
    EXPECT_EQ(door.at("closed"), true);
    EXPECT_EQ(door.at("freestanding"), false);
    EXPECT_EQ(j.at("environment"),
              (nlohmann::json{{"baked_lighting", true}, {"ambient_light", "ffffffff"}}));
    EXPECT_EQ(j.at("lights"), nlohmann::json::array());
    const QImage image = PictureOf(j);
    EXPECT_EQ(image.size(), QSize(200, 100));
}

// The picture is the picture export's squares at the same size, without frame, margins, title
// or grid; pencil squares in their pencil look, hidden and tileless squares black.
TEST_F(VttFileTest, PictureMatchesThePictureExportSquareBySquare) {
    for (const int p : {50, 73}) {
        Params.PixelsPerGrid = p;
        const fs::path file = Temp.Path() / ("p" + std::to_string(p) + ".dd2vtt");
        const TRect rect{0, 0, 3, 2};
        ASSERT_EQ(WriteVttFile(Map, Tiles, Config, 0, rect, Params, file, Options),
                  kPictureWritten);
        const QImage image = PictureOf(Read(file));
        ASSERT_EQ(image.size(), QSize(4 * p, 3 * p));

        TImageParams pictureParams;
        pictureParams.SquareSize = p;
        pictureParams.GridWidth = 0;
        pictureParams.LegendMode = 0;
        pictureParams.Filter = Params.Filter;
        const TFloorPicture picture(Map, Tiles, Config, pictureParams, 0, rect);
        const QImage expected = picture.Whole().copy(picture.WorkArea());
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) {
                const QRect square(c * p, r * p, p, p);
                EXPECT_EQ(image.copy(square), expected.copy(square))
                    << "square " << c << "," << r << " at " << p;
            }
        EXPECT_EQ(image.pixel(p / 2, p + p / 2), 0xFF00FF00u);      // pencil look
        EXPECT_EQ(image.pixel(p + p / 2, 2 * p + 1), 0xFF000000u);  // hidden
        EXPECT_EQ(image.pixel(3 * p + 1, 2 * p + 1), 0xFF000000u);  // no tile
        EXPECT_EQ(image.pixel(2 * p + 1, 2 * p + 1), 0xFFFF0000u);  // red tile
    }
}

TEST_F(VttFileTest, FailuresKeepTheOldFile) {
    const fs::path file = Temp.Path() / "old.dd2vtt";
    WriteFileAtomically(file, "old");
    std::string error;
    // A rectangle beyond the floor, a size out of range: nothing written.
    EXPECT_EQ(WriteVttFile(Map, Tiles, Config, 0, {0, 0, 4, 2}, Params, file, Options, &error),
              kPictureFailed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(WriteVttFile(Map, Tiles, Config, 1, {0, 0, 1, 1}, Params, file, Options),
              kPictureFailed);
    Params.PixelsPerGrid = 49;
    EXPECT_EQ(WriteVttFile(Map, Tiles, Config, 0, {0, 0, 1, 1}, Params, file, Options),
              kPictureFailed);
    Params.PixelsPerGrid = 50;
    // Stopped at the second band.
    Options.Progress = [](int done, int) { return done < 2; };
    EXPECT_EQ(WriteVttFile(Map, Tiles, Config, 0, {0, 0, 3, 2}, Params, file, Options),
              kPictureCancelled);
    EXPECT_EQ(ReadWholeFile(file), "old");
    // A folder in the file's place.
    Options.Progress = nullptr;
    fs::create_directories(Temp.Path() / "dir.dd2vtt" / "keep");
    EXPECT_EQ(WriteVttFile(Map, Tiles, Config, 0, {0, 0, 3, 2}, Params, Temp.Path() / "dir.dd2vtt",
                           Options, &error),
              kPictureFailed);
    EXPECT_TRUE(fs::exists(Temp.Path() / "dir.dd2vtt" / "keep"));
    const auto left = std::distance(fs::directory_iterator(Temp.Path()), fs::directory_iterator());
    EXPECT_EQ(left, 2);  // no temporary stays beside them
}

}  // namespace
