#include "tile_set_file.h"

#include <iconv.h>

#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <array>

namespace {

// Unicode code point -> cp1250 byte, from glibc's table of the code page.
const QHash<char32_t, char>& Cp1250Table() {
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> map;
        for (int b = 0; b < 0x80; ++b) map.insert(char32_t(b), char(b));
        iconv_t cd = iconv_open("UTF-32LE", "CP1250");
        if (cd == reinterpret_cast<iconv_t>(-1)) return map;
        for (int b = 0x80; b < 0x100; ++b) {
            char in = char(b);
            std::array<unsigned char, 8> out{};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out.data());
            size_t inLeft = 1, outLeft = out.size();
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || outLeft != 4)
                continue;  // a byte the code page leaves undefined
            const char32_t cp = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t(out[3]) << 24);
            map.insert(cp, char(b));
        }
        iconv_close(cd);
        return map;
    }();
    return table;
}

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
    const auto& table = Cp1250Table();
    QByteArray bytes;
    for (char32_t cp : text.toUcs4()) bytes.append(table.value(cp, '?'));
    return bytes;
}

bool HasCp1250Form(const QString& text) {
    const auto& table = Cp1250Table();
    for (char32_t cp : text.toUcs4())
        if (!table.contains(cp)) return false;
    return true;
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
