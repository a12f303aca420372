#include "load_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace {
// The previous log to be written over, or a new file. Removing the name first replaces whatever
// else stands there, and O_EXCL makes sure the file written is the one just made. The file is
// locked while it is written: a log another load is writing (in this process or another) is not
// written over, its name gets a new file. -1 on failure.
int OpenLogFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        ::close(fd);
    }
    ::unlink(path.c_str());  // nothing there is fine
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        ::flock(fd, LOCK_EX | LOCK_NB);  // just made: only a racing load could hold it
        return fd;
    }
    ::close(fd);
    return -1;
}
}  // namespace

TLoadLog::TLoadLog(const fs::path& folder, std::size_t limit) : m_left(limit) {
    if (folder.empty()) return;
    m_fd = OpenLogFile(folder / "LoadingDBG.rep");
    if (m_fd >= 0) m_buffer = std::make_unique_for_overwrite<char[]>(kCapacity);  // no zeros
}

TLoadLog::~TLoadLog() {
    if (m_fd < 0) return;
    Flush();
    // The previous log's tail goes. Where a write failed, what was written stays.
    (void)::ftruncate(m_fd, m_written);
    ::close(m_fd);
}

void TLoadLog::Append(std::string_view text) {
    if (m_used + text.size() > kCapacity) {
        Flush();
        for (; text.size() > kCapacity; text.remove_prefix(kChunk)) {  // in pieces of one
            std::memcpy(m_buffer.get(), text.data(), kChunk);
            m_used = kChunk;
            Flush();
        }
    }
    std::memcpy(m_buffer.get() + m_used, text.data(), text.size());
    m_used += text.size();
    if (m_used >= kChunk) Flush();
}

void TLoadLog::Flush() {
    const char* data = m_buffer.get();
    std::size_t left = m_used;
    m_used = 0;
    while (left > 0 && !m_failed) {
        const ssize_t n = ::pwrite(m_fd, data, left, m_written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {  // a full disk, say: the log stops where it is
            m_failed = true;
            return;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
        m_written += n;
    }
}
