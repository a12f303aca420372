#pragma once
// qalgif without its window: qalgif [--no-folder] --to DIR BMP... converts as "GO!" does and
// prints one line per picture that was not converted.

#include <QStringList>
#include <QTextStream>

// args without the program name. Exit code 0 when every picture was converted, 1 when one was
// not (its line on out) or the command line is wrong (told on err).
int RunGifBatch(const QStringList& args, QTextStream& out, QTextStream& err);
