/*
 * Converts text between CP1250 and UTF-8 by way of Unicode code points. Both directions share one
 * pair of tables, filled through iconv at first use and only read afterwards. Characters without a
 * CP1250 byte become question marks, which the caller can learn of through a flag.
 */
#include "cp1250.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <unordered_map>

#include "ui_text.h"

namespace {

struct Tables {
    std::array<char32_t, 256> toUnicode{};
    std::unordered_map<char32_t, unsigned char> fromUnicode;

    Tables() {
        iconv_t cd = iconv_open("UTF-32LE", "CP1250");
        for (int b = 0; b < 256; ++b) {
            char32_t cp = static_cast<char32_t>(b);
            // ASCII needs no conversion. Any other byte that iconv cannot convert, or every one if
            // the converter did not open, keeps its own number as code point, so the table has no
            // gaps.
            if (b >= 0x80 && cd != reinterpret_cast<iconv_t>(-1)) {
                char in = static_cast<char>(b);
                unsigned char out[8] = {};
                char* inPtr = &in;
                char* outPtr = reinterpret_cast<char*>(out);
                size_t inLeft = 1, outLeft = sizeof out;
                // Puts the converter back into its initial state, so a failed byte cannot affect
                // the next.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                    outLeft == 4) {
                    cp = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t(out[3]) << 24);
                }
            }
            toUnicode[b] = cp;
            // emplace keeps the first entry, so the lowest byte would win if two gave the same
            // code point.
            fromUnicode.emplace(cp, static_cast<unsigned char>(b));
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
};

const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence; invalid bytes decode as U+FFFD and consume one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0xC5 >> 5 is 6, so two bytes. A stray continuation byte
    // gives 0.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Masks off the length bits. For C5 99, 0xC5 & 0x1F is 5, and (5 << 6) | 0x19 gives U+0159.
    char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Steps over the lead byte only, so the byte that broke the sequence is decoded afresh
            // and a valid character there survives.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

}  // namespace

// Short enough for the floor manager's last row.
// Shown through UiTr("Cp1250Field", Cp1250LossWarning).
const char* const Cp1250LossWarning =
    UI_TR_NOOP("Cp1250Field", "Nepodporovaný znak nahrazen otazníkem (?).");

std::string Cp1250ToUtf8(std::string_view bytes) {
    const Tables& t = GetTables();
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) AppendUtf8(out, t.toUnicode[static_cast<unsigned char>(c)]);
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8, bool* lossy) {
    const Tables& t = GetTables();
    std::string out;
    out.reserve(utf8.size());
    bool lost = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, i);
        auto it = t.fromUnicode.find(cp);
        // U+FFFD is not in the table either, so malformed input also ends up here, one question
        // mark per rejected byte.
        if (it == t.fromUnicode.end()) {
            out += '?';
            lost = true;
        } else {
            out += static_cast<char>(it->second);
        }
    }
    // Written on success too, so the caller need not clear it first.
    if (lossy) *lossy = lost;
    return out;
}
