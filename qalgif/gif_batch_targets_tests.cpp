// What a run does to a GIF target that cannot be replaced by a regular file: special files
// stay what they are, the old GIF stays whole, the picture is named and the batch exits 1.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "disk_full.h"
#include "gif_batch.h"
#include "qt_path.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a GIF that has vanished also fails a
// comparison with "old gif".
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GifBatchTargets, SpecialTargetsAndAFullDiskAreRefusedAndLeftAsTheyWere) {
    TTempFolder temp;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    fs::create_directories(temp / "Tiles");
    fs::create_directories(temp / "Web");
    for (const char* name : {"fifo", "null", "readonly", "full"})
        ASSERT_TRUE(picture.save(Q(temp / "Tiles" / (std::string(name) + ".bmp")), "BMP"));
    ASSERT_EQ(::mkfifo((temp / "Web/fifo.gif").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", temp / "Web/null.gif");
    std::ofstream(temp / "Web/readonly.gif") << "old gif";
    // Renaming over a file needs write permission on its folder, not on the file, so the refusal
    // has to come from a look at the target itself.
    fs::permissions(temp / "Web/readonly.gif", fs::perms::owner_read);
    std::ofstream(temp / "Web/full.gif") << "old gif";

    struct TCase {
        const char* Name;
        bool Full;
        const char* Told;
    };
    const TCase cases[] = {
        {"fifo", false, "cíl není obyčejný soubor"},
        {"null", false, "cíl není obyčejný soubor"},
        {"readonly", false, "soubor je jen pro čtení"},
        {"full", true, "na disku není volné místo"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const QString source = Q(temp / "Tiles" / (std::string(c.Name) + ".bmp"));
        // The flag is up for this one run and down again before the checks, so neither the next
        // case nor a later test inherits it.
        DiskFull() = c.Full;
        // With --no-folder the GIF goes straight to Web/<name>.gif, onto the target prepared
        // above; otherwise it would go to Web/Tiles and meet none of them.
        const int rc = RunGifBatch({"--no-folder", "--to", Q(temp / "Web"), source}, out, err);
        DiskFull() = false;
        EXPECT_EQ(rc, 1);
        out.flush();
        EXPECT_TRUE(outText.startsWith(source + ": ")) << outText.toStdString();
        // A write failure also names the target path around the reason, hence a search inside the
        // line.
        EXPECT_TRUE(outText.contains(QString::fromUtf8(c.Told))) << outText.toStdString();
    }
    EXPECT_TRUE(fs::is_fifo(temp / "Web/fifo.gif"));
    EXPECT_TRUE(fs::is_symlink(temp / "Web/null.gif"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(ReadAll(temp / "Web/readonly.gif"), "old gif");
    EXPECT_EQ(ReadAll(temp / "Web/full.gif"), "old gif");
    // The four prepared targets and nothing else: a fifth entry would be a temporary left behind
    // by a refused write.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp / "Web"), fs::directory_iterator()), 4);
}

}  // namespace
