/*
 * Decides whether a map command may run in Ulmar mode: outside that mode both checks pass without
 * a dialog, and with the guard on both refuse without asking.
 */
#include "ulmar_guard.h"

#include "ui_text.h"

namespace UlmarTexts {
const char* const Warning = UI_TR_NOOP(
    "GridCommands",
    "Tato funkce není zatím použitelná pro Ulmar!\rOpravdu ji chcete použít a riskovat, že vaši "
    "mapu\rnebudete moci použít pro Ulmar?");
}  // namespace UlmarTexts

bool UlmarAllows(const TEditorState& state, UserDialogs& dialogs) {
    if (!state.UlmarMode) return true;
    if (state.UlmarGuard) return false;
    return dialogs.Message(TDlgKind::Warning, UiTr("GridCommands", UlmarTexts::Warning),
                           TDlgButtons::YesNo) == TDlgResult::Yes;
}

bool UlmarManagerMayOpen(const TEditorState& state, UserDialogs& dialogs,
                         const std::string& refusal, const std::string& warning) {
    if (!state.UlmarMode) return true;
    if (state.UlmarGuard) {
        dialogs.Info(refusal);
        return false;
    }
    // Tests for No, so a result that is neither Yes nor No opens the window, whereas UlmarAllows
    // refuses on it.
    return dialogs.Message(TDlgKind::Warning, warning, TDlgButtons::YesNo) != TDlgResult::No;
}
