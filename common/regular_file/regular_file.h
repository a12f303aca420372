#pragma once
// Every file whose name comes from outside the program is opened through OpenRegularFile: a FIFO
// opened for reading would wait for a writer for ever, a device would be read without end, and
// neither is a map, a picture or a control file.

// Opens path for reading when it is a regular file. The open itself never waits (O_NONBLOCK,
// which is then cleared), a terminal never becomes the controlling one, and with noFollow a
// symbolic link is refused. Returns a close-on-exec descriptor, or -1 with errno set: EISDIR for
// a folder, EINVAL for any other file that is no regular file. info, when given, receives the
// file's status, so that a reader need not ask again.
struct stat;
int OpenRegularFile(const char* path, bool noFollow = false, struct stat* info = nullptr);
