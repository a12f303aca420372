#pragma once
// The load log "LoadingDBG.rep": the trace of a map's load, written on every load.

#include <sys/types.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

// The text is gathered in pieces of a quarter megabyte and written over the previous load's log,
// which is cut to the new length at the end: the log is about twice the map's size, and its
// blocks on the disk and its pages in memory serve again, where making a new file cost as much
// as the parsing (new pages, new blocks, and the old ones freed). A process that dies in the
// middle of a load loses the last piece at most, and leaves the rest of the previous log after
// the lines written. Only a regular file of this user's under that name alone, and no other load
// writing it, is written over; anything else there (a link, a device, a file linked in from
// elsewhere, a log being written) is replaced by a new file. The size is bounded so that a
// hostile file cannot fill the disk; where no file can be written, nothing is gathered.
class TLoadLog {
  public:
    // No folder: no log.
    TLoadLog(const std::filesystem::path& folder, std::size_t limit);
    ~TLoadLog();
    TLoadLog(const TLoadLog&) = delete;
    TLoadLog& operator=(const TLoadLog&) = delete;

    bool On() const { return m_fd >= 0 && m_left > 0 && !m_failed; }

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
    // count is written as the file has it when that is how the number reads. With roomy, the
    // text may be read kRoomy bytes on from the start of the count and of the square: short
    // pieces are then copied in fixed widths, which costs no call.
    static constexpr std::size_t kRoomy = 32;
    void Square(std::string_view countText, int64_t repeat, std::string_view square,
                bool roomy = false) {
        if (!On()) return;
        const std::size_t total =
            (countText.empty() ? 0 : countText.size() + 3) + square.size() + 3;
        if (total >= m_left || m_used + total + 2 * kRoomy > kCapacity ||
            (!countText.empty() && (countText[0] == '0' || repeat < 2))) {
            if (!countText.empty()) *this << repeat << " x ";
            *this << square << " | ";
            return;
        }
        char* to = m_buffer.get() + m_used;
        // Copies up to kRoomy bytes; the bytes past n it writes are overwritten next, or lie
        // past what is gathered.
        auto copy = [roomy](char* out, std::string_view piece) {
            if (roomy && piece.size() <= kRoomy)
                std::memcpy(out, piece.data(), kRoomy);
            else
                std::memcpy(out, piece.data(), piece.size());
            return out + piece.size();
        };
        if (!countText.empty()) {
            to = copy(to, countText);
            std::memcpy(to, " x ", 3);
            to += 3;
        }
        to = copy(to, square);
        std::memcpy(to, " | ", 3);
        m_used += total;
        m_left -= total;
        if (m_used >= kChunk) Flush();
    }

  private:
    static constexpr std::size_t kChunk = std::size_t{256} << 10;
    static constexpr std::size_t kCapacity = kChunk + 4096;

    void Append(std::string_view text);
    void Flush();

    int m_fd = -1;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    std::size_t m_left;
    off_t m_written = 0;
    bool m_failed = false;  // a write failed: nothing more is written
};
