// What the batch form does to the target of --out when it cannot be replaced by a regular file:
// special files stay what they are, the old file stays whole, and the run exits 1.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "disk_full.h"
#include "qt_path.h"
#include "sets_batch.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SetsBatchTargets, SpecialTargetsAndAFullDiskAreRefusedAndLeftAsTheyWere) {
    TTempFolder temp;
    fs::create_directories(temp / "Tiles");
    std::ofstream(temp / "Tiles/a.bmp") << "x";
    ASSERT_EQ(::mkfifo((temp / "fifo.txt").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", temp / "null.txt");
    std::ofstream(temp / "readonly.txt") << "old set";
    fs::permissions(temp / "readonly.txt", fs::perms::owner_read);
    std::ofstream(temp / "full.txt") << "old set";

    struct TCase {
        fs::path Out;
        bool Full;
        const char* Told;
    };
    const TCase cases[] = {
        {"/dev/null", false, "cíl není obyčejný soubor"},
        {temp / "null.txt", false, "cíl není obyčejný soubor"},
        {temp / "fifo.txt", false, "cíl není obyčejný soubor"},
        {temp / "readonly.txt", false, "soubor je jen pro čtení"},
        {temp / "full.txt", true, "na disku není volné místo"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Out.string());
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        DiskFull() = c.Full;
        const int rc =
            RunSetsBatch({"--out", Q(c.Out), "--name", "N", "--author", "A", "--start", "500",
                          "--bmp-root", Q(temp / "Tiles"), Q(temp / "Tiles/a.bmp")},
                         out, err);
        DiskFull() = false;
        EXPECT_EQ(rc, 1);
        err.flush();
        EXPECT_TRUE(errText.contains(QString::fromUtf8(c.Told))) << errText.toStdString();
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(temp / "null.txt"));
    EXPECT_TRUE(fs::is_fifo(temp / "fifo.txt"));
    EXPECT_EQ(ReadAll(temp / "readonly.txt"), "old set");
    EXPECT_EQ(ReadAll(temp / "full.txt"), "old set");
    // No temporary is left: the folder holds what the test made.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 5);
}

}  // namespace
