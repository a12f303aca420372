#pragma once
// File helpers of all four programs: whole-file reads, writes that never leave a half-written
// file in place of a good one, and Windows paths from data files resolved on this file system.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// A file could not be read or written. what() is a UTF-8 text that names the file (for logs and
// qalcli); Reason() says why in Czech, for the sentence a window builds around it.
class TFileError : public std::runtime_error {
  public:
    explicit TFileError(const std::string& what, std::string reason = {})
        : std::runtime_error(what), m_reason(reason.empty() ? what : std::move(reason)) {}
    const std::string& Reason() const { return m_reason; }

  private:
    std::string m_reason;
};

// Why an operation failed, in Czech: a TFileError's reason, a system error's (std::filesystem
// included) by its code, otherwise the exception's own text.
std::string CzechReason(const std::exception& e);
// The text of an error box about a failed file operation: the window's Czech sentence, then
// "Důvod: " and the Czech reason on a line of its own.
std::string FailureText(const std::string& sentence, const std::exception& e);

// Closes a descriptor on every way out, unless it is released.
class TFd {
  public:
    explicit TFd(int fd) : m_fd(fd) {}
    ~TFd() { Close(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return m_fd; }
    int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    int Close();

  private:
    int m_fd;
};

// Writes everything or fails (errno tells why); a write that makes no progress counts as a full
// disk.
bool WriteAll(int fd, const char* p, std::size_t size);

// Size limits of files read whole. No real file comes near them; a larger one is refused before
// anything is allocated for it.
constexpr std::uintmax_t MaxTextFileBytes = std::uintmax_t{16} << 20;  // control and help files
constexpr std::uintmax_t MaxMapFileBytes = std::uintmax_t{1} << 30;

// Reads a whole regular file of at most maxBytes; throws TFileError when it cannot be opened or
// read, is no regular file (a FIFO is refused without waiting for a writer) or is larger.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::uintmax_t maxBytes = MaxMapFileBytes);
// A file's bytes in memory that was not cleared first: for files of hundreds of megabytes
// (maps), where a pass of zeros before the read costs as much as parsing.
// A large file gets a mapping of its own on huge pages where the system gives them on request,
// so that its pages cost a fault every 2 MB, not every 4 KB.
class TFileBytes {
  public:
    TFileBytes() = default;
    ~TFileBytes();
    TFileBytes(TFileBytes&& other) noexcept { Swap(other); }
    TFileBytes& operator=(TFileBytes&& other) noexcept {
        Swap(other);
        return *this;
    }
    std::string_view View() const { return {m_data, m_size}; }

  private:
    friend TFileBytes ReadFileBytes(const std::filesystem::path&, std::uintmax_t);
    void Allocate(std::size_t size);
    void Swap(TFileBytes& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_mapped, other.m_mapped);
    }
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0;  // the mapping's length; 0: m_data is from new[]
};
// ReadWholeFile's read into such memory; the same checks and errors.
TFileBytes ReadFileBytes(const std::filesystem::path& path,
                         std::uintmax_t maxBytes = MaxMapFileBytes);

// Writes the content to a temporary file beside the target and renames it over the target once
// everything was written and synced, then syncs the folder. A symbolic link is written through
// to the file it points to; the target keeps its permission bits; a target that is no regular
// file or is read-only is refused. Temporaries of the same target left by a killed save are
// removed, and at the first write into a folder in a run those of every target there. On failure
// the previous file is untouched and TFileError is thrown.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& content);

// How a symbolic link at the target is met: a user's file is written through it (the default);
// the program's own reports in its folder replace a link planted under their name, so that
// they never write where the link points.
enum class TLinkMode { Follow, Replace };
void WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                         TLinkMode links);

// The hidden temporary beside target that a write of it uses: "." + the target's name + ".tmp"
// + the writer's process number + "-" + unique. Writers of other kinds that must name their
// temporaries themselves use it too, so that one sweep knows them all.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, std::uint64_t unique);
// Removes from folder the temporaries that writes killed before they finished left there: only
// names of that form, regular files, whose writer is gone (its process has ended or ran before
// the system started, and nothing holds the file's lock). The first write into a folder in a
// run does this; the editor also does it for its folders at start. Returns how many went.
// With withSubfolders, the folders below it too (a tree the program owns, such as a cache).
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder,
                                   bool withSubfolders = false);

// Folder listings kept for resolving many data paths in one go (a catalogue load): each folder
// is listed once, at its first search, so entries made later are not seen. Safe to share
// between threads.
class TFolderListings {
  public:
    // The name in folder that equals name without regard to case (of several, the first in
    // byte order), or nothing.
    std::optional<std::string> Find(const std::filesystem::path& folder, const std::string& name);
    // Whether folder lists name with exactly that spelling (of any file type).
    bool Has(const std::filesystem::path& folder, const std::string& name);
    // Forgets every listing.
    void Clear();

  private:
    struct TListing {
        std::unordered_map<std::string, std::string> ByLowerCase;  // → the name on disk
        std::unordered_set<std::string> Names;
    };
    const TListing& Listing(const std::filesystem::path& folder);  // with m_mutex held
    std::mutex m_mutex;
    std::unordered_map<std::string, TListing> m_folders;
};

// The same write for content that comes in pieces (pictures written band by band): the
// constructor checks the target and creates the temporary, Write appends, Commit syncs and
// renames. Dropped without Commit, or after any failure, the temporary is removed and the
// target stays as it was. Every failure throws TFileError.
class TAtomicFile {
  public:
    explicit TAtomicFile(const std::filesystem::path& path, TLinkMode links = TLinkMode::Follow);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    void Write(const void* data, std::size_t size);
    void Commit();
    // Removes the temporary; the target is left alone.
    void Abandon();

  private:
    [[noreturn]] void Fail(const char* what);

    std::filesystem::path m_path;
    std::filesystem::path m_target;
    std::filesystem::path m_folder;
    std::filesystem::path m_temp;
    int m_fd = -1;
};

// Turns a path written in a data file ("Hrad\zed.bmp") into a path below base: backslashes
// become separators, and a component that does not exist with that exact case is replaced by
// one that matches without regard to case (searched in listings when given, else in a fresh
// listing). Components that match nothing are kept as written. With listings, whether a
// component exists is also seen in them: no file is asked about on its own.
std::filesystem::path ResolveDataPath(const std::filesystem::path& base, const std::string& winPath,
                                      TFolderListings* listings = nullptr);

// The regular files directly in folder whose names end with the extension (for example ".txt",
// compared without regard to case), sorted by name without regard to case. Empty when the
// folder does not exist.
std::vector<std::filesystem::path> ListFilesSorted(const std::filesystem::path& folder,
                                                   const std::string& extension);

// Splits a text into lines at LF, dropping a CR before it. A last line without LF counts.
std::vector<std::string> SplitLines(const std::string& text);
