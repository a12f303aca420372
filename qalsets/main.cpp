// qalsets, the tile-set editor: its window, or with arguments the control file written from the
// command line.

#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "app_setup.h"
#include "main_window.h"
#include "qt_sets_dialogs.h"
#include "sets_batch.h"

namespace {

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
    std::optional<TLanguage> language;
    if (!TakeLanguageArgument(args, language)) return 2;
    if (WantsSetsBatch(args)) {
        QTextStream out(stdout), err(stderr);
        return RunSetsBatch(args, out, err);
    }
    QApplication app(argc, argv);
    SetHintDelays(app);
    InstallCompanionLanguage(app, language, ProgramFolder());
    TQtSetsDialogs dialogs;
    TQALSEmain window(dialogs, ProgramFolder());
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
