// The converter without its window: the choice of sources, the GIF names and places, the palette
// rule, and a run that reports what it could not convert and goes on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "gif_batch.h"
#include "gif_convert.h"
#include "qt_path.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A picture of exactly n distinct colours.
QImage Colours(int n) {
    QImage image(32, 16, QImage::Format_RGB32);
    // The 512 pixels cycle through the n colour indexes, so each index is used for n up to 512.
    // Red alone separates 256 neighbouring indexes, because 7 is odd. Index 256 has red 0 again
    // like index 0, and there green tells them apart: 256 / 37 * 20 = 120 against 0. Without that,
    // 257 and 300 would not go over the palette limit.
    for (int i = 0; i < 32 * 16; ++i)
        image.setPixel(i % 32, i / 32,
                       qRgb((i % n) * 7 % 256, (i % n) / 37 * 20, (i % n) % 3 * 90));
    return image;
}

// ASSERT_TRUE needs a void function and leaves only this helper: after a failed save the calling
// test is marked failed but still runs on.
void SaveBmp(const fs::path& path, const QImage& image) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(image.save(Q(path), "BMP"));
}

TEST(ChooseSources, BrowsedFilesFirstThenTheSelectedItemsElseAll) {
    const QStringList items{"a.bmp", "b.bmp", "c.bmp", "d.bmp"};
    // The browsed file wins even though a.bmp is selected in the list.
    EXPECT_EQ(ChooseSources({"/x/q.bmp"}, "/t", items, {true, false, false, false}),
              QStringList({"/x/q.bmp"}));
    // Flags and items are matched by index: 1 and 3 are set, so b.bmp and d.bmp are taken, in list
    // order.
    EXPECT_EQ(ChooseSources({}, "/t", items, {false, true, false, true}),
              QStringList({"/t/b.bmp", "/t/d.bmp"}));
    EXPECT_EQ(ChooseSources({}, "/t", items, {false, false, false, false}),
              QStringList({"/t/a.bmp", "/t/b.bmp", "/t/c.bmp", "/t/d.bmp"}));
    // The root folder already ends in a slash and must not get a second one, which would give
    // "//a.bmp".
    EXPECT_EQ(ChooseSources({}, "/", {"a.bmp"}, {false}), QStringList({"/a.bmp"}));
    EXPECT_TRUE(ChooseSources({}, "/t", {}, {}).isEmpty());
}

TEST(GifTarget, NameAndFolderOfEachGif) {
    struct TCase {
        const char* Source;
        bool WithFolder;
        const char *Folder, *Path;
    };
    // A trailing ".bmp" wins over an earlier one: "zed.bmp.bmp" has 11 characters and keeps the
    // first 7, "zed.bmp". In "zed.bmp.old" nothing trails, so the name is cut at the first ".bmp",
    // at position 3. For "/zed.bmp" the parent is empty, so even with the folder option no
    // subfolder is added.
    const TCase cases[] = {
        {"/Tiles/Hrad/zed.bmp", true, "/Web/Hrad", "/Web/Hrad/zed.gif"},
        {"/Tiles/Hrad/zed.bmp", false, "/Web", "/Web/zed.gif"},
        {"/Tiles/Hrad/ZED.BMP", true, "/Web/Hrad", "/Web/Hrad/ZED.gif"},
        {"/Tiles/Hrad/Velka.Bmp", false, "/Web", "/Web/Velka.gif"},
        {"/Tiles/Hrad/zed.bmp.bmp", false, "/Web", "/Web/zed.bmp.gif"},
        {"/Tiles/Hrad/zed", true, "/Web/Hrad", "/Web/Hrad/zed.gif"},
        {"/Tiles/Hrad/zed.bmp.old", false, "/Web", "/Web/zed.gif"},
        {"/Tiles/Hrad/a.Bmp.bmp", false, "/Web", "/Web/a.Bmp.gif"},
        // A folder named with ".bmp" keeps its files apart.
        {"/Tiles/stare.bmp/zed.bmp", true, "/Web/stare.bmp", "/Web/stare.bmp/zed.gif"},
        {"/zed.bmp", true, "/Web", "/Web/zed.gif"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Source) + (c.WithFolder ? " +folder" : ""));
        // The target is given with a trailing slash on purpose: it is cleaned off before joining,
        // so the expected paths have single slashes.
        const TGifTarget target = GifTarget(c.Source, "/Web/", c.WithFolder);
        EXPECT_EQ(target.Folder, c.Folder);
        EXPECT_EQ(target.Path, c.Path);
    }
}

