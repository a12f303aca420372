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

// True for a text with a control character (CR, LF, tab ...): each control file entry is one
// line, and a name holding a line break would add lines of its own.
bool HasControlCharacter(const QString& text);
// The text with its control characters written as \r, \n or \xNN, for a message.
QString ShowControlCharacters(const QString& text);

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

// Writes bytes to path with the programs' one atomic writer: a symlink is written through to its
// target, whose permissions stay; a target that is no regular file or is read-only is refused,
// and a full disk is a failure. On failure the previous file is untouched, false is returned
// and error says why.
bool WriteTileSetFile(const QString& path, const QByteArray& bytes, QString* error);
