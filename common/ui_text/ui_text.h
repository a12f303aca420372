#pragma once
// Texts a user reads that the Qt-free layers make (messages of the map commands, help bar
// texts, ...). The source text is the Czech text; the program translates it through the hook
// the Qt side installs at start (English only), so without a hook - in tests and qalcli - the
// text stays Czech, byte for byte.
//
// Mark a text with UiTr("Context", "Czech text"): lupdate reads UiTr like
// QCoreApplication::translate, so the text lands in translations/qal_en.ts under that context.
// Both arguments must be string literals. A text with values is a template translated before
// the values go in: UiFormat(UiTr("MapCommands", "Soubor %1 nelze otevřít."), {name}).
// A text kept in a table is marked where it stands with UI_TR_NOOP("Context", "text") (lupdate
// reads it as QT_TRANSLATE_NOOP) and translated where it is used: UiTr("Context", table[i]).

#include <initializer_list>
#include <string>
#include <string_view>

#define UI_TR_NOOP(context, text) text

using TUiTranslator = std::string (*)(const char* context, const char* source);

// Installed once at start, before any text is made; nullptr removes it.
void SetUiTranslator(TUiTranslator translator);

// The text in the interface language (UTF-8).
std::string UiTr(const char* context, const char* source);

// Replaces %1 .. %9 by the values (UTF-8); a marker without a value stays as it is.
// The values are not scanned again, so a "%1" inside a file name is kept.
std::string UiFormat(std::string_view templateText, std::initializer_list<std::string_view> values);
