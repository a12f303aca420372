/*
 * Checks the file helpers against real files in a folder made afresh for each test. The write test
 * counts the folder's entries as well as reading the content back, so a temporary file left behind
 * by a failed write shows up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "file_io.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class FileIoTest : public ::testing::Test {
  protected:
    std::size_t Entries() {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_dir)) ++n;
        return n;
    }
    // Must stand before m_dir, which is initialised from it in the order of declaration.
    TTempFolder m_temp{"qal_file_io"};
    const fs::path m_dir = m_temp.Path();
};

TEST_F(FileIoTest, AtomicWriteReplacesOrKeepsTheOldFile) {
    const fs::path file = m_dir / "a.txt";
    WriteFileAtomically(file, "old\r\n");
    // The explicit length carries the NUL byte through; a plain literal would end at "new".
    WriteFileAtomically(file, std::string("new\0bytes", 9));
    EXPECT_EQ(ReadWholeFile(file), std::string("new\0bytes", 9));
    fs::create_directories(m_dir / "dir" / "sub");
    // The folder is not empty, and rename does not put a file in a folder's place, so the write
    // fails at its last step.
    EXPECT_THROW(WriteFileAtomically(m_dir / "dir", "x"), TFileError);
    EXPECT_TRUE(fs::is_directory(m_dir / "dir" / "sub"));
    if (::geteuid() != 0) {  // root writes into any folder
        // Without write permission on the folder the temporary file cannot be made, so the target
        // is never touched.
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THROW(WriteFileAtomically(file, "lost"), TFileError);
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(ReadWholeFile(file), std::string("new\0bytes", 9));
    // The two are a.txt and dir.
    EXPECT_EQ(Entries(), 2u);  // no temporary files left
    // A name as long as the file system allows still leaves room for the temporary file.
    const fs::path longName = m_dir / (std::string(251, 'n') + ".arm");
    // 251 + 4 = 255 bytes, so adding to the uncut name would fail.
    WriteFileAtomically(longName, "a");
    WriteFileAtomically(longName, "b");
    EXPECT_EQ(ReadWholeFile(longName), "b");
    EXPECT_EQ(Entries(), 3u);
}

TEST_F(FileIoTest, ReadWholeFileFailsCleanly) {
    EXPECT_THROW(ReadWholeFile(m_dir / "missing"), TFileError);
    EXPECT_THROW(ReadWholeFile(m_dir), TFileError);
    std::ofstream(m_dir / "empty");
    EXPECT_EQ(ReadWholeFile(m_dir / "empty"), "");
}

TEST_F(FileIoTest, SplitLines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(SplitLines("x\ry\n"), (V{"x\ry"}));
    EXPECT_EQ(SplitLines(""), V{});
}

TEST_F(FileIoTest, DataPathsAndSortedListing) {
    fs::create_directories(m_dir / "Hrad" / "Zdi");
    std::ofstream(m_dir / "Hrad" / "Zdi" / "Zed.BMP");
    EXPECT_EQ(ResolveDataPath(m_dir, "hrad\\zdi\\zed.bmp"), m_dir / "Hrad" / "Zdi" / "Zed.BMP");
    // "HRAD" is found as "Hrad"; from the missing "nic" on, the parts stay as given.
    EXPECT_EQ(ResolveDataPath(m_dir, "HRAD\\nic\\x.bmp"), m_dir / "Hrad" / "nic" / "x.bmp");
    for (const char* name : {"b.txt", "A.TXT", "c.Txt", "d.bmp"}) std::ofstream(m_dir / name);
    // A folder whose name matches the extension must not be listed.
    fs::create_directories(m_dir / "e.txt");
    const auto files = ListFilesSorted(m_dir, ".txt");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename(), "A.TXT");
    EXPECT_EQ(files[1].filename(), "b.txt");
    EXPECT_EQ(files[2].filename(), "c.Txt");
    EXPECT_TRUE(ListFilesSorted(m_dir / "none", ".txt").empty());
}

}  // namespace
