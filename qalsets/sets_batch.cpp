/*
 * Runs the tile-set editor from a command line, without a window. Parse turns the arguments into a
 * TArgs, and RunSetsBatch checks the values, loads them into a TSetEditor, and calls
 * ImportPictures and then Save, so the set passes the same checks as in the window. TBatchDialogs
 * stands in for the user: it prints messages, refuses questions and gives the output file when
 * Save asks for one. Arguments are checked before the import because the import can write tile
 * files; if the import or the save fails, the tiles it wrote are removed and the selected items
 * are listed.
 */
#include "sets_batch.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "set_editor.h"
#include "tile_set_file.h"

namespace {

const char* const Usage =
    "usage: qalsets --out FILE --name TEXT --author TEXT --start N --bmp-root DIR\n"
    "               [--web-root DIR] [--background RRGGBB] PICTURE...\n"
    "               [--sheet SHEET --tile WxH [--margin M] [--spacing S] [--skip-empty]]...\n"
    "               [--web WEB...]\n"
    "Writes the tile-set control file FILE: the pictures numbered from N (500 to 60000)\n"
    "in the given order, each relative to DIR, and for each the web picture of the same place\n"
    "in the WEB list, relative to the web root. BMP pictures are used as they are; PNG and\n"
    "JPEG pictures and the cells of each sheet (row by row, NAME_r01c03) are converted into\n"
    "40 x 40 BMPs in DIR/<set name>/, transparency over the background (default 000000).\n"
    "Without arguments qalsets opens its window.\n"
    "Exit code 0 when the file was written, 1 on an error (told on stderr).\n";

// Messages go to stderr; a question is answered "Ne", so a doubtful set is not written.
class TBatchDialogs : public TSetsDialogs {
  public:
    TBatchDialogs(QTextStream& err, QString outFile) : m_err(err), m_outFile(std::move(outFile)) {}
    // Carriage returns in a message become line feeds, so it breaks into lines on a terminal. The
    // result counts as the answer No when yesNo is set, and the added "-> Ne" tells the reader
    // that a question was refused and not just a message shown.
    bool Message(TSetsMessage, const QString& text, bool yesNo) override {
        m_err << "qalsets: " << QString(text).replace(QChar('\r'), QChar('\n'))
              << (yesNo ? " -> Ne" : "") << "\n";
        return false;
    }
    void Beep() override {}
    QStringList OpenFiles(const TSetsFileDialog&) override { return {}; }
    // The path goes back as it was typed, so a relative one is taken from the working folder.
    std::optional<QString> SaveFile(const TSetsFileDialog&) override { return m_outFile; }
    // An empty result is the same as a cancelled dialog.
    std::optional<QString> ChooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<TSheetImportChoice> ChooseSheet(const QString&, const QColor&) override {
        return {};
    }

  private:
    QTextStream& m_err;
    QString m_outFile;
};

// Gives the form in which roots are compared with files: absolute, without "." and "..", and
// ending with one separator. In /home/x, "Tiles" becomes "/home/x/Tiles/", while "/" stays as it
// is because the clean path already ends with the separator.
QString FolderRoot(const QString& dir) {
    const QString clean = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    return clean.endsWith(QChar('/')) ? clean : clean + QChar('/');
}

struct TArgs {
    // A null string means that the option was not given; Parse and RunSetsBatch rely on this.
    // Start stays text here so that its number and range can be checked later with a message of
    // their own.
    QString Out, Name, Author, Start, BmpRoot, WebRoot, Background;
    std::vector<TImportSource> Pictures;
    QStringList Web;
    bool Help = false;
};

// "32x48" as a width and a height.
bool ParseSize(const QString& text, int& width, int& height) {
    const QStringList parts = text.split(QChar('x'));
    bool okW = false, okH = false;
    if (parts.size() == 2) {
        width = parts[0].toInt(&okW);
        height = parts[1].toInt(&okH);
    }
    return okW && okH && width > 0 && height > 0;
}

// Fills args; an error text for a malformed command line.
std::optional<QString> Parse(const QStringList& list, TArgs& args) {
    const std::pair<const char*, QString*> options[] = {
        {"--out", &args.Out},     {"--name", &args.Name},        {"--author", &args.Author},
        {"--start", &args.Start}, {"--bmp-root", &args.BmpRoot}, {"--web-root", &args.WebRoot},
        {"--background", &args.Background}};
    // Never reset: after "--web", plain arguments go to the web list until the end of the line.
    // Sheets still go to the pictures.
    bool web = false;
    // Runs parallel to args.Pictures, so each push to one needs a push to the other. Plain
    // pictures enter as true because they need no size.
    std::vector<bool> sized;  // per picture: a sheet that was given its --tile
    // The sheet options apply to the last picture, and only if it is a sheet: in "--sheet s.png
    // a.png --margin 2" the margin is refused because a.png came between. The pointer is valid
    // until the next picture is added.
    auto sheet = [&args]() -> TSheetImport* {
        if (args.Pictures.empty() || !args.Pictures.back().Sheet) return nullptr;
        return &*args.Pictures.back().Sheet;
    };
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
        const bool sheetOption = a == QLatin1String("--tile") || a == QLatin1String("--margin") ||
                                 a == QLatin1String("--spacing");
        if (a == QLatin1String("--sheet") || sheetOption) {
            if (i + 1 >= list.size()) return QStringLiteral("%1 needs a value").arg(a);
            const QString value = list[++i];
            if (a == QLatin1String("--sheet")) {
                args.Pictures.push_back({value, TSheetImport{value, {}, {}, false}});
                sized.push_back(false);
                continue;
            }
            TSheetImport* s = sheet();
            if (!s) return QStringLiteral("%1 must follow --sheet").arg(a);
            bool ok = false;
            if (a == QLatin1String("--tile")) {
                ok = ParseSize(value, s->Grid.TileWidth, s->Grid.TileHeight);
                sized.back() = true;
            } else {
                (a == QLatin1String("--margin") ? s->Grid.Margin : s->Grid.Spacing) =
                    value.toInt(&ok);
                // Zero is a valid margin or spacing, unlike a tile size; a negative number is not.
                ok = ok && value.toInt() >= 0;
            }
            if (!ok) return QStringLiteral("%1 %2: not a valid size").arg(a, value);
            continue;
        }
        if (a == QLatin1String("--skip-empty")) {
            TSheetImport* s = sheet();
            if (!s) return QStringLiteral("--skip-empty must follow --sheet");
            s->SkipEmpty = true;
            continue;
        }
        bool taken = false;
        // At most one name matches, so going on after a match is harmless. The reference a still
        // refers to the option after i has moved to its value.
        for (const auto& [name, value] : options) {
            if (a != QLatin1String(name)) continue;
            if (i + 1 >= list.size()) return QStringLiteral("%1 needs a value").arg(a);
            *value = list[++i];
            taken = true;
        }
        if (taken) continue;
        if (a.startsWith(QLatin1String("--"))) return QStringLiteral("unknown option %1").arg(a);
        if (web) {
            args.Web.append(a);
        } else {
            args.Pictures.push_back({a, std::nullopt});
            sized.push_back(true);
        }
    }
    // Possible only after the loop, since "--tile" follows its sheet.
    for (std::size_t p = 0; p < args.Pictures.size(); ++p)
        if (!sized[p]) return QStringLiteral("the sheet %1 needs --tile WxH").arg(args.Pictures[p].Picture);
    for (const auto& [name, value] : options)
        if (value->isNull() && value != &args.WebRoot && value != &args.Background)
            return QStringLiteral("%1 is missing").arg(QLatin1String(name));
    if (!args.Web.isEmpty() && args.WebRoot.isNull())
        return QStringLiteral("--web needs --web-root");
    return std::nullopt;
}

}  // namespace

