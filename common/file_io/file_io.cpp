#include "file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>

namespace fs = std::filesystem;

namespace {
std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lx = static_cast<unsigned char>(x), ly = static_cast<unsigned char>(y);
        if (lx >= 'A' && lx <= 'Z') lx += 32;
        if (ly >= 'A' && ly <= 'Z') ly += 32;
        return lx < ly;
    });
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && !LessNoCase(a, b) && !LessNoCase(b, a);
}

}  // namespace

bool WriteAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

int TFd::Close() {
    if (m_fd < 0) return 0;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result;
}

std::string ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw TFileError(ErrnoText("Cannot open", path));
    TFd guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw TFileError(ErrnoText("Cannot read", path));
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        throw TFileError(ErrnoText("Cannot read", path) + " (not a regular file)");
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        errno = EFBIG;
        throw TFileError(ErrnoText("Cannot read", path) + " (larger than " +
                         std::to_string(maxBytes) + " bytes)");
    }
    std::string content(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    // The file may shrink or grow while it is read: the declared size is all that is taken.
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw TFileError(ErrnoText("Cannot read", path));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    content.resize(done);
    return content;
}

namespace {
// Follows a chain of symbolic links to the path a write must replace, so that the link stays
// and its target gets the new content. A dangling link gives the path it points to.
fs::path ResolveWriteTarget(const fs::path& path) {
    fs::path current = path;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(current, ec);
        if (ec || !fs::is_symlink(st)) return current;
        const fs::path link = fs::read_symlink(current, ec);
        if (ec) return current;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    errno = ELOOP;
    throw TFileError(ErrnoText("Cannot write", path));
}

const std::string kTempInfix = ".tmp";

// "." + the name (cut so that the temporary's name fits wherever the target's fits) + ".tmp".
std::string TempPrefix(const fs::path& target) {
    return "." + target.filename().string().substr(0, 200) + kTempInfix;
}

// Temporaries of the target left by a save that was killed. A save in progress holds a lock
// on its temporary, so only abandoned ones are removed.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        TFd guard(fd);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;
        ::unlink(it->path().c_str());
    }
}

// Makes the rename itself survive a crash.
void SyncFolder(const fs::path& folder, const fs::path& path) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw TFileError(ErrnoText("Cannot write", path));
    TFd guard(fd);
    // Some file systems cannot sync a folder; the rename is as safe there as it gets.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw TFileError(ErrnoText("Cannot write", path));
}
}  // namespace

TAtomicFile::TAtomicFile(const fs::path& path, TLinkMode links) : m_path(path) {
    m_target = links == TLinkMode::Follow ? ResolveWriteTarget(path) : path;
    m_folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
    struct stat old {};
    bool exists = ::lstat(m_target.c_str(), &old) == 0;
    // A link that is to be replaced counts as no file: the rename puts the new file in its place.
    if (exists && S_ISLNK(old.st_mode)) exists = false;
    if (exists) {
        if (!S_ISREG(old.st_mode)) {
            errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
            throw TFileError(ErrnoText("Cannot write", path) + " (not a regular file)");
        }
        // Write rights are tested on the file itself: renaming over it would need only the
        // folder's, and root passes access() whatever the bits say.
        if (::access(m_target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0) {
            errno = EACCES;
            throw TFileError(ErrnoText("Cannot write", path) + " (the file is read-only)");
        }
    } else if (errno != ENOENT) {
        throw TFileError(ErrnoText("Cannot write", path));
    }
    const std::string prefix = TempPrefix(m_target);
    RemoveStaleTemporaries(m_folder, prefix);

    std::random_device rd;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = m_folder / (prefix + std::to_string(rd() % 1000000));
        // Private until it has the old file's rights; a new file gets the usual ones.
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                      exists ? 0600 : 0666);
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) throw TFileError(ErrnoText("Cannot create", path));
    // The lock marks the temporary as in use for RemoveStaleTemporaries of a parallel save.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (exists) {
        // The owner can only be kept by root; anyone else's save makes the file theirs.
        if (::geteuid() == 0) (void)!::fchown(m_fd, old.st_uid, old.st_gid);
        if (::fchmod(m_fd, old.st_mode & 07777) != 0) Fail("Cannot write");
    }
}

