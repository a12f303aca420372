/*
 * Builds the bytes of a tile set's control file from its lists and stores them. AddFileToList
 * makes the items relative; the checks for uncut items, control characters and lossy text are left
 * to the caller, because TileSetControlText writes whatever it is given. That function converts
 * separators and code page item by item, and WriteTileSetFile passes the finished bytes to the
 * atomic writer.
 */
#include "tile_set_file.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <string>

#include "cp1250_qt.h"
#include "file_io.h"

namespace {

QString WindowsSeparators(QString item) {
    item.replace(QChar('/'), QChar('\\'));
    return item;
}

}  // namespace

void AddFileToList(QStringList& items, const QString& path, const QString& root) {
    QString item = path;
    // An empty root would match at the start of any path, so it counts as not found. The cut is
    // plain text: root "/t/Tiles/" turns "/t/tiles/Hrad/a.bmp" into "Hrad/a.bmp", while a root
    // without its last slash would leave "/Hrad/a.bmp", which IsUncutItem reports.
    const qsizetype at = root.isEmpty() ? -1 : path.indexOf(root, 0, Qt::CaseInsensitive);
    if (at >= 0) item.remove(at, root.size());
    items.append(item);
}

bool IsUncutItem(const QString& item) {
    // At the start a drive letter counts even without a separator ("C:a.bmp"); further on it must
    // be a whole path part ("x/C:/a.bmp").
    static const QRegularExpression drive(
        QStringLiteral("(^|[\\\\/])[A-Za-z]:([\\\\/]|$)|^[A-Za-z]:"));
    return item.startsWith(QChar('/')) || item.startsWith(QChar('\\')) ||
           drive.match(item).hasMatch();
}

bool HasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QString ShowControlCharacters(const QString& text) {
    QString shown;
    for (QChar c : text) {
        if (c == QChar('\r'))
            shown += QLatin1String("\\r");
        else if (c == QChar('\n'))
            shown += QLatin1String("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            shown += c;
    }
    return shown;
}

QByteArray ToCp1250(const QString& text) {
    return QByteArray::fromStdString(QStringToCp1250(text));
}

bool HasCp1250Form(const QString& text) {
    bool lossy = false;
    QStringToCp1250(text, &lossy);
    return !lossy;
}

QByteArray TileSetControlText(const TTileSetContent& content) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    line("# Morvane Map Editor - Tile set file");
    line("MORVANETILESET");
    line("SETAUTHOR " + ToCp1250(content.Author));
    line("SETNAME " + ToCp1250(content.SetName));
    line("# Set contents: ");
    line("# Obsah sady: ");
    for (qsizetype i = 0; i < content.Bmp.size(); ++i) {
        // Four is the least width, not a limit: 700 becomes " 700" and 60000 stays whole. The
        // upper bound MaxTileNumber is not checked here.
        const QByteArray number = QByteArray::number(content.Start + i).rightJustified(4, ' ');
        line(number + ' ' + ToCp1250(WindowsSeparators(content.Bmp[i])));
        // A web item repeats the number of its BMP item; when the web list is shorter, the later
        // tiles have just the BMP line.
        if (i < content.Web.size())
            line(number + ' ' + ToCp1250(WindowsSeparators(content.Web[i])));
    }
    line("# End of Set");
    return out;
}

bool WriteTileSetFile(const QString& path, const QByteArray& bytes, QString* error) {
    try {
        // TFileError alone is turned into a false result; other exceptions pass on to the caller.
        WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes.toStdString());
        return true;
    } catch (const TFileError& e) {
        // The reason in the interface's words, as the editor gives it.
        if (error) *error = QString::fromStdString(e.Reason());
        return false;
    }
}
