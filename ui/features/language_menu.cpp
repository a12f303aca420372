/*
 * Builds the submenu for picking the language and writes each pick to the config file at userCfg.
 * The handlers of both items share one pointer to the item whose language was last stored, so a
 * failed save can move the tick back. The menu changes no text of the running program; a stored
 * pick only brings up a notice.
 */
#include "language_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <memory>

#include "config.h"
#include "file_io.h"
#include "main_window.h"

namespace {

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace

TLanguageMenu::TLanguageMenu(TQALmain& window, const std::filesystem::path& userCfg,
                             TLanguage running)
    : QObject(&window) {
    // Both names, so that a user who reads only one of the languages finds it.
    QMenu* menu = m_menu =
        window.Menu(TMainMenu::Settings)
            ->addMenu(QCoreApplication::translate("TLanguageMenu", "Jazyk / Language"));
    menu->setObjectName(QStringLiteral("QALmenuLanguage"));
    auto* group = new QActionGroup(menu);
    const struct {
        TLanguage Language;
        const char* ObjectName;
        QString Caption;  // each in its own language
    } items[] = {{TLanguage::Czech, "QALmenuitemLanguageCs", QStringLiteral("Čeština")},
                 {TLanguage::English, "QALmenuitemLanguageEn", QStringLiteral("English")}};
    // The item of the language user.cfg holds now; the tick returns there when saving fails.
    auto saved = std::make_shared<QAction*>(nullptr);
    // The exclusive group keeps one tick at most. If running matched neither item, saved would
    // stay null, hence the check in the handler.
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.Caption);
        action->setObjectName(QString::fromLatin1(item.ObjectName));
        action->setCheckable(true);
        action->setChecked(item.Language == running);
        if (item.Language == running) *saved = action;
        group->addAction(action);
        // The handler runs long after the constructor has returned and items is gone, so it
        // captures this copy and not item.
        const TLanguage language = item.Language;
        QObject::connect(
            action, &QAction::triggered, menu, [&window, userCfg, language, action, saved] {
                try {
                    SetUserLanguage(userCfg, LanguageCode(language));
                    *saved = action;
                } catch (const TFileError& e) {
                    // Qt moves the tick before it emits triggered, so a failed save has to move it
                    // back. setChecked does not emit triggered, so this does not start another
                    // save.
                    if (*saved) (*saved)->setChecked(true);
                    window.Dialogs().Error(
                        Utf8(QCoreApplication::translate("TLanguageMenu",
                                                         "Volbu jazyka nelze uložit do %1:\r%2")
                                 .arg(QString::fromStdString(userCfg.string()),
                                      QString::fromUtf8(e.what()))));
                    return;
                }
                // Reached only after a successful save, also when the item already ticked is
                // picked again.
                window.Dialogs().Info(Utf8(QCoreApplication::translate(
                    "TLanguageMenu", "Jazyk se změní při příštím spuštění programu.")));
            });
    }
}
