// qalgif, the batch BMP to GIF converter: its window, or with arguments the run from the
// command line.

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "app_setup.h"
#include "gif_batch.h"
#include "main_window.h"
#include "program_folder.h"

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    std::optional<TLanguage> language;
    if (!TakeLanguageArgument(args, language)) return 2;
    if (!args.isEmpty()) {
        QTextStream out(stdout), err(stderr);
        return RunGifBatch(args, out, err);
    }
    QApplication app(argc, argv);
    // user.cfg of the program's folder, found as the editor finds it.
    InstallCompanionLanguage(app, language, QString::fromStdString(ResolveProgramFolder({}).string()));
    TQtGifDialogs dialogs;
    TfrmMain window(dialogs, QDir::currentPath());
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
