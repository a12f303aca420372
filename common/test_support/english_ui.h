#pragma once
// English for the lifetime of the object: the program's translation and the hook of the Qt-free
// layers, as "--lang en" installs them; Czech again afterwards.

#include "gui_test_app.h"
#include "language.h"

class TEnglishUi {
  public:
    TEnglishUi() {
        EnsureTestApplication();
        InstallLanguage(*QCoreApplication::instance(), TLanguage::English);
    }
    ~TEnglishUi() { RemoveLanguage(*QCoreApplication::instance()); }
    TEnglishUi(const TEnglishUi&) = delete;
    TEnglishUi& operator=(const TEnglishUi&) = delete;
};
