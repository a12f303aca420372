// qalsets, the tile-set editor: its window, or with arguments the control file written from the
// command line.

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>

#include "main_window.h"
#include "qt_sets_dialogs.h"
#include "sets_batch.h"

namespace {

// Hints show 100 ms after the pointer rests and stay 10 s.
class THintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        if (hint == SH_ToolTip_FallAsleepDelay) return 10000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The program's folder: $QAL_HOME when set (as for qal), else the executable's, with a trailing
// separator.
QString ProgramFolder() {
    QString folder = qEnvironmentVariable("QAL_HOME");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    return folder.endsWith(QChar('/')) ? folder : folder + QChar('/');
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (WantsSetsBatch(args)) {
        QTextStream out(stdout), err(stderr);
        return RunSetsBatch(args, out, err);
    }
    QApplication app(argc, argv);
    app.setStyle(new THintStyle);
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_cs"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    TQtSetsDialogs dialogs;
    TQALSEmain window(dialogs, ProgramFolder());
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