int RunSetsBatch(const QStringList& list, QTextStream& out, QTextStream& err) {
    TArgs args;
    // The usage is added for a malformed command line alone; errors in the values below are told
    // in one line.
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
    // A web root that was not given is skipped; Parse has already made sure of the BMP root.
    for (const QString* root : {&args.BmpRoot, &args.WebRoot}) {
        if (!root->isNull() && !QFileInfo(*root).isDir()) {
            err << "qalsets: the root " << *root << " is no folder\n";
            return 1;
        }
    }
    QColor background = Qt::black;
    if (!args.Background.isNull()) {
        background = QColor(QStringLiteral("#") + args.Background);
        // The length is checked as well because QColor also accepts other forms, such as three
        // digits after the "#".
        if (args.Background.size() != 6 || !background.isValid()) {
            err << "qalsets: --background must be RRGGBB\n";
            return 1;
        }
    }
    // Web files and pictures are checked together, before anything is converted, so a mistyped
    // name leaves no tiles behind.
    QStringList files = args.Web;
    for (const TImportSource& source : args.Pictures) files << source.Picture;
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile()) {
            err << "qalsets: " << file << " is no file\n";
            return 1;
        }
    }

    TBatchDialogs dialogs(err, args.Out);
    // The BMP root is passed as the program folder, which the editor takes as its first BMP root.
    // The dialogs are declared before the editor, which keeps a reference to them, and so outlive
    // it.
    TSetEditor editor(dialogs, FolderRoot(args.BmpRoot));
    editor.Author = args.Author;
    editor.SetName = args.Name;
    editor.Start = start;
    // A missing root must stay empty; FolderRoot would add a separator and make a path of it.
    editor.WebRoot = args.WebRoot.isNull() ? QString() : FolderRoot(args.WebRoot);
    auto add = [](TPictureList& list, const QStringList& files, const QString& root) {
        QStringList items;
        for (const QString& file : files)
            AddFileToList(items, QDir::cleanPath(QFileInfo(file).absoluteFilePath()), root);
        list.Append(items);
    };
    add(editor.Web, args.Web, editor.WebRoot);
    editor.Background = background;
    std::vector<TImportSource> sources = args.Pictures;
    // Paths become absolute and clean so that they can be compared with the root. A sheet holds
    // its path twice, and both copies must name the same file.
    for (TImportSource& source : sources) {
        source.Picture = QDir::cleanPath(QFileInfo(source.Picture).absoluteFilePath());
        if (source.Sheet) source.Sheet->Sheet = source.Picture;
    }
    // With true, the checks of saving run before tiles are written. An empty result means that
    // nothing was written or added, and Save is then not called.
    const std::optional<QStringList> written = editor.ImportPictures(sources, true);
    if (!written || !editor.Save()) {
        // Nothing of a failed run stays: the tiles it converted go again.
        if (written)
            for (const QString& tile : *written) QFile::remove(tile);
        // The items the window would mark.
        for (const TPictureList* l : {&editor.Bmp, &editor.Web})
            for (qsizetype i = 0; i < l->Items.size(); ++i)
                if (l->Selected[i]) err << "  " << ShowControlCharacters(l->Items[i]) << "\n";
        return 1;
    }
    return 0;
}
