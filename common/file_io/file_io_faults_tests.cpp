// Failures of the system calls under the atomic writer that a test cannot provoke on a real
// disk: this program replaces write, fsync and rename with versions that fail on request and
// otherwise pass the call on to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "file_io.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {
enum class TFault { None, WriteZero, FsyncFails };
TFault g_fault = TFault::None;
std::vector<std::string> g_calls;  // "fsync PATH" and "rename" while recording
bool g_record = false;

std::string FdPath(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (g_fault == TFault::WriteZero && fd > 2) return 0;
    return real(fd, data, size);
}

extern "C" int fsync(int fd) {
    static const auto real = Next<int (*)(int)>("fsync");
    if (g_record) g_calls.push_back("fsync " + FdPath(fd));
    if (g_fault == TFault::FsyncFails) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    if (g_record) g_calls.push_back("rename");
    return real(from, to);
}

namespace {

std::size_t OpenDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

class FileIoFaultTest : public ::testing::Test {
  protected:
    void TearDown() override {
        g_fault = TFault::None;
        g_record = false;
    }
    TTempFolder m_temp{"qal_file_io_faults"};
    const fs::path m_file = m_temp / "map.arm";
};

TEST_F(FileIoFaultTest, FailedWriteOrSyncKeepsTheOldFileAndNoDescriptor) {
    for (TFault fault : {TFault::WriteZero, TFault::FsyncFails}) {
        SCOPED_TRACE(static_cast<int>(fault));
        WriteFileAtomically(m_file, "old");
        const std::size_t before = OpenDescriptors();
        g_fault = fault;
        // A write that returns 0 used to be retried for ever.
        EXPECT_THROW(WriteFileAtomically(m_file, "new content"), TFileError);
        g_fault = TFault::None;
        EXPECT_EQ(OpenDescriptors(), before);
        EXPECT_EQ(ReadWholeFile(m_file), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(m_temp.Path()), fs::directory_iterator()),
                  1);
    }
}

TEST_F(FileIoFaultTest, FolderIsSyncedAfterTheRename) {
    g_record = true;
    WriteFileAtomically(m_file, "content");
    g_record = false;
    const std::vector<std::string> expected = {"rename", "fsync " + m_temp.Path().string()};
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(g_calls.end() - 2, g_calls.end()), expected);
}

}  // namespace
