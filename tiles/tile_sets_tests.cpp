/*
 * Runs the tile loader on control files and pictures written into a temporary folder and checks
 * the catalogue, the two report files and the cache of pencil looks. The usual path is to write
 * pictures and a control file, call Load, which passes a fixed seed, and then look at the new
 * catalogue and the reports in the home folder. Inputs must be on disk before Load. Pictures,
 * control files and cached looks stay there between loads of one test, so a second Load sees what
 * the first left behind.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "file_io.h"
#include "temp_folder.h"
#include "tile_schemes.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {
// The default size 40 is the one the loader stretches pictures to, so these test pictures keep
// their size. An even colour has no edges, and its pencil look comes out all white, which the
// cache tests use as the mark of a computed look.
QImage Flat(QRgb colour, int size = 40) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture with a sharp black/white border, so its pencil look is never all white.
QImage Split() {
    QImage image = Flat(qRgb(255, 255, 255));
    // Columns 0 to 19 turn black and 20 to 39 stay white, so pixel (0, 0) is black.
    // PicturesOutsideTheTilesFolderGetNoCacheFile relies on that corner.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

// Compares whole QRgb values, alpha included; qRgb sets alpha to 255, which is also what an RGB32
// image reports. An image without pixels gives true, so test for isNull() first where that
// matters.
bool AllOf(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

// Gives a test its own home folder with a tile folder and a cache folder below it, plus helpers to
// write inputs, run the loader and read the reports. The members initialise in declaration order,
// so m_tmp has to stay above m_home, which takes its path from it.
class TileSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The home folder itself serves as the program folder, which is why Read finds both
        // reports directly in it.
        m_folders = {m_home, m_home / "Tiles", m_home / "PencilDrawing"};
        fs::create_directories(m_folders.TilesFolder);
        fs::create_directories(m_folders.PencilDrawingFolder);
    }

    // Control files use CR LF like those written on Windows.
    void Control(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        // Binary mode keeps CR LF and cp1250 bytes as given, and streaming a std::string writes
        // its full length, so a NUL inside a line reaches the file too. The temporary stream
        // closes at the end of the statement, before a following Load reads the file.
        std::ofstream(m_folders.TilesFolder / name, std::ios::binary) << text;
    }
    // Makes the missing subfolders, then saves with the format named outright, so the file holds a
    // bitmap whatever the case of its extension. Returns the full path for tests that change file
    // times.
    fs::path Picture(const std::string& relative, const QImage& image) {
        const fs::path path = m_folders.TilesFolder / relative;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
        return path;
    }
    // A fixed seed makes the random draws of the pencil look repeatable. The result is that of
    // LoadTileSets: -1 speaks of a report that could not be written, not of missing or broken
    // pictures.
    int Load(TTileCatalogue& catalogue, int threads = 0, uint64_t seed = 1) {
        TTileLoadOptions options;
        options.Threads = threads;
        options.Seed = seed;
        return LoadTileSets(catalogue, m_folders, options);
    }
    std::string Read(const std::string& name) { return ReadWholeFile(m_home / name); }

    TTempFolder m_tmp{"qal_tiles"};
    const fs::path m_home = m_tmp.Path();
    TTileFolders m_folders;
};

// Keeps the order of the set's entries, so comparisons with it check the order as well as the
// numbers.
std::vector<int> Numbers(const TOneSet& set) {
    std::vector<int> out;
    for (const TSetEntry& entry : set.Tiles) out.push_back(entry.TileNumber);
    return out;
}
}  // namespace

// The quirks of the line rules, each in a file of its own (one set per file).
TEST_F(TileSetTest, ControlFileLineRules) {
    Picture("a.bmp", Split());
    Picture("Sub/b.BMP", Split());
    struct TCase {
        const char* Name;
        std::vector<std::string> Lines;
        std::vector<int> Entries;  // the set's entries; empty: no set at all
    } cases[] = {
        {"leading zeros", {"MORVANETILESET", "SETNAME s", "0007 a.bmp"}, {7}},
        {"number zero, no number, no file text, tab",
         {"MORVANETILESET", "SETNAME s", "0 a", "x a", "12", "13   ", "14\ta", "-3 a", "9 a"},
         {9}},
        {"above 65535",
         {"MORVANETILESET", "SETNAME s", "65536 a", "99999999999 a", "65535 a"},
         {65535}},
        {"indented header", {" MORVANETILESET", "SETNAME s", "1 a"}, {}},
        {"comments and empty lines first",
         {"# c", "", "MORVANETILESET anything", "# c", "", "   SETNAME s   ", "  3   a  "},
         {3}},
        {"line of spaces before the header", {"   ", "MORVANETILESET", "SETNAME s", "1 a"}, {}},
        {"keywords keep their case", {"morvanetileset", "SETNAME s", "1 a"}, {}},
        {"second header is a tile line", {"MORVANETILESET", "MORVANETILESET", "4 a"}, {4}},
        {"no usable line", {"MORVANETILESET", "SETNAME empty", "0 a", "x y"}, {}},
        {"indented comment is data", {"MORVANETILESET", "SETNAME s", " # 5 a", "6 a"}, {6}},
    };
    // Each case rewrites t.txt and starts from an empty catalogue, so no tile or set carries over.
    // "14\ta" shows that a tab does not separate number and file text, and "99999999999" that a
    // number too big for 32 bits is dropped like 65536.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(m_folders.TilesFolder / "t.txt");
        Control("t.txt", c.Lines);
        TTileCatalogue catalogue;
        Load(catalogue);
        if (c.Entries.empty()) {
            EXPECT_TRUE(catalogue.KnownSets.empty());
        } else {
            ASSERT_EQ(catalogue.KnownSets.size(), 1u);
            EXPECT_EQ(Numbers(catalogue.KnownSets[0]), c.Entries);
        }
        for (int n : c.Entries) ASSERT_NE(catalogue.Tile(n), nullptr) << n;
        // KnownTiles is indexed by tile number and reaches just up to the highest one: tile 65535
        // gives size 65536, less one 65535. Comparing with the last entry works because the
        // accepted numbers in a case do not fall. The test for empty keeps the unsigned size from
        // wrapping below zero.
        EXPECT_EQ(catalogue.KnownTiles.empty() ? 0 : catalogue.KnownTiles.size() - 1,
                  c.Entries.empty() ? 0 : static_cast<std::size_t>(c.Entries.back()));
    }
}

// "a.png" shows the two steps in a row: it does not end in ".bmp", so the picture path becomes
// "a.png.bmp", and replacing the last three characters gives "a.png.gif". Case matters neither for
// spotting ".bmp" nor for the replacement, as "\a.bMp" gives "a.gif".
TEST(TilePaths, FileTextsGivePicturePathsAndWebNames) {
    struct TCase {
        std::string Text, Picture, Web;
    } cases[] = {
        {"Dungeon\\Wall01", "Dungeon\\Wall01.bmp", "Dungeon/Wall01.gif"},
        {"Dungeon\\Wall01.BMP", "Dungeon\\Wall01.BMP", "Dungeon/Wall01.gif"},
        {"\\a.bMp", "a.bMp", "a.gif"},
        {"/a", "a.bmp", "a.gif"},
        {"a.png", "a.png.bmp", "a.png.gif"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TilePicturePath(c.Text), c.Picture) << c.Text;
        EXPECT_EQ(TileWebName(TilePicturePath(c.Text)), c.Web) << c.Text;
    }
}

// Covers what a repeated number does. Within the same set name it is the web picture of the tile;
// under another set name it adds the known tile to that set as well.
TEST_F(TileSetTest, EditorPairsSetsAndRepeatedNumbers) {
    Picture("Hrad/zed.bmp", Split());
    Picture("Hrad/dvere.bmp", Split());
    // What the tile-set editor writes: a pair of lines for a tile with a web picture.
    Control("B_hrad.txt", {"# made by the tile-set editor", "MORVANETILESET", "SETAUTHOR Pavel",
                           "SETNAME Hrad a podzem\xed", "# tiles", "#", "   1 Hrad\\zed.bmp",
                           "   1 Web\\zed.gif", "  20 Hrad\\dvere.bmp", "# end"});
    // Read before B_hrad.txt (names are compared without regard to case).
    Control("a_venkov.txt", {"MORVANETILESET", "SETNAME Venkov", "20 Hrad\\zed.bmp", "21 chybi"});
    TTileCatalogue catalogue;
    ASSERT_EQ(Load(catalogue), 0);

    ASSERT_EQ(catalogue.KnownSets.size(), 2u);
    // By plain byte order "B_hrad.txt" would come first, as 'B' is 0x42 and 'a' is 0x61. The read
    // order matters beyond the order of the sets: it decides which file gives tile 20 its picture.
    EXPECT_EQ(catalogue.KnownSets[0].Name, "Venkov");
    EXPECT_EQ(catalogue.KnownSets[1].Name, "Hrad a podzem\xed");
    EXPECT_EQ(catalogue.KnownSets[1].Author, "Pavel");
    EXPECT_EQ(Numbers(catalogue.KnownSets[0]), (std::vector<int>{20, 21}));
    EXPECT_EQ(Numbers(catalogue.KnownSets[1]), (std::vector<int>{1, 20}));

    const TTileInfo* one = catalogue.Tile(1);
    ASSERT_NE(one, nullptr);
    // The second line of the pair is kept as written, backslash included, while WebName is derived
    // from the picture path of the first line.
    EXPECT_EQ(one->DeclaredWebName, "Web\\zed.gif");
    EXPECT_EQ(one->WebName, "Hrad/zed.gif");
    // Tile 20 keeps the picture of the file read first and the set name of the later one.
    const TTileInfo* twenty = catalogue.Tile(20);
    ASSERT_NE(twenty, nullptr);
    EXPECT_EQ(twenty->FileName, "Hrad\\zed.bmp");
    EXPECT_EQ(twenty->SetName, "Hrad a podzem\xed");
    // A missing picture: still defined and listed, without indexes.
    const TTileInfo* missing = catalogue.Tile(21);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->NotLoaded);
    EXPECT_EQ(catalogue.KnownSets[0].Tiles[1].TileListIndex, -1);
    EXPECT_EQ(catalogue.KnownSets[0].Tiles[1].PencilListIndex, -1);
    EXPECT_EQ(catalogue.Picture(21), nullptr);
    // The entries carry the tiles' indexes.
    EXPECT_EQ(catalogue.KnownSets[1].Tiles[1].TileListIndex, twenty->TileListIndex);
    // Tiles 20 and 1 both name zed.bmp and still get a list entry each; tile 21 has no picture and
    // gets none. dvere.bmp is not loaded, because tile 20 was already defined by the earlier file.
    EXPECT_EQ(catalogue.TileList.size(), 2u);
    EXPECT_EQ(catalogue.HandDrawnList.size(), 2u);

    // Same set name in two files: a repeated number only sets DeclaredWebName.
    Control("c_hrad2.txt", {"MORVANETILESET", "SETNAME Hrad a podzem\xed", "20 jina", "1 dalsi"});
    // A new catalogue reads all three control files again. After B_hrad.txt, tiles 20 and 1 both
    // carry the set name that c_hrad2.txt uses, so its two lines count as web names and leave its
    // set without entries.
    TTileCatalogue again;
    Load(again);
    ASSERT_EQ(again.KnownSets.size(), 2u) << "a set whose lines all repeat is dropped";
    EXPECT_EQ(again.Tile(20)->DeclaredWebName, "jina");
    EXPECT_EQ(again.Tile(1)->DeclaredWebName, "dalsi");
}

TEST_F(TileSetTest, ReportsAreWrittenLineByLine) {
    Picture("a.bmp", Split());
    Picture("b.bmp", Split());
    // The file exists and begins like a bitmap but cannot be decoded, so it is reported as found
    // and then as an exception.
    std::ofstream(m_folders.TilesFolder / "broken.bmp", std::ios::binary) << "BM not a bitmap";
    // The numbers are out of order on purpose to tell the reports apart: "preload.rep" follows the
    // lines (3, 1, 2, 7), "tiles.rep" the tile numbers (1, 2, 3, 7). The second line for 3 adds no
    // report line, only the declared web name.
    Control("set.txt",
            {"MORVANETILESET", "SETNAME Prvn\xed", "3 a", "1 chybi", "2 broken", "3 a.gif", "7 b"});
    Control("zz.txt", {"MORVANETILESET", "SETNAME Druh\xe1", "7 b"});
    TTileCatalogue catalogue;
    ASSERT_EQ(Load(catalogue), 0);
    const std::string tiles = m_folders.TilesFolder.string() + "/";
    // Seven spaces before a one-digit number put it in the eighth column, the same place as after
    // "!!" and five spaces in a "not found" line.
    const std::string found = std::string(7, ' ');
    EXPECT_EQ(
        Read("preload.rep"),
        "=================\r\n" + found + "3 a [" + tiles +
            "a.bmp] found.\r\n"
            "      successfully inserted as 0. tile into TileList. HandDrawn image also added "
            "as 0.\r\n"
            "!!     1 chybi [" +
            tiles + "chybi.bmp] not found!\r\n" + found + "2 broken [" + tiles +
            "broken.bmp] found.\r\n"
            " !!!! Exception encountered - ignored !!!! \r\n" +
            found + "7 b [" + tiles +
            "b.bmp] found.\r\n"
            "      successfully inserted as 1. tile into TileList. HandDrawn image also added "
            "as 1.\r\n");
    // The last two fields of a tile are its indexes in TileList and HandDrawnList. Failed pictures
    // use up no index, so 7 follows 3 with index 1. In the sets, the second number of a pair is
    // the TileList index, and tile 7 appears in both sets with the same one.
    EXPECT_EQ(Read("tiles.rep"),
              "TILES: =============\r\n"
              "    1 chybi (couldn't load)  ; chybi.gif ;  ; -1 ; -1\r\n"
              "    2 broken (couldn't load)  ; broken.gif ;  ; -1 ; -1\r\n"
              "    3 a ; a.gif ; a.gif ; 0 ; 0\r\n"
              "    7 b ; b.gif ;  ; 1 ; 1\r\n"
              "============= \r\n"
              "\r\n"
              "SCHEMES: \r\n"
              " #0 Prvn\xed\r\n"
              "  Contains: {3,0};{1,-1};{2,-1};{7,1};\r\n"
              "------------------\r\n"
              " #1 Druh\xe1\r\n"
              "  Contains: {7,1};\r\n"
              "------------------\r\n");

    // With the whole tile folder gone, the loader still writes both reports, replacing those of
    // the first run.
    fs::remove_all(m_folders.TilesFolder);
    TTileCatalogue empty;
    Load(empty);
    EXPECT_EQ(Read("preload.rep"), "=================\r\n");
    EXPECT_EQ(Read("tiles.rep"), "No tiles.\r\n\r\nNo schemes.\r\n");
}

// Only files count as pictures, and only Windows bitmaps load.
TEST_F(TileSetTest, FoldersAndOtherFormatsAreNoPictures) {
    // "1 d" turns into "d.bmp", which exists here as a folder and must be reported as not found.
    fs::create_directories(m_folders.TilesFolder / "d.bmp");
    ASSERT_TRUE(
        Split().save(QString::fromStdString((m_folders.TilesFolder / "p.bmp").string()), "PNG"));
    // Listed in its folder, but pointing nowhere.
    fs::create_symlink("nowhere.bmp", m_folders.TilesFolder / "l.bmp");
    Control("s.txt", {"MORVANETILESET", "SETNAME s", "1 d", "2 p", "3 l"});
    TTileCatalogue catalogue;
    Load(catalogue);
    const std::string tiles = m_folders.TilesFolder.string() + "/";
    EXPECT_EQ(Read("preload.rep"),
              "=================\r\n"
              "!!     1 d [" +
                  tiles +
                  "d.bmp] not found!\r\n"
                  "       2 p [" +
                  tiles +
                  "p.bmp] found.\r\n"
                  " !!!! Exception encountered - ignored !!!! \r\n"
                  "!!     3 l [" +
                  tiles + "l.bmp] not found!\r\n");
    // The PNG under a ".bmp" name is found but not accepted, although QImage can read PNG; the
    // content has to be a bitmap, not just the name.
    EXPECT_TRUE(catalogue.Tile(1)->NotLoaded);
    EXPECT_TRUE(catalogue.Tile(2)->NotLoaded);
    EXPECT_TRUE(catalogue.TileList.empty());
}

TEST_F(TileSetTest, UnreadableControlFileIsReportedAndSkipped) {
    TTileCatalogue catalogue;
    // Uses the reader without LoadTileSets, so the text from Finish() lacks the
    // "=================" line that heads "preload.rep".
    TTileSetReader reader(catalogue, m_folders);
    EXPECT_EQ(reader.ReadTileSetFile(m_folders.TilesFolder / "gone.txt"), -1);
    EXPECT_EQ(reader.Finish(),
              "!! [" + (m_folders.TilesFolder / "gone.txt").string() + "] could not be read!\r\n");
    EXPECT_TRUE(catalogue.KnownSets.empty());
}

// A set made on Windows: backslashes, and folder and file names in another case than on disk.
TEST_F(TileSetTest, WindowsMadeSetLoads) {
    Picture("Hrad/Zdi/Zed01.bmp", Split());
    // The control file's own name is in capitals too, so its ".TXT" has to match regardless of
    // case. The second line also starts with a backslash, which is dropped before the path is
    // looked up.
    Control("HRAD.TXT",
            {"MORVANETILESET", "SETNAME Hrad", "1 hrad\\ZDI\\zed01", "2 \\HRAD\\zdi\\ZED01.BMP"});
    TTileCatalogue catalogue;
    Load(catalogue);
    ASSERT_NE(catalogue.Picture(1), nullptr);
    ASSERT_NE(catalogue.Picture(2), nullptr);
    // The web name keeps the spelling of the control file, whereas the cache path and the report
    // below use the spelling on disk.
    EXPECT_EQ(catalogue.Tile(1)->WebName, "hrad/ZDI/zed01.gif");
    // The cache mirrors the picture's real path and keeps the look unchanged.
    const QImage cached(
        QString::fromStdString((m_folders.PencilDrawingFolder / "Hrad/Zdi/Zed01.bmp").string()));
    // Must come before the AllOf check, since a null image would count as all white.
    ASSERT_FALSE(cached.isNull());
    // Both sides need one pixel format, because QImage's comparison takes images of different
    // formats as unequal, and the file may be read back in another one.
    EXPECT_EQ(cached.convertToFormat(QImage::Format_RGB32), *catalogue.PencilPicture(1));
    EXPECT_FALSE(AllOf(cached.convertToFormat(QImage::Format_RGB32), qRgb(255, 255, 255)));
    EXPECT_NE(Read("preload.rep")
                  .find("[" + m_folders.TilesFolder.string() + "/Hrad/Zdi/Zed01.bmp] found."),
              std::string::npos);
}

TEST_F(TileSetTest, PencilCacheIsReusedAndRefreshed) {
    // The look computed from an even green picture is white, while the hand-edited cache file
    // below is black. The colour of the loaded look therefore tells whether it was computed or
    // read from the cache.
    const fs::path picture = Picture("Pole/trava.bmp", Flat(qRgb(0, 160, 0)));
    Control("pole.txt", {"MORVANETILESET", "SETNAME Pole", "1 Pole\\trava"});
    const fs::path cache = m_folders.PencilDrawingFolder / "Pole/trava.bmp";

    TTileCatalogue first;
    Load(first);
    ASSERT_TRUE(fs::exists(cache)) << "folders of the cache path are created";
    EXPECT_TRUE(AllOf(*first.PencilPicture(1), qRgb(255, 255, 255)));
    EXPECT_TRUE(AllOf(QImage(QString::fromStdString(cache.string())), qRgb(255, 255, 255)));

    // Edited by hand and newer than the picture: loaded unchanged.
    Flat(qRgb(0, 0, 0)).save(QString::fromStdString(cache.string()), "BMP");
    const auto now = fs::file_time_type::clock::now();
    // Both files get the very same time, the borderline at which the cache is still current. Black
    // after this load proves that the file was used and not computed anew.
    fs::last_write_time(picture, now - std::chrono::hours(1));
    fs::last_write_time(cache, now - std::chrono::hours(1));  // same time still counts
    TTileCatalogue reused;
    Load(reused);
    EXPECT_TRUE(AllOf(*reused.PencilPicture(1), qRgb(0, 0, 0)));

    // The picture became newer: computed again and written back.
    fs::last_write_time(picture, now);
    TTileCatalogue refreshed;
    Load(refreshed);
    EXPECT_TRUE(AllOf(*refreshed.PencilPicture(1), qRgb(255, 255, 255)));
    EXPECT_TRUE(AllOf(QImage(QString::fromStdString(cache.string())), qRgb(255, 255, 255)));
    // The rewritten cache file must not be older than its picture, or the next load would compute
    // it again.
    EXPECT_GE(fs::last_write_time(cache), fs::last_write_time(picture));

    // A current cache file that cannot be read is computed and written again.
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << "garbage";
    // Writing the garbage already changed the time; setting it an hour ahead makes sure the file
    // counts as current, so that the loader tries to read it and has to recover from that.
    fs::last_write_time(cache, now + std::chrono::hours(1));
    TTileCatalogue broken;
    Load(broken);
    EXPECT_FALSE(broken.Tile(1)->NotLoaded);
    EXPECT_TRUE(AllOf(*broken.PencilPicture(1), qRgb(255, 255, 255)));
    EXPECT_TRUE(AllOf(QImage(QString::fromStdString(cache.string())), qRgb(255, 255, 255)));
}

TEST_F(TileSetTest, UnwritableCacheKeepsPencilPicturesInMemory) {
    Picture("a.bmp", Split());
    Picture("b.bmp", Flat(qRgb(9, 9, 9)));
    Control("s.txt", {"MORVANETILESET", "SETNAME s", "1 a", "2 b"});
    // A file where the cache folder should be: nothing can be written below it, even by root.
    fs::remove_all(m_folders.PencilDrawingFolder);
    // A regular file now has the folder's name, so creating a path below it fails whatever the
    // user's rights.
    std::ofstream(m_folders.PencilDrawingFolder) << "x";
    TTileCatalogue catalogue;
    Load(catalogue);
    ASSERT_NE(catalogue.PencilPicture(1), nullptr);
    ASSERT_NE(catalogue.PencilPicture(2), nullptr);
    // The look of Split() has a drawn edge, so this shows a real look and not a blank stand-by
    // image.
    EXPECT_FALSE(AllOf(*catalogue.PencilPicture(1), qRgb(255, 255, 255)));
    const std::string report = Read("preload.rep");
    // One line sums up the failed saves; the count 2 covers both pictures.
    EXPECT_NE(
        report.find("!! 2 pencil pictures could not be saved in [" +
                    m_folders.PencilDrawingFolder.string() + "]; they are used from memory.\r\n"),
        std::string::npos)
        << report;
}

// One control file that cannot be read (far too large, a FIFO) costs that file only.
TEST_F(TileSetTest, OversizedOrSpecialControlFilesAreSkipped) {
    Picture("a.bmp", Split());
    Control("a.txt", {"MORVANETILESET", "SETNAME a", "1 a"});
    const fs::path huge = m_folders.TilesFolder / "b.txt";
    std::ofstream(huge) << "MORVANETILESET\r\n2 a\r\n";
    // Sets the length to 100 GiB without using that much disk space. The start of the file is
    // still a valid control file, so the missing tile 2 shows that nothing of it was applied.
    fs::resize_file(huge, std::uintmax_t{100} << 30);  // sparse
    // No process writes to this FIFO, so an ordinary blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo((m_folders.TilesFolder / "c.txt").c_str(), 0644), 0);
    // Sorts after both special files, so tile 4 proves that reading went on past them.
    Control("d.txt", {"MORVANETILESET", "SETNAME d", "4 a"});
    TTileCatalogue catalogue;
    Load(catalogue);
    EXPECT_NE(catalogue.Picture(1), nullptr);
    EXPECT_EQ(catalogue.Tile(2), nullptr);
    EXPECT_NE(catalogue.Picture(4), nullptr);
    const std::string report = Read("preload.rep");
    EXPECT_NE(report.find("!! [" + huge.string() + "] could not be read!"), std::string::npos);
}

// A NUL byte would end the path in the system call: "x.txt\0.bmp" would open "x.txt".
TEST_F(TileSetTest, PicturePathsWithNulAreNotFound) {
    Picture("a.bmp", Split());
    // The lengths 9 and 8 are passed because a string built from the literal alone would end at
    // the NUL. The first text does not end in ".bmp", so its path becomes "a.bmp", NUL, "x.bmp",
    // and the report shows the NUL as "?". The second names the control file itself, which does
    // exist up to the NUL.
    Control("s.txt", {"MORVANETILESET", "SETNAME s", std::string("1 a.bmp\0x", 9),
                      std::string("2 s.txt\0", 8)});
    TTileCatalogue catalogue;
    Load(catalogue);
    EXPECT_TRUE(catalogue.Tile(1)->NotLoaded);
    EXPECT_TRUE(catalogue.Tile(2)->NotLoaded);
    const std::string report = Read("preload.rep");
    EXPECT_EQ(report.find("found."), std::string::npos) << report;
    EXPECT_NE(report.find("a.bmp?x.bmp] not found!"), std::string::npos) << report;
}

// Threads that cannot be started (a process limit, no memory for their stacks) leave the work
// to those that did, down to the calling thread.
TEST_F(TileSetTest, LoadingGoesOnWhenNoThreadStarts) {
    for (int i = 1; i <= 8; ++i) Picture("p" + std::to_string(i) + ".bmp", Split());
    std::vector<std::string> lines{"MORVANETILESET", "SETNAME s"};
    for (int i = 1; i <= 8; ++i) lines.push_back(std::to_string(i) + " p" + std::to_string(i));
    Control("s.txt", lines);
    pthread_attr_t saved, huge;
    // The default attributes belong to the whole process, so they are saved here and put back
    // right after the load, before the checks.
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    ASSERT_EQ(pthread_attr_init(&huge), 0);
    // A stack larger than the address space: every pthread_create fails.
    ASSERT_EQ(pthread_attr_setstacksize(&huge, std::size_t{1} << 50), 0);
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    TTileCatalogue catalogue;
    // Asks for eight threads explicitly, so that starting threads is attempted even on a machine
    // with one core.
    Load(catalogue, 8);
    pthread_setattr_default_np(&saved);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    EXPECT_EQ(catalogue.TileList.size(), 8u);
    EXPECT_EQ(catalogue.HandDrawnList.size(), 8u);
}

// Pictures are opened a batch at a time; a process short of descriptors loads them all still.
TEST_F(TileSetTest, LoadingGoesOnWhenDescriptorsRunShort) {
    // Forty pictures against room for about eight more descriptors, so they cannot all be open at
    // once.
    for (int i = 1; i <= 40; ++i) Picture("p" + std::to_string(i) + ".bmp", Split());
    std::vector<std::string> lines{"MORVANETILESET", "SETNAME s"};
    for (int i = 1; i <= 40; ++i) lines.push_back(std::to_string(i) + " p" + std::to_string(i));
    Control("s.txt", lines);
    // Room for a few more descriptors than are open now: fewer than a batch.
    int open = 0;
    // Adds one for each entry that exists; the descriptor used for listing the folder is itself
    // among them.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) open += entry.exists();
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // Lowers just the soft limit. The hard limit stays as it was, so the saved value can be
    // restored without special rights.
    const struct rlimit few { static_cast<rlim_t>(open + 8), saved.rlim_max };
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    TTileCatalogue catalogue;
    Load(catalogue, 1);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(catalogue.TileList.size(), 40u);
    EXPECT_EQ(catalogue.HandDrawnList.size(), 40u);
    // The pencil cache files were written too.
    EXPECT_EQ(Read("preload.rep").find("could not be saved"), std::string::npos);
}

TEST_F(TileSetTest, PicturesOutsideTheTilesFolderGetNoCacheFile) {
    const fs::path outside = m_home / "Shared" / "x.bmp";
    fs::create_directories(outside.parent_path());
    Split().save(QString::fromStdString(outside.string()), "BMP");
    // Seen from the Tiles folder this leads to "Shared/x.bmp" next to it, so the picture loads
    // although it lies outside.
    Control("s.txt", {"MORVANETILESET", "SETNAME s", "1 ..\\Shared\\x"});
    TTileCatalogue catalogue;
    Load(catalogue);
    ASSERT_NE(catalogue.PencilPicture(1), nullptr);
    // "PencilDrawing/../Shared/x.bmp" would be the picture itself.
    EXPECT_EQ(QImage(QString::fromStdString(outside.string())).pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(TileSetTest, ResultDoesNotDependOnThreads) {
    // Rounds 51 to 60 overwrite p1 to p10, which leaves 50 files for 60 tiles. The marks differ in
    // column, row step and colour from round to round, so that a picture landing at the wrong
    // index shows up in the comparison.
    for (int i = 1; i <= 60; ++i) {
        QImage image = Split();
        for (int y = 0; y < 40; y += 1 + i % 5) image.setPixel(i % 40, y, qRgb(i * 4, 90, 200));
        Picture("p" + std::to_string(i % 50) + ".bmp", image);  // some pictures shared
    }
    std::vector<std::string> lines{"MORVANETILESET", "SETNAME s"};
    for (int i = 1; i <= 60; ++i)
        lines.push_back(std::to_string(i) + " p" + std::to_string(i % 50));
    // Brings a "not found" line into the reports, so that the order of failures is compared as
    // well.
    lines.push_back("61 nowhere");
    Control("s.txt", lines);
    auto run = [&](int threads) {
        // Without this the second run would read the looks the first one saved, and the comparison
        // would say nothing about computing them on several threads.
        fs::remove_all(m_folders.PencilDrawingFolder);
        TTileCatalogue catalogue;
        Load(catalogue, threads, 42);
        // The reports are read inside the run because the next one overwrites them.
        return std::make_pair(std::move(catalogue), Read("preload.rep") + Read("tiles.rep"));
    };
    auto [one, oneReports] = run(1);
    auto [many, manyReports] = run(7);
    EXPECT_EQ(oneReports, manyReports);
    ASSERT_EQ(one.HandDrawnList.size(), 60u);
    ASSERT_EQ(many.HandDrawnList.size(), 60u);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(one.TileList[i], many.TileList[i]) << i;
        EXPECT_EQ(one.HandDrawnList[i], many.HandDrawnList[i]) << i;
    }
    // Tiles naming the same picture share its pencil look, as if read from the cache.
    EXPECT_EQ(*one.PencilPicture(1), *one.PencilPicture(51));
}

TEST_F(TileSetTest, PicturesAreStretchedTo40) {
    // Neither square nor RGB32, so both the stretching and the change of format are exercised.
    QImage wide(80, 20, QImage::Format_RGB888);
    wide.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 40; x < 80; ++x) wide.setPixel(x, y, qRgb(0, 0, 255));
    Picture("wide.bmp", wide);
    Control("s.txt", {"MORVANETILESET", "SETNAME s", "1 wide"});
    TTileCatalogue catalogue;
    Load(catalogue);
    const QImage* picture = catalogue.Picture(1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(40, 40));
    EXPECT_EQ(picture->format(), QImage::Format_RGB32);
    // Halving the width moves the colour border from column 40 to 20. Pure red at 19 and pure blue
    // at 20 show that the stretching does not blend neighbouring pixels; row 39 shows that the 20
    // rows fill the full height.
    EXPECT_EQ(picture->pixel(19, 39), qRgb(255, 0, 0));
    EXPECT_EQ(picture->pixel(20, 0), qRgb(0, 0, 255));
}

TEST_F(TileSetTest, SchemeChoices) {
    Picture("a.bmp", Split());
    // Tile 4 gets its missing picture here, and "4 a" in the second file does not replace it, so
    // it stays unloaded in both sets.
    Control("1.txt", {"MORVANETILESET", "SETNAME Hrad a podzem\xed", "9 a", "4 chybi", "9 a.gif"});
    Control("2.txt", {"MORVANETILESET", "SETNAME Les", "4 a", "2 a"});
    TTileCatalogue catalogue;
    Load(catalogue);
    // Set names are cp1250 bytes in the catalogue, and the choices come out as UTF-8: "\xed" turns
    // into "í".
    EXPECT_EQ(SchemeComboItems(catalogue),
              (std::vector<std::string>{"Všechny dlaždice", "Hrad a podzemí", "Les"}));
    // Choice 0 offers all tiles by number. Choice n from 1 on is KnownSets[n - 1] in line order,
    // and a choice outside the range gives an empty set.
    EXPECT_EQ(Numbers(SchemeTiles(catalogue, 0)), (std::vector<int>{2, 4, 9}));
    EXPECT_EQ(Numbers(SchemeTiles(catalogue, 1)), (std::vector<int>{9, 4}));
    EXPECT_EQ(Numbers(SchemeTiles(catalogue, 2)), (std::vector<int>{4, 2}));
    EXPECT_TRUE(SchemeTiles(catalogue, 3).Tiles.empty());
    EXPECT_TRUE(SchemeTiles(catalogue, -1).Tiles.empty());
    const TOneSet all = SchemeTiles(catalogue, 0);
    EXPECT_EQ(all.Tiles[1].TileListIndex, -1) << "unloaded tiles are offered too";
    EXPECT_EQ(all.Tiles[2].TileListIndex, catalogue.Tile(9)->TileListIndex);

    // Rows are rounded up: 6 tiles in 5 columns need a second row for the last one.
    EXPECT_EQ(TileTableRowCount(0, 5), 0);
    EXPECT_EQ(TileTableRowCount(5, 5), 1);
    EXPECT_EQ(TileTableRowCount(6, 5), 2);
    // With 3 tiles the indexes run from 0 to 2, and stepping past either end wraps round to the
    // other.
    EXPECT_EQ(ViewerNextIndex(2, 3), 0);
    EXPECT_EQ(ViewerPreviousIndex(0, 3), 2);
    EXPECT_EQ(ViewerPreviousIndex(2, 3), 1);
    // An index within the range is taken as it is; "3", one past the end, a negative number and
    // text that is no number all lead to 0.
    EXPECT_EQ(ViewerJumpIndex("2", 3), 2);
    EXPECT_EQ(ViewerJumpIndex("3", 3), 0);
    EXPECT_EQ(ViewerJumpIndex("-1", 3), 0);
    EXPECT_EQ(ViewerJumpIndex("x", 3), 0);
}
