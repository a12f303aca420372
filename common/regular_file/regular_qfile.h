#pragma once
// OpenRegularFile for Qt's readers (QImageReader and the like), which would open a FIFO and
// wait in it.

#include <unistd.h>

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>

#include "regular_file.h"

// Opens file (not yet open) read-only on path when that is a regular file. On failure the file
// stays closed and reason, when given, says why (in Czech for what is no regular file, else in
// the system's words).
inline bool OpenRegularQFile(QFile& file, const QString& path, QString* reason = nullptr) {
    const int fd = OpenRegularFile(QFile::encodeName(path).constData());
    if (fd < 0) {
        if (reason)
            *reason = errno == EINVAL || errno == EISDIR
                          ? QString::fromUtf8("není obyčejný soubor")
                          : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason) *reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}
