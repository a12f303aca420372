#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenRegularFile(const char* path, bool noFollow, struct stat* info) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (noFollow ? O_NOFOLLOW : 0);
    const int fd = ::open(path, flags);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag goes so that it surprises no reader.
    // Of the flags F_SETFL sets, the open asked for O_NONBLOCK alone: none is the state wanted.
    ::fcntl(fd, F_SETFL, 0);
    if (info) *info = st;
    return fd;
}
