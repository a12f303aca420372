#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    TTempFolder m_temp{"qal_file_io"};
    const fs::path m_dir = m_temp.Path();
};

TEST_F(FileIoTest, AtomicWriteReplacesOrKeepsTheOldFile) {
    const fs::path file = m_dir / "a.txt";
    WriteFileAtomically(file, "old\r\n");
    WriteFileAtomically(file, std::string("new\0bytes", 9));
    EXPECT_EQ(ReadWholeFile(file), std::string("new\0bytes", 9));
    fs::create_directories(m_dir / "dir" / "sub");
    EXPECT_THROW(WriteFileAtomically(m_dir / "dir", "x"), TFileError);
    EXPECT_TRUE(fs::is_directory(m_dir / "dir" / "sub"));
    if (::geteuid() != 0) {  // root writes into any folder
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THROW(WriteFileAtomically(file, "lost"), TFileError);
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(ReadWholeFile(file), std::string("new\0bytes", 9));
    EXPECT_EQ(Entries(), 2u);  // no temporary files left
    // A name as long as the file system allows still leaves room for the temporary file.
    const fs::path longName = m_dir / (std::string(251, 'n') + ".arm");
    WriteFileAtomically(longName, "a");
    WriteFileAtomically(longName, "b");
    EXPECT_EQ(ReadWholeFile(longName), "b");
    EXPECT_EQ(Entries(), 3u);
}

TEST_F(FileIoTest, PiecewiseAtomicFileAppearsOnlyWhenCommitted) {
    const auto file = m_dir / "picture.bmp";
    WriteFileAtomically(file, "old");
    {
        TAtomicFile out(file);
        out.Write("ab", 2);
        out.Write("cd", 2);
        EXPECT_EQ(ReadWholeFile(file), "old");
    }  // dropped: a failed export leaves the old file and no temporary
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(Entries(), 1u);
    TAtomicFile out(file);
    out.Write("ab", 2);
    out.Write("cd", 2);
    out.Commit();
    EXPECT_EQ(ReadWholeFile(file), "abcd");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_THROW(out.Write("x", 1), TFileError);
}

TEST_F(FileIoTest, AtomicWriteGoesThroughSymlinksAndKeepsRights) {
    const fs::path real = m_dir / "real.arm";
    WriteFileAtomically(real, "old");
    fs::create_directories(m_dir / "links");
    fs::create_symlink("../real.arm", m_dir / "links" / "rel.arm");
    fs::create_symlink(m_dir / "links" / "rel.arm", m_dir / "chain.arm");
    WriteFileAtomically(m_dir / "chain.arm", "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_dir / "chain.arm")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_dir / "links" / "rel.arm")));
    EXPECT_EQ(ReadWholeFile(real), "new");
    // No temporary beside the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "links"), fs::directory_iterator()), 1);

    // The program's reports replace a link planted under their name instead.
    fs::create_symlink(real, m_dir / "report.rep");
    WriteFileAtomically(m_dir / "report.rep", "report", TLinkMode::Replace);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(m_dir / "report.rep")));
    EXPECT_EQ(ReadWholeFile(m_dir / "report.rep"), "report");
    EXPECT_EQ(ReadWholeFile(real), "new");

    fs::create_symlink("dangling.arm", m_dir / "to_new.arm");
    WriteFileAtomically(m_dir / "to_new.arm", "made");
    EXPECT_EQ(ReadWholeFile(m_dir / "dangling.arm"), "made");

    ::chmod(real.c_str(), 0600);
    WriteFileAtomically(real, "private");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    const mode_t mask = ::umask(022);
    WriteFileAtomically(m_dir / "fresh.arm", "x");
    ::umask(mask);
    ASSERT_EQ(::stat((m_dir / "fresh.arm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(FileIoTest, AtomicWriteRefusesWhatIsNoWritableRegularFile) {
    const fs::path fifo = m_dir / "fifo.arm";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path readOnly = m_dir / "ro.arm";
    WriteFileAtomically(readOnly, "keep");
    ::chmod(readOnly.c_str(), 0444);
    fs::create_symlink("/dev/null", m_dir / "null.arm");
    for (const fs::path& target : {fifo, readOnly, m_dir / "null.arm"}) {
        SCOPED_TRACE(target.string());
        EXPECT_THROW(WriteFileAtomically(target, "lost"), TFileError);
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(ReadWholeFile(readOnly), "keep");
    EXPECT_TRUE(fs::is_character_file(fs::status(m_dir / "null.arm")));
    EXPECT_EQ(Entries(), 3u);
    try {
        WriteFileAtomically(readOnly, "lost");
    } catch (const TFileError& e) {
        EXPECT_NE(std::string(e.what()).find("ro.arm"), std::string::npos) << e.what();
    }
}

TEST_F(FileIoTest, AtomicWriteRemovesStaleTemporariesOfItsTarget) {
    const fs::path file = m_dir / "a.arm";
    WriteFileAtomically(file, "1");
    for (const char* name : {".a.arm.tmp123456", ".a.arm.tmp7", ".b.arm.tmp5", ".a.arm.tmpx"})
        std::ofstream(m_dir / name) << std::string(1000, 'x');
    // A temporary that another save is still writing is locked and must stay.
    const int busy = ::open((m_dir / ".a.arm.tmp42").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    WriteFileAtomically(file, "2");
    ::close(busy);
    EXPECT_FALSE(fs::exists(m_dir / ".a.arm.tmp123456"));
    EXPECT_FALSE(fs::exists(m_dir / ".a.arm.tmp7"));
    EXPECT_TRUE(fs::exists(m_dir / ".a.arm.tmp42"));
    EXPECT_TRUE(fs::exists(m_dir / ".b.arm.tmp5"));
    EXPECT_TRUE(fs::exists(m_dir / ".a.arm.tmpx"));
    EXPECT_EQ(ReadWholeFile(file), "2");
}

// A write killed half way leaves its hidden temporary; the next write into that folder (of any
// target) removes it, and only it: temporaries whose writer still runs or holds their lock,
// and files that merely look like ours, stay.
TEST_F(FileIoTest, KilledWritesLeaveNothingAfterTheNextWriteThere) {
    const fs::path folder = m_dir / "Export";
    fs::create_directories(folder);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        TAtomicFile big(folder / "mapa.html");
        const std::string piece(1 << 20, 'x');
        big.Write(piece.data(), piece.size());
        (void)!::write(ready[1], "w", 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path());
    ASSERT_EQ(left.size(), 1u);
    const fs::path killed = left[0];
    EXPECT_EQ(killed.filename().string().rfind(".mapa.html.tmp" + std::to_string(writer) + "-", 0),
              0u);

    const std::string dead = std::to_string(writer);
    const std::string live = std::to_string(::getpid());
    const std::vector<std::string> kept = {
        ".a.txt.tmp" + live + "-1",  // a writer of this process is at it
        ".b.txt.tmp" + dead + "-2",  // locked: a writer in another process space
        ".c.txt.tmp5",               // the older form, not of the target being written
        ".d.txt.tmp" + dead + "-x",  // not of our form
        "e.txt.tmp" + dead + "-3",   // not hidden
        ".f.txt.tmp" + dead + "-4",  // a folder
        ".g.txt.tmp" + dead + "-5",  // a link
        ".h.txt.tmp" + dead + "-6",  // a FIFO
    };
    for (const std::string& name : kept)
        if (name[1] != 'f' && name[1] != 'g' && name[1] != 'h')
            std::ofstream(folder / name) << "keep";
    fs::create_directory(folder / kept[5]);
    std::ofstream(m_dir / "victim") << "keep";
    fs::create_symlink(m_dir / "victim", folder / kept[6]);
    ASSERT_EQ(::mkfifo((folder / kept[7]).c_str(), 0600), 0);
    const int locked = ::open((folder / kept[1]).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);

    WriteFileAtomically(folder / "jina.html", "x");
    EXPECT_FALSE(fs::exists(killed));
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / name))) << name;
    EXPECT_EQ(ReadWholeFile(m_dir / "victim"), "keep");
    // The same sweep on its own, as the editor runs it at start: once the lock is gone, so is
    // the temporary it kept.
    EXPECT_EQ(RemoveStaleTemporaries(folder), 0u);
    ::close(locked);
    EXPECT_EQ(RemoveStaleTemporaries(folder), 1u);
    EXPECT_FALSE(fs::exists(folder / kept[1]));
}

TEST_F(FileIoTest, ReadWholeFileFailsCleanly) {
    EXPECT_THROW(ReadWholeFile(m_dir / "missing"), TFileError);
    EXPECT_THROW(ReadWholeFile(m_dir), TFileError);
    std::ofstream(m_dir / "empty");
    EXPECT_EQ(ReadWholeFile(m_dir / "empty"), "");
    // A FIFO without a writer would block a plain open for ever.
    ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0644), 0);
    EXPECT_THROW(ReadWholeFile(m_dir / "fifo"), TFileError);
    // A sparse file far over the limit is refused before anything is allocated for it.
    const fs::path huge = m_dir / "huge";
    std::ofstream(huge) << "x";
    fs::resize_file(huge, std::uintmax_t{100} << 30);
    EXPECT_THROW(ReadWholeFile(huge, MaxTextFileBytes), TFileError);
    EXPECT_THROW(ReadWholeFile(huge), TFileError);
    fs::resize_file(huge, 10);
    EXPECT_EQ(ReadWholeFile(huge, 10).size(), 10u);
    EXPECT_THROW(ReadWholeFile(huge, 9), TFileError);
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
    EXPECT_EQ(ResolveDataPath(m_dir, "HRAD\\nic\\x.bmp"), m_dir / "Hrad" / "nic" / "x.bmp");
    // Shared listings read each folder once: a file made after the first search stays unseen.
    TFolderListings listings;
    EXPECT_EQ(ResolveDataPath(m_dir, "hrad\\zdi\\zed.bmp", &listings),
              m_dir / "Hrad" / "Zdi" / "Zed.BMP");
    std::ofstream(m_dir / "Hrad" / "Zdi" / "Late.bmp");
    EXPECT_EQ(ResolveDataPath(m_dir, "hrad\\zdi\\late.bmp", &listings),
              m_dir / "Hrad" / "Zdi" / "late.bmp");
    EXPECT_EQ(ResolveDataPath(m_dir, "hrad\\zdi\\late.bmp"), m_dir / "Hrad" / "Zdi" / "Late.bmp");
    for (const char* name : {"b.txt", "A.TXT", "c.Txt", "d.bmp"}) std::ofstream(m_dir / name);
    fs::create_directories(m_dir / "e.txt");
    const auto files = ListFilesSorted(m_dir, ".txt");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename(), "A.TXT");
    EXPECT_EQ(files[1].filename(), "b.txt");
    EXPECT_EQ(files[2].filename(), "c.Txt");
    EXPECT_TRUE(ListFilesSorted(m_dir / "none", ".txt").empty());
}

}  // namespace
