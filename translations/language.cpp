/*
 * Reads the interface language from the command line or from user.cfg and switches the running
 * application to it. Both readers go through LanguageFromCode, so they accept the same lowercase
 * codes. Installed translators become named children of the application object. RemoveLanguage
 * finds them by that name, so no list of them is kept here.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <fstream>

#include "ui_text.h"

std::optional<TLanguage> LanguageFromCode(std::string_view code) {
    if (code == "cs") return TLanguage::Czech;
    if (code == "en") return TLanguage::English;
    return std::nullopt;
}

const char* LanguageCode(TLanguage language) {
    return language == TLanguage::English ? "en" : "cs";
}

// Collects the other arguments in rest and assigns them back only at the end, so an error return
// leaves the caller's list as it was.
TLanguageOption TakeLanguageOption(std::vector<std::string>& arguments) {
    TLanguageOption result;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        std::string code;
        if (a == "--lang") {
            if (i + 1 == arguments.size()) {
                result.Error = "--lang expects cs or en";
                // "--lang en --lang" has already stored English here; the reset keeps an error
                // from coming with a language.
                result.Language.reset();
                return result;
            }
            code = arguments[++i];
        } else if (a.rfind("--lang=", 0) == 0) {
            // 7 is the length of "--lang=", so "--lang=cs" leaves "cs".
            code = a.substr(7);
        } else {
            rest.push_back(a);
            continue;
        }
        result.Language = LanguageFromCode(code);
        if (!result.Language) {
            result.Error = "--lang expects cs or en, not \"" + code + "\"";
            return result;
        }
    }
    arguments = std::move(rest);
    return result;
}

std::optional<TLanguage> LanguageOfUserConfig(const std::filesystem::path& userCfg) {
    std::ifstream in(userCfg, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        // Without a space after the keyword find gives npos, and min turns that into the end of
        // the line.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        std::string keyword = line.substr(start, end - start);
        for (char& c : keyword)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (keyword != "LANGUAGE") continue;
        const std::size_t value = line.find_first_not_of(' ', end);
        // The first LANGUAGE line decides even when its value is missing or unknown; later lines
        // are not read.
        return value == std::string::npos ? std::nullopt : LanguageFromCode(line.substr(value));
    }
    return std::nullopt;
}

namespace {

std::string TranslateWithQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

const QString kTranslatorName = QStringLiteral("QalLanguage");

bool Install(QCoreApplication& app, const QString& name, const QString& folder) {
    // As a child of app the translator can be found again by RemoveLanguage.
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (translator->load(name, folder)) return app.installTranslator(translator);
    delete translator;
    return false;
}

}  // namespace

void InstallLanguage(QCoreApplication& app, TLanguage language) {
    if (language == TLanguage::Czech) {
        // Our texts are Czech already; only Qt's own dialogs need their translation.
        Install(app, QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
    Install(app, QStringLiteral("qal_en"), QStringLiteral(":/i18n"));
    // Czech has returned above without setting the hook, so UiTr goes on giving the source texts.
    SetUiTranslator(&TranslateWithQt);
}

void RemoveLanguage(QCoreApplication& app) {
    SetUiTranslator(nullptr);
    // findChildren returns a list of its own, so deleting the children inside the loop does not
    // disturb it.
    for (QTranslator* t : app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
