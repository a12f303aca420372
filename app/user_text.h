#pragma once
// Text typed into a question box becomes model text (cp1250) here: a character without a cp1250
// form becomes "?", and the user is warned as the text fields warn.

#include <string>

#include "user_dialogs.h"

std::string UserTextToModel(const std::string& utf8, UserDialogs& dialogs);
