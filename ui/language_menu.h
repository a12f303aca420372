#pragma once
// "Jazyk / Language" in the "Nastavení" menu: Czech or English for the next start of the
// program, kept as LANGUAGE in "user.cfg". The running program keeps its language.

#include <filesystem>

#include "language.h"

class QMenu;
class TQALmain;

// The submenu ticks the language the next start will have (the running one at first).
QMenu* AddLanguageMenu(TQALmain& window, const std::filesystem::path& userCfg,
                       TLanguage running);
