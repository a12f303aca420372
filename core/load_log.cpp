#include "load_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {
constexpr int kNewFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// A new file. Removing the name first also replaces a link planted under it, and O_EXCL makes sure
// the file written is the one just made (truncating the last log instead would wait until its
// pages reached the disk). Only a regular file is written. -1 on failure.
int CreateLogFile(const fs::path& path) {
    ::unlink(path.c_str());  // nothing there is fine
    const int fd = ::open(path.c_str(), kNewFlags, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    ::close(fd);
    return -1;
}

// The previous log to be written over: only a regular file of this user's that no other name
// shares (never a link, a device or a file linked in from elsewhere); else a new file.
int ReuseOrCreateLogFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            st.st_uid == ::geteuid())
            return fd;
        ::close(fd);
    }
    return CreateLogFile(path);
}

std::FILE* OpenStream(int fd) {
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

void Write(std::FILE* file, const char* data, std::size_t size) {
    if (file && size > 0) std::fwrite(data, 1, size, file);
}
}  // namespace

TLoadLog::TLoadLog(const fs::path& folder, std::size_t limit) : m_left(limit) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return;
    m_path = folder / "LoadingDBG.rep";
    m_buffer = std::make_unique_for_overwrite<char[]>(kCapacity);  // no pass of zeros
}

TLoadLog::~TLoadLog() {
    if (!m_buffer && m_kept.empty() && !m_thread.joinable() && !m_file) return;
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_shared.Lock);
            if (m_used > 0) m_shared.Full.emplace_back(std::move(m_buffer), m_used);
            m_shared.Done = true;
        }
        m_shared.Changed.notify_all();
        m_thread.join();
    } else if (m_file) {  // no thread could start: written as it came
        Write(m_file, m_buffer.get(), m_used);
        std::fclose(m_file);
    } else {
        WriteAtEnd();
    }
}

void TLoadLog::Append(std::string_view text) {
    if (m_used + text.size() > kCapacity) {
        Hand();
        for (; text.size() > kCapacity; text.remove_prefix(kChunk)) {  // in pieces of one
            std::memcpy(m_buffer.get(), text.data(), kChunk);
            m_used = kChunk;
            Hand();
        }
    }
    std::memcpy(m_buffer.get() + m_used, text.data(), text.size());
    m_used += text.size();
    if (m_used >= kChunk) Hand();
}

void TLoadLog::Hand() {
    if (m_used == 0) return;
    if (!m_thread.joinable() && !m_file) {
        m_kept.emplace_back(std::move(m_buffer), m_used);
        m_buffer = std::make_unique_for_overwrite<char[]>(kCapacity);
        m_used = 0;
        if (m_kept.size() >= kKeptPieces) StartWriter();
        return;
    }
    if (m_file) {  // no thread: written here
        Write(m_file, m_buffer.get(), m_used);
        m_used = 0;
        return;
    }
    TBuffer next;
    {
        std::unique_lock lock(m_shared.Lock);
        m_shared.Full.emplace_back(std::move(m_buffer), m_used);
        m_shared.Changed.notify_all();
        // A few buffers in all: when the writer is behind, the load waits for it.
        if (m_shared.Empty.empty() && m_made >= kBuffers)
            m_shared.Changed.wait(lock, [&] { return !m_shared.Empty.empty(); });
        if (!m_shared.Empty.empty()) {
            next = std::move(m_shared.Empty.back());
            m_shared.Empty.pop_back();
        }
    }
    if (!next) {
        next = std::make_unique_for_overwrite<char[]>(kCapacity);
        ++m_made;
    }
    m_buffer = std::move(next);
    m_used = 0;
}

void TLoadLog::StartWriter() {
    {
        std::lock_guard lock(m_shared.Lock);
        for (TPiece& piece : m_kept) m_shared.Full.push_back(std::move(piece));
    }
    m_kept.clear();
    try {
        m_thread = std::thread([this] { Writer(); });
    } catch (const std::system_error&) {
        // No thread to be had: the file is made and written here.
        m_file = OpenStream(CreateLogFile(m_path));
        if (!m_file) m_shared.Failed = true;
        for (TPiece& piece : m_shared.Full) Write(m_file, piece.first.get(), piece.second);
        m_shared.Full.clear();
    }
}

void TLoadLog::Writer() {
    std::FILE* file = OpenStream(CreateLogFile(m_path));
    if (!file) m_shared.Failed = true;
    std::unique_lock lock(m_shared.Lock);
    for (;;) {
        m_shared.Changed.wait(lock, [&] { return !m_shared.Full.empty() || m_shared.Done; });
        if (m_shared.Full.empty()) break;  // done, and everything written
        TPiece piece = std::move(m_shared.Full.front());
        m_shared.Full.erase(m_shared.Full.begin());
        lock.unlock();
        Write(file, piece.first.get(), piece.second);
        lock.lock();
        m_shared.Empty.push_back(std::move(piece.first));
        m_shared.Changed.notify_all();
    }
    lock.unlock();
    if (file) std::fclose(file);
}

void TLoadLog::WriteAtEnd() {
    const int fd = ReuseOrCreateLogFile(m_path);
    if (fd < 0) return;
    if (m_used > 0) m_kept.emplace_back(std::move(m_buffer), m_used);
    off_t done = 0;
    for (const TPiece& piece : m_kept) {
        const char* data = piece.first.get();
        std::size_t left = piece.second;
        while (left > 0) {
            const ssize_t n = ::pwrite(fd, data, left, done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            data += n;
            left -= static_cast<std::size_t>(n);
            done += n;
        }
        if (left > 0) break;
    }
    // The previous log's tail goes; where the write stopped early, what was written stays.
    (void)::ftruncate(fd, done);
    ::close(fd);
}