TAtomicFile::~TAtomicFile() {
    Abandon();
}

void TAtomicFile::Abandon() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temp.c_str());
}

void TAtomicFile::Fail(const char* what) {
    const std::string message = ErrnoText(what, m_path);
    Abandon();
    throw TFileError(message);
}

void TAtomicFile::Write(const void* data, std::size_t size) {
    if (m_fd < 0) {
        errno = EBADF;
        throw TFileError(ErrnoText("Cannot write", m_path));
    }
    if (!WriteAll(m_fd, static_cast<const char*>(data), size)) Fail("Cannot write");
    // Large pieces start on their way to the disk now, so that Commit's fsync waits for less.
    if (size >= (std::size_t{256} << 10)) {
        const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
        if (end >= static_cast<off_t>(size))
            ::sync_file_range(m_fd, end - static_cast<off_t>(size), static_cast<off_t>(size),
                              SYNC_FILE_RANGE_WRITE);
    }
}

void TAtomicFile::Commit() {
    if (m_fd < 0) {
        errno = EBADF;
        throw TFileError(ErrnoText("Cannot write", m_path));
    }
    if (::fsync(m_fd) != 0) Fail("Cannot write");
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) Fail("Cannot replace");
    // Closed only now so that the lock lasts until the rename; the content is already synced.
    ::close(m_fd);
    m_fd = -1;
    SyncFolder(m_folder, m_path);
}

void WriteFileAtomically(const fs::path& path, const std::string& content) {
    WriteFileAtomically(path, content, TLinkMode::Follow);
}

void WriteFileAtomically(const fs::path& path, const std::string& content, TLinkMode links) {
    TAtomicFile file(path, links);
    file.Write(content.data(), content.size());
    file.Commit();
}

namespace {
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The entry of folder that matches name without regard to case, searched in a fresh listing.
std::optional<std::string> FindNoCase(const fs::path& folder, const std::string& name) {
    std::optional<std::string> best;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Of several spellings the first in sorted order, whatever order the folder lists.
        if (EqualNoCase(entry, name) && (!best || entry < *best)) best = std::move(entry);
    }
    return best;
}
}  // namespace

std::optional<std::string> TFolderListings::Find(const fs::path& folder, const std::string& name) {
    std::lock_guard lock(m_mutex);
    auto [it, added] = m_folders.try_emplace(folder.string());
    if (added) {
        std::error_code ec;
        for (fs::directory_iterator dir(folder, ec), end; !ec && dir != end; dir.increment(ec)) {
            std::string entry = dir->path().filename().string();
            auto [slot, fresh] = it->second.try_emplace(LowerAscii(entry), entry);
            if (!fresh && entry < slot->second) slot->second = std::move(entry);
        }
    }
    const auto found = it->second.find(LowerAscii(name));
    if (found == it->second.end()) return std::nullopt;
    return found->second;
}

void TFolderListings::Clear() {
    std::lock_guard lock(m_mutex);
    m_folders.clear();
}

fs::path ResolveDataPath(const fs::path& base, const std::string& winPath,
                         TFolderListings* listings) {
    fs::path result = base;
    std::string component;
    std::vector<std::string> parts;
    for (char c : winPath) {
        if (c == '\\' || c == '/') {
            if (!component.empty()) parts.push_back(component);
            component.clear();
        } else {
            component += c;
        }
    }
    if (!component.empty()) parts.push_back(component);
    bool exists = true;
    for (const std::string& part : parts) {
        fs::path exact = result / part;
        std::error_code ec;
        if (!exists || fs::exists(exact, ec)) {
            result = exact;
            continue;
        }
        const std::optional<std::string> found =
            listings ? listings->Find(result, part) : FindNoCase(result, part);
        if (found) {
            result /= *found;
        } else {
            result = exact;
            exists = false;
        }
    }
    return result;
}

std::vector<fs::path> ListFilesSorted(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code ec2;
        if (!entry.is_regular_file(ec2)) continue;
        const std::string name = entry.path().filename().string();
        if (name.size() < extension.size() ||
            !EqualNoCase(name.substr(name.size() - extension.size()), extension))
            continue;
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return LessNoCase(a.filename().string(), b.filename().string());
    });
    return files;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return lines;
}
