/*
 * Reads whole files, replaces them by way of a temporary file, finds files by Windows-style paths
 * without regard to case, and lists folders. Reading and writing report failure by throwing
 * TFileError with the system's error text. The path lookup and the listing treat a folder that
 * cannot be opened as one without entries, and both compare names through the same ASCII-only case
 * folding.
 */
#include "file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {
// Takes the reason from errno, so the message has to be built before close or unlink, which may
// change it.
std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

// Folds only A to Z; the bytes of other UTF-8 letters compare as they are. Going through unsigned
// char puts those bytes after ASCII instead of before it.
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

std::string ReadWholeFile(const fs::path& path) {
    // A folder opens as a stream whose end lies at an absurd offset.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        // Set by hand, since the directory check leaves no reason in errno for the message.
        errno = EISDIR;
        throw TFileError(ErrnoText("Cannot read", path));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TFileError(ErrnoText("Cannot open", path));
    std::string content;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg gives -1 when the seek failed; that and an empty file both leave the content empty.
    if (size > 0) {
        content.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(content.data(), size);
        // Cut to what was really read, in case the file shrank after its size was taken. Such a
        // short read sets failbit but not badbit, so it is no error below.
        content.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw TFileError(ErrnoText("Cannot read", path));
    return content;
}

// The old file stays whole until the rename, which swaps in the new one in a single step. The
// temporary file lies in the target's folder because rename cannot cross file systems. The data is
// synced before the rename, so that a crash does not leave the name on unwritten content.
void WriteFileAtomically(const fs::path& path, const std::string& content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::random_device rd;
    // The temporary name is cut so that it fits wherever the target's name fits.
    const std::string base = path.filename().string().substr(0, 200);
    // At most 1 + 200 + 4 + 6 = 211 bytes, below the usual limit of 255.
    const fs::path temp = folder / ("." + base + ".tmp" + std::to_string(rd() % 1000000));
    // O_EXCL makes a temporary name already in use an error, so another writer's file is not
    // written into.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw TFileError(ErrnoText("Cannot create", path));
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string message = ErrnoText("Cannot write", path);
            ::close(fd);
            ::unlink(temp.c_str());
            throw TFileError(message);
        }
        // write may take only a part; the loop goes on with the rest.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string message = ErrnoText("Cannot write", path);
        ::unlink(temp.c_str());
        throw TFileError(message);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string message = ErrnoText("Cannot replace", path);
        ::unlink(temp.c_str());
        throw TFileError(message);
    }
}

// Walks down from base one part at a time, trying the exact name first and then a scan of the
// folder without regard to case. Empty parts are dropped, so doubled or leading separators do not
// matter.
fs::path ResolveDataPath(const fs::path& base, const std::string& winPath) {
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
        bool found = false;
        for (const auto& entry : fs::directory_iterator(result, ec)) {
            if (EqualNoCase(entry.path().filename().string(), part)) {
                result = entry.path();
                found = true;
                break;
            }
        }
        if (!found) {
            result = exact;
            // Nothing can exist below a missing part, so the remaining ones are appended as
            // written, without further scans.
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
        // The size check keeps the subtraction from wrapping for names shorter than the extension.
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
        // Only one '\r' directly before the line's end goes. In "a\r\n\r\n" the second line starts
        // at 3 and ends at 4, so stop falls to 3 and the line is empty.
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return lines;
}
