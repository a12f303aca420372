#pragma once
// The load log "LoadingDBG.rep": the trace of a map's load, made anew on every load.

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

// The text is gathered in pieces of a quarter megabyte. A log of up to a megabyte is written at
// the end of the load in one go, over the previous load's log (its blocks on the disk and its
// pages in memory serve again, and a process that dies in the middle of the load leaves that
// previous log whole). Beyond a megabyte a second thread makes a new file and writes the pieces
// while the load goes on: the log is about twice the map's size, and writing it on the loading
// thread cost as much as the parsing; a process that dies then loses the pieces not yet written.
// The log is whole when the object is gone. Its size is bounded so that a hostile file cannot
// fill the disk; where the file cannot be made, nothing is written.
class TLoadLog {
  public:
    // No folder: no log.
    TLoadLog(const std::filesystem::path& folder, std::size_t limit);
    ~TLoadLog();
    TLoadLog(const TLoadLog&) = delete;
    TLoadLog& operator=(const TLoadLog&) = delete;

    bool On() const {
        return m_buffer != nullptr && m_left > 0 &&
               !m_shared.Failed.load(std::memory_order_relaxed);
    }

    TLoadLog& operator<<(std::string_view text) {
        if (!On()) return *this;
        if (text.size() >= m_left) {
            Append(text.substr(0, m_left));
            Append("\r\n** Log too long, the rest is left out\r\n");
            m_left = 0;
        } else {
            Append(text);
            m_left -= text.size();
        }
        return *this;
    }
    TLoadLog& operator<<(int64_t value) {
        if (!On()) return *this;
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        return *this << std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
    }
    TLoadLog& operator<<(char c) { return *this << std::string_view(&c, 1); }
    void EndLine() { *this << std::string_view("\r\n"); }

    // One square of a column: "count x " when the file gave a count, then "square | ". The
    // count is written as the file has it when that is how the number reads.
    void Square(std::string_view countText, int64_t repeat, std::string_view square) {
        if (!On()) return;
        const std::size_t total =
            (countText.empty() ? 0 : countText.size() + 3) + square.size() + 3;
        if (total >= m_left || m_used + total > kCapacity ||
            (!countText.empty() && (countText[0] == '0' || repeat < 2))) {
            if (!countText.empty()) *this << repeat << " x ";
            *this << square << " | ";
            return;
        }
        char* to = m_buffer.get() + m_used;
        if (!countText.empty()) {
            std::memcpy(to, countText.data(), countText.size());
            to += countText.size();
            std::memcpy(to, " x ", 3);
            to += 3;
        }
        std::memcpy(to, square.data(), square.size());
        std::memcpy(to + square.size(), " | ", 3);
        m_used += total;
        m_left -= total;
        if (m_used >= kChunk) Hand();
    }

  private:
    static constexpr std::size_t kChunk = std::size_t{256} << 10;
    static constexpr std::size_t kCapacity = kChunk + 4096;
    // Written at the end up to this much; a longer log goes to the writer thread.
    static constexpr std::size_t kKeptPieces = 4;
    static constexpr int kBuffers = 3;  // in the writer's queue and being filled, at most
    using TBuffer = std::unique_ptr<char[]>;
    using TPiece = std::pair<TBuffer, std::size_t>;

    // What the two threads share, under Lock.
    struct TShared {
        std::mutex Lock;
        std::condition_variable Changed;
        std::vector<TPiece> Full;     // to write, in order
        std::vector<TBuffer> Empty;   // written, for reuse
        bool Done = false;
        // Set by the writer when the file could not be made; the loading thread then stops
        // gathering text (seeing it late only costs some formatting).
        std::atomic<bool> Failed = false;
    };

    void Append(std::string_view text);
    // The piece being filled is full: kept, or handed to the writer for an empty buffer.
    void Hand();
    void StartWriter();
    void Writer();
    // The kept pieces and the last one over the previous log, at the end of the load.
    void WriteAtEnd();

    std::filesystem::path m_path;
    TBuffer m_buffer;  // being filled; nullptr: no log
    std::size_t m_used = 0;
    std::size_t m_left;
    std::vector<TPiece> m_kept;  // before the writer starts
    int m_made = 1;              // buffers made since the writer started
    TShared m_shared;
    std::thread m_thread;
    std::FILE* m_file = nullptr;  // the writer's, or this thread's where no thread could start
};
