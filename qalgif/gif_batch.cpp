/*
 * Runs the converter from the command line: it reads the options, checks that there is a target
 * folder and at least one picture, and hands the list to ConvertToGif. Mistakes in the call go to
 * err and stop the run before anything is converted; pictures that fail are listed on out.
 */
#include "gif_batch.h"

#include <QDir>
#include <QFileInfo>

#include "gif_convert.h"

namespace {
const char* const Usage =
    "usage: qalgif [--no-folder] --to DIR BMP...\n"
    "Converts every BMP picture into a GIF of its own colours in DIR/FOLDER, FOLDER being the\n"
    "name of the folder that holds the picture (with --no-folder: directly in DIR). A picture\n"
    "that is not converted (more than 256 colours, unreadable, unwritable) gets one line on\n"
    "stdout and the run goes on. Without arguments qalgif opens its window.\n"
    "Exit code 0 when every picture was converted, else 1.\n";
}  // namespace

// Reading starts at index 0, so args must not contain the program's name, which would count as a
// picture.
int RunGifBatch(const QStringList& args, QTextStream& out, QTextStream& err) {
    bool withFolder = true;
    QString target;
    QStringList sources;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << Usage;
            return 0;
        }
        if (a == QLatin1String("--no-folder")) {
            withFolder = false;
        } else if (a == QLatin1String("--to")) {
            if (i + 1 >= args.size()) {
                err << "qalgif: --to needs a value\n" << Usage;
                return 1;
            }
            // Takes the next argument whatever it looks like; a later --to replaces an earlier
            // one.
            target = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            err << "qalgif: unknown option " << a << "\n" << Usage;
            return 1;
        } else {
            // Absolute, so that the folder of a picture named without one is known.
            sources << QDir::cleanPath(QFileInfo(a).absoluteFilePath());
        }
    }
    if (target.isEmpty() || sources.isEmpty()) {
        err << "qalgif: " << (target.isEmpty() ? "--to DIR" : "a BMP file") << " is missing\n"
            << Usage;
        return 1;
    }
    // A folder that does not exist fails here as well, as it is not created.
    if (!QFileInfo(target).isDir()) {
        err << "qalgif: the target " << target << " is no folder\n";
        return 1;
    }
    const std::vector<TGifFailure> failures = ConvertToGif(sources, target, withFolder);
    for (const TGifFailure& f : failures) out << f.Source << ": " << f.Reason << "\n";
    return failures.empty() ? 0 : 1;
}
