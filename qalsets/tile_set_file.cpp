#include "tile_set_file.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <string>

#include "cp1250_qt.h"

namespace {

QString WindowsSeparators(QString item) {
    item.replace(QChar('/'), QChar('\\'));
    return item;
}

}  // namespace

void AddFileToList(QStringList& items, const QString& path, const QString& root) {
    QString item = path;
    const qsizetype at = root.isEmpty() ? -1 : path.indexOf(root, 0, Qt::CaseInsensitive);
    if (at >= 0) item.remove(at, root.size());
    items.append(item);
}

bool IsUncutItem(const QString& item) {
    static const QRegularExpression drive(
        QStringLiteral("(^|[\\\\/])[A-Za-z]:([\\\\/]|$)|^[A-Za-z]:"));
    return item.startsWith(QChar('/')) || item.startsWith(QChar('\\')) ||
           drive.match(item).hasMatch();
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
        const QByteArray number = QByteArray::number(content.Start + i).rightJustified(4, ' ');
        line(number + ' ' + ToCp1250(WindowsSeparators(content.Bmp[i])));
        if (i < content.Web.size())
            line(number + ' ' + ToCp1250(WindowsSeparators(content.Web[i])));
    }
    line("# End of Set");
    return out;
}

bool WriteTileSetFile(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile writes a temporary file beside the target and renames it over the target at
    // commit; it follows a symlink to the file it names and gives it the old file's permissions.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
