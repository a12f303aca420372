/*
 * Converts numbers to padded text and back, trims and searches strings, and reorders colour bytes.
 * The functions share no state and do not call each other. Failure shows in the return value, such
 * as nullopt or -1.
 */
#include "text_helpers.h"

#include <charconv>

#include "colors.h"

std::string PadNumber(int32_t number, int width, char fill) {
    std::string s = std::to_string(number);
    // The cast keeps the comparison signed, so a zero or negative width adds nothing; longer
    // numbers are not cut.
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), fill);
    return s;
}

std::string NumberToLetters(int32_t number, std::string_view alphabet, int width, char fill) {
    std::string s;
    if (alphabet.empty()) {
        s = "ERROR!";
    } else {
        const int32_t base = static_cast<int32_t>(alphabet.size());
        // Positional digits, lowest first, each put in front: with alphabet "AB", 2 gives "A",
        // then "BA". Zero and negative numbers skip the loop and leave only the fill.
        while (number > 0) {
            s.insert(s.begin(), alphabet[number % base]);
            number /= base;
        }
    }
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), fill);
    return s;
}

void TrimSpaces(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Without a non-space character there is no range to cut. Tabs and line breaks count as text.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

int LastCharPos(std::string_view text, char c) {
    const std::size_t pos = text.rfind(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos) + 1;
}

int32_t ColorToHtml(int32_t color) {
    return static_cast<int32_t>(SwapRedBlue(static_cast<uint32_t>(color)));
}

std::optional<int32_t> ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    text.remove_prefix(i);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps long digit strings from overflowing value. The bound is one above
        // INT32_MAX so that -2147483648 still passes; the check after the sign rejects
        // +2147483648.
        if (value > int64_t{2147483648}) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string LineBreaksToSpaces(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}
