/*
 * Adjusts a QApplication through two independent calls, one replacing its style to change tooltip
 * timing, the other adding Qt's own Czech texts.
 */
#include "app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace {

class THintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        if (hint == SH_ToolTip_FallAsleepDelay) return 10000;
        // All other hints go to the base style, so only the two delays differ.
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void SetHintDelays(QApplication& app) {
    // The application takes ownership of the style.
    app.setStyle(new THintStyle);
}

void InstallCzechTranslation(QApplication& app) {
    // Installing does not transfer ownership, so the application is made the parent and keeps the
    // translator alive.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_cs"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}
