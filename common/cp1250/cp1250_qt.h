#pragma once
// The model's cp1250 bytes as Qt text and back: the one conversion every window, picture and
// companion program uses, so that they all replace and report the same characters.

#include <QString>
#include <string>
#include <string_view>

QString QStringFromCp1250(std::string_view bytes);
// Characters without a cp1250 form become '?'; lossy (when given) tells whether that happened.
std::string QStringToCp1250(const QString& text, bool* lossy = nullptr);
