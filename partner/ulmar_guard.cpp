#include "ulmar_guard.h"

namespace UlmarTexts {
const char* const Warning =
    "Tato funkce není zatím použitelná pro Ulmar!\rOpravdu ji chcete použít a riskovat, že vaši "
    "mapu\rnebudete moci použít pro Ulmar?";
}  // namespace UlmarTexts

bool UlmarAllows(const TEditorState& state, UserDialogs& dialogs) {
    if (!state.UlmarMode) return true;
    if (state.UlmarGuard) return false;
    return dialogs.Message(TDlgKind::Warning, UlmarTexts::Warning, TDlgButtons::YesNo) ==
           TDlgResult::Yes;
}

bool UlmarManagerMayOpen(const TEditorState& state, UserDialogs& dialogs, const char* refusal,
                         const char* warning) {
    if (!state.UlmarMode) return true;
    if (state.UlmarGuard) {
        dialogs.Info(refusal);
        return false;
    }
    return dialogs.Message(TDlgKind::Warning, warning, TDlgButtons::YesNo) != TDlgResult::No;
}
