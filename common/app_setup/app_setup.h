#pragma once
// What every program of the family sets on its QApplication at start.

#include <QStringList>
#include <optional>

#include "language.h"

class QApplication;

// Hints show 100 ms after the pointer rests and stay 10 s.
void SetHintDelays(QApplication& app);
// Takes "--lang cs|en" out of the arguments; false after telling stderr about a bad value.
bool TakeLanguageArgument(QStringList& args, std::optional<TLanguage>& language);
// The companions' language: the option when given, else LANGUAGE of "user.cfg" in the program
// folder, else Czech; installed with Qt's own translation for the standard dialogs.
void InstallCompanionLanguage(QApplication& app, std::optional<TLanguage> option,
                              const QString& programFolder);
