#include "file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <random>
#include <set>
#include <system_error>

#include "ascii_case.h"
#include "regular_file.h"
#include "system_reason.h"
#include "ui_text.h"

namespace fs = std::filesystem;

namespace {
// The error of the failed call that errno describes; a note replaces the system's reason where
// the writer knows better (English for what(), Czech for Reason()).
TFileError ErrnoError(const std::string& what, const fs::path& path, const std::string& note = {},
                      const std::string& czechNote = {}) {
    const int code = errno;
    return TFileError(what + " \"" + path.string() + "\": " + std::strerror(code) + note,
                      czechNote.empty() ? CzechSystemReason(code) : czechNote);
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) <
               static_cast<unsigned char>(LowerAscii(y));
    });
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && !LessNoCase(a, b) && !LessNoCase(b, a);
}

}  // namespace

std::string CzechReason(const std::exception& e) {
    if (const auto* file = dynamic_cast<const TFileError*>(&e)) return file->Reason();
    if (const auto* system = dynamic_cast<const std::system_error*>(&e))
        return CzechSystemReason(system->code());
    return e.what();
}

std::string FailureText(const std::string& sentence, const std::exception& e) {
    return sentence + "\r" + UiFormat(UiTr("FileIo", "Důvod: %1."), {CzechReason(e)});
}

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

namespace {
// Opens a regular file of at most maxBytes for a whole read; its descriptor and size.
int OpenForWholeRead(const fs::path& path, std::uintmax_t maxBytes, std::size_t& size) {
    const int fd = OpenRegularFile(path.c_str());
    if (fd < 0) {
        if (errno == EINVAL)
            throw ErrnoError("Cannot read", path, " (not a regular file)",
                             UiTr("FileIo", "není obyčejný soubor"));
        throw ErrnoError(errno == EISDIR ? "Cannot read" : "Cannot open", path);
    }
    TFd guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw ErrnoError("Cannot read", path);
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        errno = EFBIG;
        throw ErrnoError(
            "Cannot read", path, " (larger than " + std::to_string(maxBytes) + " bytes)",
            UiFormat(UiTr("FileIo", "soubor je větší než %1 bajtů"), {std::to_string(maxBytes)}));
    }
    size = static_cast<std::size_t>(st.st_size);
    return guard.Release();
}

// Reads up to size bytes into data; how many came. The file may shrink or grow while it is
// read: the declared size is all that is taken.
std::size_t ReadUpTo(int fd, char* data, std::size_t size, const fs::path& path) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw ErrnoError("Cannot read", path);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}
}  // namespace

std::string ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    std::size_t size = 0;
    TFd fd(OpenForWholeRead(path, maxBytes, size));
    std::string content(size, '\0');
    content.resize(ReadUpTo(fd.Get(), content.data(), size, path));
    return content;
}

TFileBytes::~TFileBytes() {
    if (m_mapped)
        ::munmap(m_data, m_mapped);
    else
        delete[] m_data;
}

void TFileBytes::Allocate(std::size_t size) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // Smaller files come from the heap, which keeps its huge pages from load to load.
    if (size < (std::size_t{16} << 20)) {
        m_data = new char[size];  // not value-initialised: no pass of zeros
        return;
    }
    const std::size_t length = (size + kHugePage - 1) & ~(kHugePage - 1);
    // One huge page more, so that the mapping can start on a huge page's boundary.
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + kHugePage;
    if (end > aligned + length)
        ::munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    m_data = reinterpret_cast<char*>(aligned);
    m_mapped = length;
    ::madvise(m_data, length, MADV_HUGEPAGE);  // a refusal only costs the small pages
}

TFileBytes ReadFileBytes(const fs::path& path, std::uintmax_t maxBytes) {
    std::size_t size = 0;
    TFd fd(OpenForWholeRead(path, maxBytes, size));
    TFileBytes bytes;
    bytes.Allocate(size);
    bytes.m_size = ReadUpTo(fd.Get(), bytes.m_data, size, path);
    return bytes;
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
    throw ErrnoError("Cannot write", path);
}

const std::string kTempInfix = ".tmp";

// "." + the name (cut so that the temporary's name fits wherever the target's fits) + ".tmp".
std::string TempPrefix(const fs::path& target) {
    return "." + target.filename().string().substr(0, 200) + kTempInfix;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process number in a temporary's name ("." NAME ".tmp" PID "-" DIGITS); -1 for
// a name of the older form without it (".tmp" DIGITS), -2 for a name not of ours. With a
// prefix, the name is taken as that prefix and the tail.
long TemporaryWriter(const std::string& name, const std::string& prefix) {
    std::size_t tailStart = prefix.size();
    if (prefix.empty()) {
        if (name.size() < 2 || name[0] != '.') return -2;
        const std::size_t infix = name.rfind(kTempInfix);
        if (infix == std::string::npos || infix < 2) return -2;
        tailStart = infix + kTempInfix.size();
    } else if (name.compare(0, prefix.size(), prefix) != 0) {
        return -2;
    }
    const std::string_view tail = std::string_view(name).substr(tailStart);
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return AllDigits(tail) ? -1 : -2;
    const std::string_view pid = tail.substr(0, dash);
    if (!AllDigits(pid) || pid.size() > 9 || !AllDigits(tail.substr(dash + 1))) return -2;
    return std::stol(std::string(pid));
}

// When the system was started (seconds since the epoch, a little early); 0 when not known.
long long BootTime() {
    struct timespec now {};
    struct timespec up {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::clock_gettime(CLOCK_BOOTTIME, &up) != 0)
        return 0;
    return static_cast<long long>(now.tv_sec) - static_cast<long long>(up.tv_sec) - 2;
}

// Whether the process that wrote a temporary may still be writing it: its process runs (or
// cannot be told from a reused number), and it ran in this boot of the system.
bool WriterMayRun(long pid, const struct stat& st) {
    if (pid < 0) return false;  // the older names carry none; their lock alone tells
    const long long boot = BootTime();
    if (boot > 0 && st.st_mtim.tv_sec < boot) return false;
    return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Temporaries left by writes that were killed: only names of ours (of one target when prefix is
// given), regular files, whose writer is gone. A write in progress holds a lock on its
// temporary and its process runs, so neither check alone has to be perfect: the process check
// covers the moment between the creation and the lock, the lock a reused process number.
bool RemoveIfStale(const fs::path& path, const std::string& prefix) {
    const long writer = TemporaryWriter(path.filename().string(), prefix);
    // The older names are taken only for the target being written, as they always were.
    if (writer == -2 || (writer == -1 && prefix.empty())) return false;
    const int fd = OpenRegularFile(path.c_str(), true);
    if (fd < 0) return false;
    TFd guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || WriterMayRun(writer, st)) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    // Still the file checked: the name may have been taken by a new temporary meanwhile.
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) != 0 || standing.st_ino != st.st_ino ||
        standing.st_dev != st.st_dev)
        return false;
    return ::unlink(path.c_str()) == 0;
}

