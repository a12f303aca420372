#include "sets_batch.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "set_editor.h"
#include "tile_set_file.h"

namespace {

const char* const Usage =
    "usage: qalsets --out FILE --name TEXT --author TEXT --start N --bmp-root DIR\n"
    "               [--web-root DIR] BMP... [--web WEB...]\n"
    "Writes the tile-set control file FILE: the BMP pictures numbered from N (500 to 60000)\n"
    "in the given order, each relative to DIR, and for each the web picture of the same place\n"
    "in the WEB list, relative to the web root. Without arguments qalsets opens its window.\n"
    "Exit code 0 when the file was written, 1 on an error (told on stderr).\n";

// Messages go to stderr; a question is answered "Ne", so a doubtful set is not written.
class TBatchDialogs : public TSetsDialogs {
  public:
    TBatchDialogs(QTextStream& err, QString outFile) : m_err(err), m_outFile(std::move(outFile)) {}
    bool Message(TSetsMessage, const QString& text, bool yesNo) override {
        m_err << "qalsets: " << QString(text).replace(QChar('\r'), QChar('\n'))
              << (yesNo ? " -> Ne" : "") << "\n";
        return false;
    }
    void Beep() override {}
    QStringList OpenFiles(const TSetsFileDialog&) override { return {}; }
    std::optional<QString> SaveFile(const TSetsFileDialog&) override { return m_outFile; }
    std::optional<QString> ChooseFolder(const QString&, const QString&) override { return {}; }

  private:
    QTextStream& m_err;
    QString m_outFile;
};

QString FolderRoot(const QString& dir) {
    const QString clean = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    return clean.endsWith(QChar('/')) ? clean : clean + QChar('/');
}

struct TArgs {
    QString Out, Name, Author, Start, BmpRoot, WebRoot;
    QStringList Bmp, Web;
    bool Help = false;
};

// Fills args; an error text for a malformed command line.
std::optional<QString> Parse(const QStringList& list, TArgs& args) {
    const std::pair<const char*, QString*> options[] = {
        {"--out", &args.Out},     {"--name", &args.Name},        {"--author", &args.Author},
        {"--start", &args.Start}, {"--bmp-root", &args.BmpRoot}, {"--web-root", &args.WebRoot}};
    bool web = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString& a = list[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            args.Help = true;
            return std::nullopt;
        }
        if (a == QLatin1String("--web")) {
            web = true;
            continue;
        }
        bool taken = false;
        for (const auto& [name, value] : options) {
            if (a != QLatin1String(name)) continue;
            if (i + 1 >= list.size()) return QStringLiteral("%1 needs a value").arg(a);
            *value = list[++i];
            taken = true;
        }
        if (taken) continue;
        if (a.startsWith(QLatin1String("--"))) return QStringLiteral("unknown option %1").arg(a);
        (web ? args.Web : args.Bmp).append(a);
    }
    for (const auto& [name, value] : options)
        if (value->isNull() && value != &args.WebRoot)
            return QStringLiteral("%1 is missing").arg(QLatin1String(name));
    if (!args.Web.isEmpty() && args.WebRoot.isNull())
        return QStringLiteral("--web needs --web-root");
    return std::nullopt;
}

}  // namespace

int RunSetsBatch(const QStringList& list, QTextStream& out, QTextStream& err) {
    TArgs args;
    if (const std::optional<QString> problem = Parse(list, args)) {
        err << "qalsets: " << *problem << "\n" << Usage;
        return 1;
    }
    if (args.Help) {
        out << Usage;
        return 0;
    }
    bool numeric = false;
    const int start = args.Start.toInt(&numeric);
    if (!numeric || start < TSetEditor::MinStart || start > TSetEditor::MaxStart) {
        err << "qalsets: --start must be a number from " << TSetEditor::MinStart << " to "
            << TSetEditor::MaxStart << "\n";
        return 1;
    }
    for (const QString* root : {&args.BmpRoot, &args.WebRoot}) {
        if (!root->isNull() && !QFileInfo(*root).isDir()) {
            err << "qalsets: the root " << *root << " is no folder\n";
            return 1;
        }
    }
    for (const QString& file : args.Bmp + args.Web) {
        if (!QFileInfo(file).isFile()) {
            err << "qalsets: " << file << " is no file\n";
            return 1;
        }
    }

    TBatchDialogs dialogs(err, args.Out);
    TSetEditor editor(dialogs, FolderRoot(args.BmpRoot));
    editor.Author = args.Author;
    editor.SetName = args.Name;
    editor.Start = start;
    editor.WebRoot = args.WebRoot.isNull() ? QString() : FolderRoot(args.WebRoot);
    auto add = [](TPictureList& list, const QStringList& files, const QString& root) {
        QStringList items;
        for (const QString& file : files)
            AddFileToList(items, QDir::cleanPath(QFileInfo(file).absoluteFilePath()), root);
        list.Append(items);
    };
    add(editor.Bmp, args.Bmp, editor.BmpRoot);
    add(editor.Web, args.Web, editor.WebRoot);
    if (!editor.Save()) {
        // The items the window would mark.
        for (const TPictureList* l : {&editor.Bmp, &editor.Web})
            for (qsizetype i = 0; i < l->Items.size(); ++i)
                if (l->Selected[i]) err << "  " << ShowControlCharacters(l->Items[i]) << "\n";
        return 1;
    }
    return 0;
}
