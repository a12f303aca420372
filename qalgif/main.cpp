// qalgif, the batch BMP to GIF converter: its window, or with arguments the run from the
// command line.

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "app_setup.h"
#include "gif_batch.h"
#include "main_window.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        QStringList args;
        for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        QTextStream out(stdout), err(stderr);
        return RunGifBatch(args, out, err);
    }
    QApplication app(argc, argv);
    InstallCzechTranslation(app);
    TQtGifDialogs dialogs;
    TfrmMain window(dialogs, QDir::currentPath());
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
