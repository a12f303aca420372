#pragma once
// Small text and value conversions shared by the readers, the grid headers and the exports.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ascii_case.h"

std::string PadNumber(int32_t number, int width, char fill);
std::string NumberToLetters(int32_t number, std::string_view alphabet, int width, char fill);
void TrimSpaces(std::string& text);
std::string Trimmed(std::string_view text);
// 1-based position of the last occurrence of c; -1 when absent or the text is empty.
int LastCharPos(std::string_view text, char c);
int32_t ColorToHtml(int32_t color);

// The usual string-to-integer conversion: optional leading spaces, an optional sign, digits,
// nothing else. nullopt for anything that is not such an integer or does not fit in 32 bits.
std::optional<int32_t> ParseInt(std::string_view text);
inline int32_t ParseIntOr(std::string_view text, int32_t fallback) {
    return ParseInt(text).value_or(fallback);
}

bool StartsWith(std::string_view text, std::string_view prefix);
// The text with every CR and LF made a space, for a value that must stay on its line.
std::string LineBreaksToSpaces(std::string text);
// True when the text holds a CR or LF: a path with one cannot be kept on a line of a file.
bool HasLineBreak(std::string_view text);