TEST(WriteGif, TwoHundredFiftySixColoursExactlyAndNotOneMore) {
    TTempFolder temp;
    const QImage picture = Colours(256);
    QString reason;
    // Starts as true so that the check after the call proves WriteGif clears it on success.
    bool tooMany = true;
    ASSERT_TRUE(WriteGif(picture, Q(temp / "256.gif"), &reason, &tooMany)) << reason.toStdString();
    EXPECT_FALSE(tooMany);
    const QImage back(Q(temp / "256.gif"));
    ASSERT_FALSE(back.isNull());
    ASSERT_EQ(back.size(), picture.size());
    // The colours must come back exactly, not merely close, as no colour may be merged to fit the
    // palette. The mask leaves alpha out of the comparison.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(back.pixel(x, y) & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF) << x << "," << y;

    // 257 colours: no file, and one already there stays as it was.
    std::ofstream(temp / "257.gif") << "old";
    // The encoder's refusal abandons the temporary, so the "old" file is never replaced.
    EXPECT_FALSE(WriteGif(Colours(257), Q(temp / "257.gif"), &reason, &tooMany));
    EXPECT_TRUE(tooMany);
    EXPECT_EQ(reason, QString::fromUtf8("více než 256 barev"));
    QFile old(Q(temp / "257.gif"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // Only 256.gif and 257.gif may be there; a third entry would be the temporary of the refused
    // picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
}

TEST(ConvertToGif, GoesOnPastEveryPictureItCannotConvertAndNamesIt) {
    TTempFolder temp;
    SaveBmp(temp / "Tiles/Hrad/zed.bmp", Colours(4));
    SaveBmp(temp / "Tiles/Hrad/foto.bmp", Colours(300));
    // Has the first two letters of a BMP but no usable header, so it fails while being read,
    // before any target folder is made.
    std::ofstream(temp / "Tiles/Hrad/broken.bmp") << "BM not really";
    SaveBmp(temp / "Tiles/Les/strom.bmp", Colours(2));
    SaveBmp(temp / "Tiles/Voda/more.bmp", Colours(2));
    fs::create_directories(temp / "Web");
    // A regular file holding the folder's name makes mkpath fail whatever rights the test runs
    // with.
    std::ofstream(temp / "Web/Voda") << "a file where the folder would go";
    // Pictures that convert stand after ones that fail, zed.bmp fourth and strom.bmp last, so a
    // run that stopped at a failure would leave their GIFs out.
    const QStringList sources{Q(temp / "Tiles/Hrad/foto.bmp"),    Q(temp / "Tiles/Hrad/broken.bmp"),
                              Q(temp / "Tiles/Hrad/missing.bmp"), Q(temp / "Tiles/Hrad/zed.bmp"),
                              Q(temp / "Tiles/Voda/more.bmp"),    Q(temp / "Tiles/Les/strom.bmp")};
    const std::vector<TGifFailure> failures = ConvertToGif(sources, Q(temp / "Web"), true);
    EXPECT_TRUE(fs::is_regular_file(temp / "Web/Hrad/zed.gif"));
    EXPECT_TRUE(fs::is_regular_file(temp / "Web/Les/strom.gif"));
    EXPECT_FALSE(fs::exists(temp / "Web/Hrad/foto.gif"));
    // Failures keep the order of the sources and skip the converted ones, so failures[3] belongs
    // to sources[4].
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0].Source, sources[0]);
    // The colour limit is reported bare, without the "nelze zapsat" wrapping that other write
    // failures get.
    EXPECT_EQ(failures[0].Reason, QString::fromUtf8("více než 256 barev"));
    EXPECT_EQ(failures[1].Source, sources[1]);
    // Only the prefix is checked; the text in brackets comes from the reading or decoding step.
    EXPECT_TRUE(failures[1].Reason.startsWith(QString::fromUtf8("nelze načíst")));
    EXPECT_EQ(failures[2].Source, sources[2]);
    EXPECT_EQ(failures[3].Source, sources[4]);
    EXPECT_TRUE(failures[3].Reason.contains(QString::fromUtf8("nelze vytvořit složku")));

    // Without the folder option the GIFs of two folders meet in the target.
    EXPECT_TRUE(ConvertToGif({sources[3], sources[5]}, Q(temp / "Flat"), false).empty());
    // Flat did not exist before the run; ConvertToGif makes a missing target folder itself.
    EXPECT_TRUE(fs::is_regular_file(temp / "Flat/zed.gif"));
    EXPECT_TRUE(fs::is_regular_file(temp / "Flat/strom.gif"));
}

