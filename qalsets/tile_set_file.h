#pragma once
// The tile-set control file that qal reads: list items relative to a root folder, the file's
// exact text (cp1250, CR LF) and its atomic write.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Appends path to items with the root text cut away at the first place where it occurs in the
// path, compared without regard to case. A path that does not hold the root is added whole.
void AddFileToList(QStringList& items, const QString& path, const QString& root);

// True for an item from which no root was cut: it starts with a separator (an absolute path
// here) or holds a drive letter (a path typed on Windows).
bool IsUncutItem(const QString& item);

// Text in the Central European Windows code page; characters without a form there become '?'.
QByteArray ToCp1250(const QString& text);
bool HasCp1250Form(const QString& text);

struct TTileSetContent {
    QString Author;
    QString SetName;
    int Start = 500;
    QStringList Bmp;  // items relative to the BMP root
    QStringList Web;  // items relative to the web root; those beyond the BMP items are dropped
};

// The tile numbers qal can hold in a square.
constexpr int MaxTileNumber = 65535;

// The whole control file. Separators of the items are written as "\", the form of paths in
// data files, so the set loads on every platform.
QByteArray TileSetControlText(const TTileSetContent& content);

// Writes bytes to path through a temporary file that replaces the target only once everything
// was written; a symlink is written through to its target, whose permissions stay. On failure
// the previous file is untouched, false is returned and error says why.
bool WriteTileSetFile(const QString& path, const QByteArray& bytes, QString* error);
