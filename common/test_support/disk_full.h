#pragma once
// A full file system on request, for the writers' tests: while DiskFull() is set, write() fails
// with ENOSPC on every descriptor but the standard ones. Include it in one file of a test
// program only: it replaces the C library's write for the whole program.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

inline bool& DiskFull() {
    static bool full = false;
    return full;
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(::dlsym(RTLD_NEXT, "write"));
    if (DiskFull() && fd > 2) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, data, size);
}