// A FIFO (or a device) among the pictures fails at once instead of waiting for a writer.
TEST(GifBatch, ASourceThatIsNoRegularFileIsRefusedWithoutWaiting) {
    TTempFolder temp;
    ::alarm(30);  // a blocking open would hang here
    ASSERT_EQ(::mkfifo((temp / "f.bmp").c_str(), 0644), 0);
    SaveBmp(temp / "Tiles/zed.bmp", Colours(3));
    fs::create_directories(temp / "Web");
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // Both refused sources come before the good picture, which must still be converted. /dev/zero
    // has no end, so reading it whole would never finish.
    EXPECT_EQ(RunGifBatch({"--to", Q(temp / "Web"), Q(temp / "f.bmp"), "/dev/zero",
                           Q(temp / "Tiles/zed.bmp")},
                          out, err),
              1);
    ::alarm(0);
    out.flush();
    EXPECT_EQ(outText, Q(temp / "f.bmp") +
                           QString::fromUtf8(": nelze načíst (není obyčejný soubor)\n") +
                           QString::fromUtf8("/dev/zero: nelze načíst (není obyčejný soubor)\n"));
    EXPECT_TRUE(fs::is_regular_file(temp / "Web/Tiles/zed.gif"));
    // The one entry is Tiles. A source is read before its target folder is made, so the refused
    // ones leave no folder behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp / "Web"), fs::directory_iterator()), 1);
}

TEST(ConvertToGif, APictureWhosePixelDataEndsEarlyIsNotConverted) {
    TTempFolder temp;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    SaveBmp(temp / "Tiles/red.bmp", red);
    std::ifstream in(temp / "Tiles/red.bmp", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // 54 bytes of headers and 40 rows of 40 * 3 = 120 bytes, which need no padding: 54 + 4800 =
    // 4854. The cut lengths below rest on this layout.
    ASSERT_EQ(whole.size(), 4854u);
    // 60 leaves 6 bytes of pixels, 2000 ends inside a row, and 4853 lacks just the last byte, the
    // closest case to a whole file.
    for (std::size_t length : {60u, 2000u, 4853u}) {
        SCOPED_TRACE(length);
        // The stream is a temporary that closes at the end of this statement, so the cut file is
        // complete on disk before ConvertToGif reads it.
        std::ofstream(temp / "Tiles/cut.bmp", std::ios::binary | std::ios::trunc)
            << whole.substr(0, length);
        const std::vector<TGifFailure> failures =
            ConvertToGif({Q(temp / "Tiles/cut.bmp")}, Q(temp / "Web"), false);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Reason,
                  QString::fromUtf8("nelze načíst (obrazová data souboru končí předčasně)"));
        EXPECT_FALSE(fs::exists(temp / "Web/cut.gif"));
    }
    // The whole file must pass, or a check that is one byte too strict would go unnoticed.
    EXPECT_TRUE(ConvertToGif({Q(temp / "Tiles/red.bmp")}, Q(temp / "Web"), false).empty());
    EXPECT_TRUE(fs::is_regular_file(temp / "Web/red.gif"));
}

