#pragma once

#include <string>
// The guard of partner-site maps: in partner mode the commands that would give a map more
// floors, another size or legends are refused while the guard is on, and need a Yes to a
// warning while it is off.

#include "map_model.h"
#include "user_dialogs.h"

// Partner-site maps: true when the command may go on (refused silently under the guard,
// otherwise only after a Yes to the warning).
bool UlmarAllows(const TEditorState& state, UserDialogs& dialogs);
// The same for the managers of floors and legends: under the guard refusal is shown; otherwise
// the window opens unless the warning is answered No.
bool UlmarManagerMayOpen(const TEditorState& state, UserDialogs& dialogs,
                         const std::string& refusal, const std::string& warning);

namespace UlmarTexts {
extern const char* const Warning;
}  // namespace UlmarTexts
