#pragma once
// Conversion between the cp1250 bytes held in the model and UTF-8 at the edges.
// Bytes that cp1250 leaves undefined map to the C1 code point of the same value, so every byte
// string survives a trip to UTF-8 and back unchanged.

#include <string>
#include <string_view>

std::string Cp1250ToUtf8(std::string_view bytes);
// Characters without a cp1250 form become '?'; lossy (when given) tells whether that happened.
std::string Utf8ToCp1250(std::string_view utf8, bool* lossy = nullptr);

// What a field or a question says when characters were replaced by '?' (UTF-8, Czech).
extern const char* const Cp1250LossWarning;
