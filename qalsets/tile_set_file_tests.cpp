// The control file: list items cut at their root, the exact bytes written, and the atomic write.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "temp_folder.h"
#include "tile_set_file.h"

namespace fs = std::filesystem;

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(AddFileToList, CutsTheRootAtItsFirstPlaceWithoutRegardToCase) {
    struct TCase {
        const char *Path, *Root, *Item;
    };
    // Path and root differ in case in the first two rows, the second covering accented letters;
    // "/jinde/zed.bmp" does not hold its root and is expected whole.
    const TCase cases[] = {
        {"/mapy/TILES/Hrad/zed.bmp", "/Mapy/Tiles/", "Hrad/zed.bmp"},
        {"/data/ŽLUŤOUČKÝ/kůň.bmp", "/data/žluťoučký/", "kůň.bmp"},
        // The root somewhere in the middle is cut there, only at its first place.
        {"/home/a/Tiles/x/Tiles/zed.bmp", "Tiles/", "/home/a/x/Tiles/zed.bmp"},
        {"/jinde/zed.bmp", "/Mapy/Tiles/", "/jinde/zed.bmp"},
        {"/Mapy/Tiles/zed.bmp", "", "/Mapy/Tiles/zed.bmp"},
        // A root typed without its closing separator leaves one at the front.
        {"/Mapy/Tiles/zed.bmp", "/Mapy/Tiles", "/zed.bmp"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        // An item already in the list shows that the path is appended after it.
        QStringList items{QStringLiteral("first")};
        AddFileToList(items, Q(c.Path), Q(c.Root));
        EXPECT_EQ(items, QStringList({QStringLiteral("first"), Q(c.Item)}));
    }
}

TEST(IsUncutItem, AbsolutePathsAndDriveLettersAreUncut) {
    // A colon alone does not make a drive: "a:b.bmp" has no separator after the colon, and
    // "12:30.bmp" has a digit before it. "c:zed.bmp" counts because the letter opens the whole
    // item.
    const std::pair<const char*, bool> cases[] = {
        {"Hrad/zed.bmp", false},   {"zed.bmp", false},          {"/home/a/zed.bmp", true},
        {"\\Hrad\\zed.bmp", true}, {"C:\\Mapy\\zed.bmp", true}, {"c:zed.bmp", true},
        {"x/D:/zed.bmp", true},    {"Hrad/a:b.bmp", false},     {"Hrad/12:30.bmp", false},
    };
    for (const auto& [item, uncut] : cases) EXPECT_EQ(IsUncutItem(Q(item)), uncut) << item;
}

TEST(ToCp1250, CzechLettersBecomeTheirBytesAndOthersAQuestionMark) {
    // Each accented letter takes two bytes in UTF-8 and the euro sign three, yet each must come
    // out as a single byte.
    EXPECT_EQ(ToCp1250(Q("Žluťoučký kůň €")), QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \x80"));
    EXPECT_EQ(ToCp1250(Q("a中b")), QByteArray("a?b"));
    EXPECT_TRUE(HasCp1250Form(Q("Příliš žluťoučký")));
    EXPECT_FALSE(HasCp1250Form(Q("中")));
}

TEST(TileSetControlText, PairsOfLinesFromTheStartNumber) {
    TTileSetContent content;
    content.Author = Q("Jiří");
    content.SetName = Q("Hrad");
    content.Start = 500;
    content.Bmp = QStringList{Q("Hrad/zeď.bmp"), Q("Hrad/dvere.bmp"), Q("podlaha.bmp")};
    // One web item fewer than BMP items: numbers 500 and 501 get two lines each, while 502 gets a
    // BMP line only.
    content.Web = QStringList{Q("web/zeď.gif"), Q("web/dvere.jpg")};
    EXPECT_EQ(TileSetControlText(content), QByteArray("# Morvane Map Editor - Tile set file\r\n"
                                                      "MORVANETILESET\r\n"
                                                      "SETAUTHOR Ji\xF8\xED\r\n"
                                                      "SETNAME Hrad\r\n"
                                                      "# Set contents: \r\n"
                                                      "# Obsah sady: \r\n"
                                                      " 500 Hrad\\ze\xEF.bmp\r\n"
                                                      " 500 web\\ze\xEF.gif\r\n"
                                                      " 501 Hrad\\dvere.bmp\r\n"
                                                      " 501 web\\dvere.jpg\r\n"
                                                      " 502 podlaha.bmp\r\n"
                                                      "# End of Set\r\n"));
    // Web items beyond the BMP items are not written.
    content.Bmp = QStringList{Q("a.bmp")};
    // Web still holds two items here, so the second, web/dvere.jpg, has no BMP item to share a
    // number with.
    const QByteArray text = TileSetControlText(content);
    EXPECT_TRUE(text.contains(" 500 a.bmp\r\n 500 web\\ze\xEF.gif\r\n# End of Set\r\n"));
    EXPECT_FALSE(text.contains("dvere"));
}

TEST(TileSetControlText, NumbersRightAlignedInFourCharacters) {
    TTileSetContent content;
    // With 150 items the last number is the start + 149, so 59900 ends at 60049, and 9950 crosses
    // from four digits to five at item 50: 9950 + 50 = 10000.
    for (int i = 0; i < 150; ++i) content.Bmp << QStringLiteral("t%1.bmp").arg(i);
    struct TCase {
        int Start;
        const char* Line;
    };
    const TCase cases[] = {
        {59900, "59900 t0.bmp\r\n"}, {59900, "60049 t149.bmp\r\n"}, {9950, "9950 t0.bmp\r\n"},
        {9950, "9999 t49.bmp\r\n"},  {9950, "10000 t50.bmp\r\n"},   {500, " 500 t0.bmp\r\n"},
        {500, " 649 t149.bmp\r\n"},
    };
    for (const TCase& c : cases) {
        content.Start = c.Start;
        const QByteArray text = TileSetControlText(content);
        // The line break before the expected text pins it to the start of a line, so a missing or
        // surplus space of padding fails the check.
        EXPECT_TRUE(text.contains(QByteArray("\r\n") + c.Line)) << c.Line;
    }
    content.Start = 59900;
    // One line for each of the 150 items, as there are no web items, and seven fixed ones: six
    // before the items and the end line.
    EXPECT_EQ(TileSetControlText(content).count("\r\n"), 150 + 7);
    EXPECT_FALSE(TileSetControlText(content).contains("60050"));
}

TEST(WriteTileSetFile, ReplacesTheTargetThroughSymlinksAndKeepsItsPermissions) {
    TTempFolder temp;
    const fs::path real = temp / "real.txt";
    std::ofstream(real) << "old";
    // Mode 640 is set explicitly so that the later comparison does not depend on the umask of the
    // test run.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The relative target is resolved from the folder of the link, so it names the file beside it.
    fs::create_symlink("real.txt", temp / "link.txt");
    QString error;
    ASSERT_TRUE(
        WriteTileSetFile(QString::fromStdString((temp / "link.txt").string()), "new\r\n", &error));
    EXPECT_TRUE(fs::is_symlink(temp / "link.txt"));
    // Reading real.txt and not the link proves that the bytes reached the target.
    QFile file(QString::fromStdString(real.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new\r\n"));
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
}

TEST(WriteTileSetFile, AFailureSaysWhyAndLeavesWhatWasThere) {
    TTempFolder temp;
    QString error;
    // The parent folders do not exist, so the temporary file cannot be created beside the target.
    EXPECT_FALSE(
        WriteTileSetFile(QString::fromStdString((temp / "no/such/set.txt").string()), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder that holds something stands where the file should go; it has to survive the failed
    // write.
    fs::create_directories(temp / "set.txt" / "keep");
    // Cleared so that the message of the first failure cannot satisfy the second check.
    error.clear();
    EXPECT_FALSE(
        WriteTileSetFile(QString::fromStdString((temp / "set.txt").string()), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(fs::is_directory(temp / "set.txt" / "keep"));
}

}  // namespace
