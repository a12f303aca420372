#include "gif_convert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "bitmap_decode.h"
#include "file_io.h"
#include "gif_encoder.h"
#include "regular_qfile.h"

namespace {

// The root folder already ends in a slash: "/" and "a.bmp" must give "/a.bmp", not "//a.bmp".
QString JoinPath(const QString& folder, const QString& name) {
    return folder.endsWith(QChar('/')) ? folder + name : folder + QChar('/') + name;
}

}  // namespace

QStringList ChooseSources(const QStringList& browsed, const QString& folder,
                          const QStringList& items, const QList<bool>& selected) {
    if (!browsed.isEmpty()) return browsed;
    const bool anySelected = selected.contains(true);
    QStringList sources;
    // selected may be shorter than items; rows past its end count as not selected.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!anySelected || (i < selected.size() && selected[i]))
            sources << JoinPath(folder, items[i]);
    return sources;
}

QString GifFileName(const QString& sourceFileName) {
    // A picture's extension goes in any case, as the HTML pages strip it: ZED.BMP is ZED.gif.
    const QLatin1String bmp(".bmp");
    const qsizetype at = sourceFileName.endsWith(bmp, Qt::CaseInsensitive)
                             ? sourceFileName.size() - bmp.size()
                             : sourceFileName.indexOf(bmp);
    return (at < 0 ? sourceFileName : sourceFileName.left(at)) + QLatin1String(".gif");
}

TGifTarget GifTarget(const QString& source, const QString& targetFolder, bool withFolder) {
    // Only the file name is cut at ".bmp": a folder of that name must not swallow its files.
    const qsizetype slash = source.lastIndexOf(QChar('/'));
    const QString fileName = GifFileName(source.mid(slash + 1));
    // Drops a trailing slash, so "/Web/" yields the folder "/Web".
    QString folder = QDir::cleanPath(targetFolder);
    if (withFolder) {
        // "/Tiles/Hrad/zed.bmp" has the parent "/Tiles/Hrad" and so the subfolder "Hrad". A source
        // in the root or without a slash has none and goes straight into the target folder.
        const QString parent = slash < 0 ? QString() : source.left(slash);
        const QString sourceFolder = parent.mid(parent.lastIndexOf(QChar('/')) + 1);
        if (!sourceFolder.isEmpty()) folder = JoinPath(folder, sourceFolder);
    }
    return {folder, JoinPath(folder, fileName)};
}

bool WriteGif(const QImage& picture, const QString& path, QString* reason, bool* tooManyColours) {
    if (tooManyColours) *tooManyColours = false;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::string error;
    try {
        // The temporary beside the target replaces it only once the whole GIF is in; a picture
        // the encoder refuses leaves the old file as it was.
        TAtomicFile file(QFile::encodeName(path).toStdString());
        std::string writeError;
        const int result = EncodeGif(
            reinterpret_cast<const uint32_t*>(rgb.constBits()), rgb.width(), rgb.height(),
            std::size_t(rgb.bytesPerLine() / 4),
            [&file, &writeError](const uint8_t* data, std::size_t size) {
                try {
                    file.Write(data, size);
                    return true;
                } catch (const TFileError& e) {
                    // The first failure is the reason; giflib may try to write again after it.
                    if (writeError.empty()) writeError = e.Reason();
                    return false;
                }
            },
            &error);
        if (result != 0) {
            file.Abandon();
            if (tooManyColours) *tooManyColours = result == kGifTooManyColours;
            if (reason)
                *reason = result == kGifTooManyColours
                              ? QCoreApplication::translate("qalgif", "více než 256 barev")
                              : QString::fromStdString(writeError.empty() ? error : writeError);
            return false;
        }
        file.Commit();
    } catch (const TFileError& e) {
        // The reason in the interface's words, as the editor gives it.
        if (reason) *reason = QString::fromStdString(e.Reason());
        return false;
    }
    return true;
}

std::vector<TGifFailure> ConvertToGif(const QStringList& sources, const QString& targetFolder,
                                      bool withFolder) {
    std::vector<TGifFailure> failures;
    for (const QString& source : sources) {
        QString problem;
        QImage picture;
        try {
            const std::string bytes = ReadWholeFile(QFile::encodeName(source).toStdString());
            const QByteArray data = QByteArray::fromStdString(bytes);
            // A cut picture is not converted: its GIF would hold rows the file never had.
            if (BitmapDataEndsEarly(data))
                problem = QCoreApplication::translate("ConvertToGif",
                                                      "obrazová data souboru končí předčasně");
            else
                picture = DecodeBitmapBytes(data, &problem);
        } catch (const TFileError& e) {
            // The reason in Czech ("není obyčejný soubor" for a FIFO or a device, which the read
            // refuses at once instead of waiting in it).
            problem = QString::fromStdString(e.Reason());
        }
        if (picture.isNull()) {
            failures.push_back(
                {source, QCoreApplication::translate("qalgif", "nelze načíst (%1)").arg(problem)});
            continue;
        }
        const TGifTarget target = GifTarget(source, targetFolder, withFolder);
        if (!QDir().mkpath(target.Folder)) {
            failures.push_back(
                {source, QCoreApplication::translate("qalgif", "nelze vytvořit složku %1")
                             .arg(target.Folder)});
            continue;
        }
        QString reason;
        bool tooMany = false;
        if (!WriteGif(picture, target.Path, &reason, &tooMany))
            failures.push_back(
                {source, tooMany ? reason
                                 : QCoreApplication::translate("qalgif", "nelze zapsat %1 (%2)")
                                       .arg(target.Path, reason)});
    }
    return failures;
}

QString ConversionReport(int total, const std::vector<TGifFailure>& failures, int maxListed) {
    if (failures.empty()) return QCoreApplication::translate("qalgif", "HOTOVO!");
    QString text = QCoreApplication::translate("qalgif", "HOTOVO!\rNepřevedené obrázky: %1 z %2\r")
                       .arg(failures.size())
                       .arg(total);
    const int listed = std::min<int>(int(failures.size()), maxListed);
    for (int i = 0; i < listed; ++i)
        text += QChar('\r') + failures[i].Source + QLatin1String(": ") + failures[i].Reason;
    if (int(failures.size()) > listed)
        text += QCoreApplication::translate("qalgif", "\r... a dalších %1")
                    .arg(int(failures.size()) - listed);
    return text;
}
