/*
 * Checks that only regular files get opened, through the descriptor function and through its Qt
 * wrapper. The fixture builds one folder holding a plain file, a directory, a FIFO and a symbolic
 * link, and both tests open paths from it. An alarm bounds each test, because the failure looked
 * for is an open that never returns.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <csignal>
#include <fstream>

#include "regular_file.h"
#include "regular_qfile.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A FIFO opened the blocking way would hang the test instead of failing it.
        ::alarm(30);
        std::ofstream(m_dir / "plain.bmp") << "BM";
        fs::create_directory(m_dir / "folder");
        ASSERT_EQ(::mkfifo((m_dir / "pipe.bmp").c_str(), 0644), 0);
        fs::create_symlink(m_dir / "plain.bmp", m_dir / "link.bmp");
    }
    // Cancels the pending alarm, whose signal would otherwise end the process during a later test.
    void TearDown() override { ::alarm(0); }
    TTempFolder m_temp{"qal_regular_file"};
    // Initialised from m_temp, so it must stay declared after it.
    const fs::path m_dir = m_temp.Path();
};

TEST_F(RegularFileTest, OpensOnlyRegularFilesAndNeverWaits) {
    struct TCase {
        std::string Name;
        bool NoFollow;
        int Errno;  // 0: opened
    };
    // The link appears twice: followed, it opens the plain file; with NoFollow the same name gives
    // ELOOP.
    const TCase cases[] = {
        {"plain.bmp", false, 0},      {"link.bmp", false, 0},       {"link.bmp", true, ELOOP},
        {"folder", false, EISDIR},    {"pipe.bmp", false, EINVAL},  {"missing.bmp", false, ENOENT},
        {"/dev/null", false, EINVAL}, {"/dev/zero", false, EINVAL},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = c.Name.front() == '/' ? fs::path(c.Name) : m_dir / c.Name;
        errno = 0;
        const int fd = OpenRegularFile(path.c_str(), c.NoFollow);
        if (c.Errno == 0) {
            ASSERT_GE(fd, 0);
            // The open itself used O_NONBLOCK, and the caller must get a descriptor without it.
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
            EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
            char bytes[3] = {};
            // Asks for one byte more than the file's two, so a result of 2 shows that the contents
            // end there.
            EXPECT_EQ(::read(fd, bytes, 3), 2);
            ::close(fd);
        } else {
            EXPECT_EQ(fd, -1);
            EXPECT_EQ(errno, c.Errno);
        }
    }
}

TEST_F(RegularFileTest, QtReadersGetTheSameCheck) {
    QFile plain, pipe;
    ASSERT_TRUE(OpenRegularQFile(plain, QString::fromStdString((m_dir / "plain.bmp").string())));
    EXPECT_EQ(plain.readAll(), QByteArray("BM"));
    QString reason;
    EXPECT_FALSE(
        OpenRegularQFile(pipe, QString::fromStdString((m_dir / "pipe.bmp").string()), &reason));
    EXPECT_FALSE(pipe.isOpen());
    // The FIFO is refused with EINVAL, which the wrapper turns into its own Czech text instead of
    // the system's.
    EXPECT_EQ(reason, QString::fromUtf8("není obyčejný soubor"));
}

}  // namespace
