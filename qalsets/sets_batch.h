#pragma once
// qalsets without its window: the control file from the command line, with the checks and
// messages of "Uložit!". A question the window would ask is answered "Ne".

#include <QStringList>
#include <QTextStream>

// args without the program name. Returns the exit code: 0 when the file was written, 1 on any
// error (told on err).
int RunSetsBatch(const QStringList& args, QTextStream& out, QTextStream& err);

// True when the command line asks for the batch form (any argument at all).
inline bool WantsSetsBatch(const QStringList& args) {
    return !args.isEmpty();
}
