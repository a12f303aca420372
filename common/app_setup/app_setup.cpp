/*
 * Adjusts a Qt application at start: a proxy style overrides two tooltip delays, and the interface
 * language is settled in two steps. The arguments are parsed first, and the resulting optional
 * language is then handed to the installation, where an empty one means that the user's
 * configuration decides.
 */
#include "app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <cstdio>
#include <filesystem>

namespace {

class THintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        if (hint == SH_ToolTip_FallAsleepDelay) return 10000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void SetHintDelays(QApplication& app) {
    // The application takes ownership of the style.
    app.setStyle(new THintStyle);
}

bool TakeLanguageArgument(QStringList& args, std::optional<TLanguage>& language) {
    std::vector<std::string> arguments;
    for (const QString& a : args) arguments.push_back(a.toStdString());
    const TLanguageOption option = TakeLanguageOption(arguments);
    if (!option.Error.empty()) {
        std::fprintf(stderr, "%s\n", option.Error.c_str());
        return false;
    }
    // Reached only without an error, so a bad value leaves both the caller's arguments and
    // language untouched.
    args.clear();
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    language = option.Language;
    return true;
}

void InstallCompanionLanguage(QApplication& app, std::optional<TLanguage> option,
                              const QString& programFolder) {
    const std::filesystem::path userCfg =
        std::filesystem::path(programFolder.toStdString()) / "user.cfg";
    // The configuration is read only when no option was given.
    InstallLanguage(app, option ? *option : LanguageOfUserConfig(userCfg).value_or(TLanguage::Czech));
}
