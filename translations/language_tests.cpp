/*
 * Checks the choice of language from end to end: reading it from arguments and user.cfg, filling
 * text templates, and switching a live application between Czech and English. The tests that
 * install translations create their own QCoreApplication and take the translations back before it
 * goes. Expected texts are written out in full, so a changed translation shows up here as a
 * failure.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "file_io.h"
#include "language.h"
#include "system_reason.h"
#include "ui_text.h"

namespace fs = std::filesystem;

TEST(LanguageOption, TakenOutOfTheArgumentsWithItsValue) {
    struct Case {
        std::vector<std::string> args;
        std::optional<TLanguage> language;
        std::vector<std::string> rest;
        bool error;
    };
    // The cases cover both spellings, the last option winning, and the errors, where rest equals
    // the input because nothing may be removed.
    const std::vector<Case> cases = {
        {{"mapa.arm"}, std::nullopt, {"mapa.arm"}, false},
        {{"--lang", "en", "mapa.arm"}, TLanguage::English, {"mapa.arm"}, false},
        {{"mapa.arm", "--lang=cs"}, TLanguage::Czech, {"mapa.arm"}, false},
        {{"--lang", "cs", "--lang", "en"}, TLanguage::English, {}, false},
        {{"--lang", "de", "mapa.arm"}, std::nullopt, {"--lang", "de", "mapa.arm"}, true},
        {{"--lang"}, std::nullopt, {"--lang"}, true},
        {{"--lang=EN"}, std::nullopt, {"--lang=EN"}, true},
    };
    for (const Case& c : cases) {
        // TakeLanguageOption changes its argument, so each case works on a copy and c.args stays
        // whole for the failure message.
        std::vector<std::string> args = c.args;
        const TLanguageOption option = TakeLanguageOption(args);
        EXPECT_EQ(option.Language, c.language) << c.args.front();
        EXPECT_EQ(args, c.rest) << c.args.front();
        EXPECT_EQ(!option.Error.empty(), c.error) << c.args.front();
    }
}

TEST(LanguageOfUserConfig, FirstActiveLanguageLineCounts) {
    // The process id keeps test runs going on at the same time from writing to one file.
    const fs::path file = fs::temp_directory_path() / ("qal_lang_" + std::to_string(::getpid()));
    const auto languageOf = [&](const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before it is read back.
        std::ofstream(file, std::ios::binary) << text;
        return LanguageOfUserConfig(file);
    };
    EXPECT_EQ(languageOf("#LANGUAGE en\r\nDEBUGMODE\r\n"), std::nullopt);
    EXPECT_EQ(languageOf("# comment\r\nLANGUAGE en\r\nLANGUAGE cs\r\n"), TLanguage::English);
    // Leading spaces, trailing spaces with the CR, and a lowercase keyword are all accepted.
    EXPECT_EQ(languageOf("  language cs  \r\n"), TLanguage::Czech);
    // The whole word is compared, so a longer word that begins with the keyword does not count.
    EXPECT_EQ(languageOf("LANGUAGES en\r\n"), std::nullopt);
    EXPECT_EQ(languageOf("LANGUAGE\r\nLANGUAGE en\r\n"), std::nullopt);  // the first one counts
    fs::remove(file);
    // With the file gone the stream does not open, the first getline fails and no language is
    // found.
    EXPECT_EQ(LanguageOfUserConfig(file), std::nullopt);
}

TEST(UiText, ValuesGoIntoTheTemplateOnce) {
    // The "%2" inside the first value must stay as it is; replacing the markers one after another
    // over the whole text would put "chyba" into the file name.
    EXPECT_EQ(UiFormat("Soubor %1 nelze otevřít (%2).", {"a%2b.arm", "chyba"}),
              "Soubor a%2b.arm nelze otevřít (chyba).");
    // Values may be used in any order, while "%3" without a value and a lone percent sign stay in
    // the text.
    EXPECT_EQ(UiFormat("%2 - %1 %3 100%", {"x", "y"}), "y - x %3 100%");
}

TEST(Language, EnglishTranslationIsEmbedded) {
    // InstallLanguage does not report a failed load, so the presence of the resource is checked
    // directly.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/qal_en.qm")));
}

// Czech installs only Qt's own Czech (the standard dialogs); English installs ours and the hook
// of the Qt-free layers, and taking it back leaves the Czech source texts again.
TEST(Language, InstalledTranslationsFollowTheChoice) {
    // QCoreApplication keeps a reference to argc and uses argv, so both must live as long as app.
    int argc = 1;
    char name[] = "language_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const char* const helpText = "Soubor s nápovědou nenalezen.";

    InstallLanguage(app, TLanguage::Czech);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Zrušit");
    EXPECT_EQ(QCoreApplication::translate("TQALhelpCentral", helpText), helpText);
    EXPECT_EQ(
        UiTr("HelpBar", "Tažení L.T.M. = Napojovat vlákno.\rTažení P.T.M. = Rozpojovat vlákno."),
        "Tažení L.T.M. = Napojovat vlákno.\rTažení P.T.M. = Rozpojovat vlákno.");
    // Without this the Czech Qt translator would still be installed beside the English one, and
    // "Cancel" could still come out as "Zrušit".
    RemoveLanguage(app);

    InstallLanguage(app, TLanguage::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(QCoreApplication::translate("TQALhelpCentral", helpText), "Help file not found.");
    EXPECT_EQ(
        UiTr("HelpBar", "Tažení L.T.M. = Napojovat vlákno.\rTažení P.T.M. = Rozpojovat vlákno."),
        "Dragging with L.M.B. = Connect the thread.\rDragging with R.M.B. = Disconnect the "
        "thread.");
    RemoveLanguage(app);
    EXPECT_EQ(QCoreApplication::translate("TQALhelpCentral", helpText), helpText);
    // The hook is cleared as well, so UiTr returns its source text.
    EXPECT_EQ(UiTr("HelpBar", "Nelze."), "Nelze.");
}

// The reason line of a failed file operation is put together from translated pieces: the
// sentence's frame and the system's reason follow the language like the sentence itself.
TEST(Language, FailureReasonsFollowTheChoice) {
    int argc = 1;
    char name[] = "language_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const std::system_error full(ENOSPC, std::generic_category());
    struct TCase {
        TLanguage Language;
        const char* Failure;
        const char* Unknown;
    };
    const TCase cases[] = {
        {TLanguage::Czech, "Věta.\rDůvod: na disku není volné místo.", "systémová chyba č. 12345"},
        {TLanguage::English, "Věta.\rReason: there is no free space on the disk.",
         "system error no. 12345"},
    };
    for (const TCase& c : cases) {
        InstallLanguage(app, c.Language);
        EXPECT_EQ(FailureText("Věta.", full), c.Failure);
        // 12345 stands for a number without a known reason, which gives the general text with the
        // number in it.
        EXPECT_EQ(CzechSystemReason(12345), c.Unknown);
        // app outlives the loop, so the translators of one case would otherwise still be there in
        // the next.
        RemoveLanguage(app);
    }
}
