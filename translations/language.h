#pragma once
// The interface language of qal, qalsets and qalgif: Czech unless the user chose English with
// "--lang en" or the LANGUAGE line of "user.cfg". The system locale is not followed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCoreApplication;

enum class TLanguage { Czech, English };

// "cs" or "en"; nullopt for anything else.
std::optional<TLanguage> LanguageFromCode(std::string_view code);
const char* LanguageCode(TLanguage language);

// Takes "--lang CODE" or "--lang=CODE" out of the arguments. Returns false (arguments left as
// they were, error set) when the option has no value or an unknown one.
struct TLanguageOption {
    std::optional<TLanguage> Language;  // the last option given
    std::string Error;
};
TLanguageOption TakeLanguageOption(std::vector<std::string>& arguments);

// The LANGUAGE value of a user.cfg for the companions, which do not read the editor's
// configuration: the first line starting with the keyword, as the editor reads it.
std::optional<TLanguage> LanguageOfUserConfig(const std::filesystem::path& userCfg);

// Installs the program's translation (English only: the source texts are Czech) and Qt's own
// for the standard dialogs; texts of the Qt-free layers follow through UiTr. Call once, before
// the first window.
void InstallLanguage(QCoreApplication& app, TLanguage language);
// Takes back what InstallLanguage installed: Czech again (tests switch languages).
void RemoveLanguage(QCoreApplication& app);
