// qalsets, the tile-set editor: its window, or with arguments the control file written from the
// command line.

#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <optional>
#include <string>

#include "app_setup.h"
#include "main_window.h"
#include "program_folder.h"
#include "qt_sets_dialogs.h"
#include "sets_batch.h"

namespace {

// The program's folder as qal finds it, with a trailing separator.
QString ProgramFolder(std::optional<std::string> homeOption) {
    const QString folder = QString::fromStdString(ResolveProgramFolder(std::move(homeOption)).string());
    return folder.endsWith(QChar('/')) ? folder : folder + QChar('/');
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    std::optional<TLanguage> language;
    if (!TakeLanguageArgument(args, language)) return 2;
    // --home DIR picks the window's program folder; every other argument asks for the batch form.
    std::optional<std::string> homeOption;
    if (args.size() == 2 && args[0] == QLatin1String("--home")) {
        homeOption = args[1].toStdString();
        args.clear();
    }
    if (WantsSetsBatch(args)) {
        QTextStream out(stdout), err(stderr);
        return RunSetsBatch(args, out, err);
    }
    QApplication app(argc, argv);
    SetHintDelays(app);
    const QString folder = ProgramFolder(homeOption);
    InstallCompanionLanguage(app, language, folder);
    TQtSetsDialogs dialogs;
    TQALSEmain window(dialogs, folder);
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
