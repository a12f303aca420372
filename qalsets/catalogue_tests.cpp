// A control file written by the tile-set editor, read by qal's tile catalogue: the set with its
// name and author, every tile numbered from the start with its picture, and the web line of a
// pair kept as the declared web name.

#include <gtest/gtest.h>

#include <QImage>
#include <QTextStream>
#include <filesystem>

#include "sets_batch.h"
#include "temp_folder.h"
#include "tile_set_file.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {
// The catalogue qal loads from these folders, on one thread with fixed pencil draws.
TTileCatalogue LoadAsQalDoes(const TTileFolders& folders) {
    TTileCatalogue catalogue;
    TTileLoadOptions options;
    options.Threads = 1;
    options.Seed = 1;
    LoadTileSets(catalogue, folders, options);
    return catalogue;
}
}  // namespace

TEST(TileSetInQal, TheWrittenControlFileLoadsAsATileSet) {
    TTempFolder home;
    const TTileFolders folders{home.Path(), home / "Tiles", home / "PencilDrawing"};
    fs::create_directories(folders.PencilDrawingFolder);
    const char* pictures[] = {"Hrad/zeď.bmp", "Hrad/Dveře.bmp", "podlaha.bmp"};
    QStringList bmp;
    for (const char* relative : pictures) {
        const fs::path path = folders.TilesFolder / fs::u8path(relative);
        fs::create_directories(path.parent_path());
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(qRgb(200, 10, 10));
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
        AddFileToList(bmp, QString::fromStdString(path.string()),
                      QString::fromStdString(folders.TilesFolder.string()) + "/");
    }
    TTileSetContent content{QString::fromUtf8("Jiří"), QString::fromUtf8("Hrad Dračí skála"), 59999,
                            bmp, QStringList{"web/zeď.gif", "web/dvere.jpg"}};
    ASSERT_TRUE(
        WriteTileSetFile(QString::fromStdString((folders.TilesFolder / "hrad.txt").string()),
                         TileSetControlText(content), nullptr));

    const TTileCatalogue catalogue = LoadAsQalDoes(folders);

    ASSERT_EQ(catalogue.KnownSets.size(), 1u);
    const TOneSet& set = catalogue.KnownSets[0];
    EXPECT_EQ(set.Name, "Hrad Dra\xE8\xED sk\xE1la");
    EXPECT_EQ(set.Author, "Ji\xF8\xED");
    ASSERT_EQ(set.Tiles.size(), 3u);  // each pair of lines is one tile
    const struct {
        int Number;
        const char *FileName, *Declared;
    } tiles[] = {{59999, "Hrad\\ze\xEF.bmp", "web\\ze\xEF.gif"},
                 {60000,
                  "Hrad\\Dve\xF8"
                  "e.bmp",
                  "web\\dvere.jpg"},
                 {60001, "podlaha.bmp", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(tiles[i].Number);
        EXPECT_EQ(set.Tiles[i].TileNumber, tiles[i].Number);
        const TTileInfo* tile = catalogue.Tile(tiles[i].Number);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->FileName, tiles[i].FileName);
        EXPECT_EQ(tile->DeclaredWebName, tiles[i].Declared);
        EXPECT_FALSE(tile->NotLoaded);  // the picture was found through the written path
        ASSERT_NE(catalogue.Picture(tiles[i].Number), nullptr);
        EXPECT_EQ(catalogue.Picture(tiles[i].Number)->pixel(5, 5), qRgb(200, 10, 10));
    }
}

// A tile sheet imported in the batch form: qal's catalogue loads the converted tiles as they are.
TEST(TileSetInQal, AnImportedSheetLoadsAsATileSet) {
    TTempFolder home;
    const TTileFolders folders{home.Path(), home / "Tiles", home / "PencilDrawing"};
    fs::create_directories(folders.PencilDrawingFolder);
    fs::create_directories(folders.TilesFolder);
    // Two 64 px cells with a spacing of 4: green, and a transparent one with a red dot.
    QImage sheet(132, 64, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) sheet.setPixel(x, y, qRgb(0, 160, 0));
    sheet.setPixel(100, 32, qRgb(255, 0, 0));
    const QString sheetPath = QString::fromStdString((home / "pack.png").string());
    ASSERT_TRUE(sheet.save(sheetPath));

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const QString tiles = QString::fromStdString(folders.TilesFolder.string());
    ASSERT_EQ(RunSetsBatch({"--out", tiles + "/pack.txt", "--name", "Pack", "--author", "GM",
                            "--start", "800", "--bmp-root", tiles, "--sheet", sheetPath, "--tile",
                            "64x64", "--spacing", "4"},
                           out, err),
              0)
        << errText.toStdString();

    const TTileCatalogue catalogue = LoadAsQalDoes(folders);
    ASSERT_EQ(catalogue.KnownSets.size(), 1u);
    ASSERT_EQ(catalogue.KnownSets[0].Tiles.size(), 2u);
    const TTileInfo* second = catalogue.Tile(801);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FileName, "Pack\\pack_r01c02.bmp");
    EXPECT_FALSE(second->NotLoaded);
    ASSERT_NE(catalogue.Picture(800), nullptr);
    EXPECT_EQ(catalogue.Picture(800)->pixel(20, 20), qRgb(0, 160, 0));
    EXPECT_EQ(catalogue.Picture(801)->pixel(3, 3), qRgb(0, 0, 0));  // transparency over black
}
