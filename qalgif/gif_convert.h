#pragma once
// What qalgif does, without widgets: which files a run takes, where each GIF goes, and the run
// itself, which reports every picture it could not convert and goes on with the next.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The source files of a run: the files chosen with "Procházet" when there are any; otherwise
// the list's items in folder, only the selected ones when any is, else all of them.
QStringList ChooseSources(const QStringList& browsed, const QString& folder,
                          const QStringList& items, const QList<bool>& selected);

// The GIF's name for a source: a trailing ".bmp" in any case becomes ".gif" ("ZED.BMP" ->
// "ZED.gif"); other names are cut at their first ".bmp" ("zed.bmp.old" -> "zed.gif"), and
// without one ".gif" is appended.
QString GifFileName(const QString& sourceFileName);

struct TGifTarget {
    QString Folder;  // the folder the GIF goes into (created when missing)
    QString Path;
};
// Where a source's GIF goes: into targetFolder, or with withFolder into its subfolder named like
// the folder that holds the source.
TGifTarget GifTarget(const QString& source, const QString& targetFolder, bool withFolder);

// Encodes a picture as a GIF of exactly its own colours and replaces path with it. Nothing is
// written for a picture of more than 256 colours (tooManyColours is set then). False with a
// reason on failure.
bool WriteGif(const QImage& picture, const QString& path, QString* reason,
              bool* tooManyColours = nullptr);

struct TGifFailure {
    QString Source;
    QString Reason;  // Czech, for the user
};

// Converts every source in order. A picture that cannot be read or written is reported and the
// run goes on; what was converted stays.
std::vector<TGifFailure> ConvertToGif(const QStringList& sources, const QString& targetFolder,
                                      bool withFolder);

// The message at the end of a run of total pictures ("\r" breaks lines); it names the pictures
// that were not converted, the first maxListed of them one per line.
QString ConversionReport(int total, const std::vector<TGifFailure>& failures, int maxListed = 20);
