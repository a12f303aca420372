/*
 * Converts UTF-8 text to cp1250 bytes, with at most one warning per call, and returns them even
 * after a loss.
 */
#include "user_text.h"

#include "cp1250.h"
#include "ui_text.h"

std::string UserTextToModel(const std::string& utf8, UserDialogs& dialogs) {
    bool lossy = false;
    std::string bytes = Utf8ToCp1250(utf8, &lossy);
    if (lossy)
        dialogs.Message(TDlgKind::Warning, UiTr("Cp1250Field", Cp1250LossWarning), TDlgButtons::Ok);
    return bytes;
}