TEST(ConversionReport, NamesHowManyAndWhichWereNotConverted) {
    EXPECT_EQ(ConversionReport(3, {}), "HOTOVO!");
    // The heading ends in "\r" and each listed picture begins with one, which gives the empty line
    // between them.
    EXPECT_EQ(
        ConversionReport(10, {{"/t/a.bmp", "x"}, {"/t/b.bmp", "y"}}),
        QString::fromUtf8("HOTOVO!\rNepřevedené obrázky: 2 z 10\r\r/t/a.bmp: x\r/t/b.bmp: y"));
    // 25 failures against the default limit of 20: 20 are listed and the last line counts the
    // other 25 - 20 = 5.
    std::vector<TGifFailure> many(25, {"/t/a.bmp", "x"});
    const QString text = ConversionReport(30, many);
    EXPECT_EQ(text.count("/t/a.bmp: x"), 20);
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("\r... a dalších 5")));
}

TEST(GifBatch, ConvertsAndPrintsALinePerPictureNotConverted) {
    TTempFolder temp;
    SaveBmp(temp / "Tiles/Hrad/zed.bmp", Colours(3));
    SaveBmp(temp / "Tiles/Hrad/foto.bmp", Colours(257));
    fs::create_directories(temp / "Web");
    QString outText, errText;
    // Both texts are cleared first, so each check sees one run's output only. The streams are
    // local and flush into the strings when they are destroyed on return.
    auto run = [&](const QStringList& args) {
        outText.clear();
        errText.clear();
        QTextStream out(&outText), err(&errText);
        return RunGifBatch(args, out, err);
    };
    // One failed picture is enough for exit code 1, although zed.bmp is converted in the same run.
    EXPECT_EQ(run({"--to", Q(temp / "Web"), Q(temp / "Tiles/Hrad/zed.bmp"),
                   Q(temp / "Tiles/Hrad/foto.bmp")}),
              1);
    EXPECT_EQ(outText,
              Q(temp / "Tiles/Hrad/foto.bmp") + QString::fromUtf8(": více než 256 barev\n"));
    EXPECT_TRUE(fs::is_regular_file(temp / "Web/Hrad/zed.gif"));
    EXPECT_EQ(run({"--no-folder", "--to", Q(temp / "Web"), Q(temp / "Tiles/Hrad/zed.bmp")}), 0);
    EXPECT_TRUE(outText.isEmpty());
    EXPECT_TRUE(fs::is_regular_file(temp / "Web/zed.gif"));

    // Each line breaks one rule of the command line. The a.bmp named here does not exist, and the
    // expected message is about the option, not the picture. A missing --to folder is refused
    // here, whereas ConvertToGif would create it.
    const std::pair<QStringList, const char*> wrong[] = {
        {{Q(temp / "Tiles/Hrad/zed.bmp")}, "--to DIR is missing"},
        {{"--to", Q(temp / "Web")}, "a BMP file is missing"},
        {{"--to"}, "--to needs a value"},
        {{"--to", Q(temp / "none"), "a.bmp"}, "is no folder"},
        {{"--folder", "--to", Q(temp / "Web"), "a.bmp"}, "unknown option --folder"},
    };
    for (const auto& [args, told] : wrong) {
        EXPECT_EQ(run(args), 1) << told;
        EXPECT_TRUE(errText.contains(told)) << errText.toStdString();
    }
    // Help counts as success and goes to out, and needs neither --to nor a picture.
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_TRUE(outText.startsWith("usage: qalgif [--no-folder] --to DIR BMP..."));
}

}  // namespace