std::size_t RemoveStale(const fs::path& folder, const std::string& prefix) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        removed += RemoveIfStale(it->path(), prefix);
    return removed;
}

// Each folder once per run: the first write there clears what killed writes left.
void SweepFolderOnce(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    std::error_code ec;
    const std::string key = fs::absolute(folder, ec).lexically_normal().string();
    {
        std::lock_guard lock(mutex);
        if (!swept.insert(key).second) return;
    }
    RemoveStale(folder, {});
}

// Makes the rename itself survive a crash.
void SyncFolder(const fs::path& folder, const fs::path& path) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw ErrnoError("Cannot write", path);
    TFd guard(fd);
    // Some file systems cannot sync a folder; the rename is as safe there as it gets.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw ErrnoError("Cannot write", path);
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
            throw ErrnoError(
                "Cannot write", path, " (not a regular file)",
                S_ISDIR(old.st_mode) ? "" : UiTr("FileIo", "cíl není obyčejný soubor"));
        }
        // Write rights are tested on the file itself: renaming over it would need only the
        // folder's, and root passes access() whatever the bits say.
        if (::access(m_target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0) {
            errno = EACCES;
            throw ErrnoError("Cannot write", path, " (the file is read-only)",
                             UiTr("FileIo", "soubor je jen pro čtení"));
        }
    } else if (errno != ENOENT) {
        throw ErrnoError("Cannot write", path);
    }
    SweepFolderOnce(m_folder);
    RemoveStale(m_folder, TempPrefix(m_target));

    std::random_device rd;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = TemporaryPathFor(m_target, rd() % 1000000);
        // Private until it has the old file's rights; a new file gets the usual ones.
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                      exists ? 0600 : 0666);
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) throw ErrnoError("Cannot create", path);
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
    const TFileError error = ErrnoError(what, m_path);
    Abandon();
    throw error;
}

void TAtomicFile::Write(const void* data, std::size_t size) {
    if (m_fd < 0) {
        errno = EBADF;
        throw ErrnoError("Cannot write", m_path);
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
        throw ErrnoError("Cannot write", m_path);
    }
    if (::fsync(m_fd) != 0) Fail("Cannot write");
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) Fail("Cannot replace");
    // Closed only now so that the lock lasts until the rename; the content is already synced.
    ::close(m_fd);
    m_fd = -1;
    SyncFolder(m_folder, m_path);
}

fs::path TemporaryPathFor(const fs::path& target, std::uint64_t unique) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return folder /
           (TempPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(unique));
}

std::size_t RemoveStaleTemporaries(const fs::path& folder, bool withSubfolders) {
    if (!withSubfolders) return RemoveStale(folder, {});
    std::size_t removed = 0;
    std::error_code ec;
    // Links to folders are not followed: only the tree itself is the program's.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        removed += RemoveIfStale(it->path(), {});
    return removed;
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

const TFolderListings::TListing& TFolderListings::Listing(const fs::path& folder) {
    auto [it, added] = m_folders.try_emplace(folder.string());
    if (added) {
        std::error_code ec;
        for (fs::directory_iterator dir(folder, ec), end; !ec && dir != end; dir.increment(ec)) {
            std::string entry = dir->path().filename().string();
            it->second.Names.insert(entry);
            auto [slot, fresh] = it->second.ByLowerCase.try_emplace(LowerAscii(entry), entry);
            if (!fresh && entry < slot->second) slot->second = std::move(entry);
        }
    }
    return it->second;
}

std::optional<std::string> TFolderListings::Find(const fs::path& folder, const std::string& name) {
    std::lock_guard lock(m_mutex);
    const TListing& listing = Listing(folder);
    const auto found = listing.ByLowerCase.find(LowerAscii(name));
    if (found == listing.ByLowerCase.end()) return std::nullopt;
    return found->second;
}

bool TFolderListings::Has(const fs::path& folder, const std::string& name) {
    std::lock_guard lock(m_mutex);
    return Listing(folder).Names.count(name) != 0;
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
        // "." and ".." are in no listing.
        const auto there = [&] {
            return listings && part != "." && part != ".." ? listings->Has(result, part)
                                                           : fs::exists(exact, ec);
        };
        if (!exists || there()) {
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
