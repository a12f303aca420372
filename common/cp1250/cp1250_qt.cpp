/*
 * Goes through UTF-8 both ways, leaving replacement and loss reports to Utf8ToCp1250.
 */
#include "cp1250_qt.h"

#include "cp1250.h"

QString QStringFromCp1250(std::string_view bytes) {
    return QString::fromStdString(Cp1250ToUtf8(bytes));
}

std::string QStringToCp1250(const QString& text, bool* lossy) {
    return Utf8ToCp1250(text.toStdString(), lossy);
}
