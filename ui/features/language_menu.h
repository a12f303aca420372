#pragma once
// "Jazyk / Language" in the "Nastavení" menu: Czech or English for the next start of the
// program, kept as LANGUAGE in "user.cfg". The running program keeps its language.

#include <QObject>
#include <filesystem>

#include "language.h"

class QMenu;
class TQALmain;

// The submenu ticks the language the next start will have (the running one at first).
class TLanguageMenu : public QObject {
    Q_OBJECT
  public:
    TLanguageMenu(TQALmain& window, const std::filesystem::path& userCfg, TLanguage running);
    QMenu* Menu() const { return m_menu; }

  private:
    QMenu* m_menu = nullptr;
};
