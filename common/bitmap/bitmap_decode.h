#pragma once
// Windows bitmaps decoded deterministically. Qt's reader leaves the pixels a file does not
// give (RLE codes that stop early or skip, rows that are not there) as whatever memory held
// before; here they are black, the same on every run.

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture of a bitmap's bytes as Format_RGB32, every pixel the data leaves out black. A
// null image when the bytes are no bitmap Qt can read; error, when given, says why then.
QImage DecodeBitmapBytes(const QByteArray& bytes, QString* error = nullptr);

// True when a bitmap's pixel data ends before its last pixel: plain rows that are shorter than
// the headers declare, or RLE codes that run out before the end-of-picture code or the last
// row. False for complete data and for headers this test does not know (Qt then decides).
bool BitmapDataEndsEarly(const QByteArray& bytes);
