/*
 * Turns an exception that escapes an event handler into an error box and an orderly end of the
 * event loop. The application object sends its events through DeliverGuarded, which catches what
 * escapes and hands the text to a report function; that one shows the box and asks the loop to
 * end.
 */
#include "fatal_error.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

QString FatalErrorText(const std::string& what) {
    return QCoreApplication::translate(
               "TFatalError", "Program narazil na neočekávanou chybu a bude ukončen.\n\n") +
           QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
}

void ShowFatalError(const std::string& what) {
    try {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("TQtDialogs", "Chyba"),
                        FatalErrorText(what), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } catch (...) {
        std::fprintf(stderr, "qal: %s\n", what.c_str());
    }
}

bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const std::string&)>& report) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
    return false;
}

TQALApplication::TQALApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQALApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); },
                          [this](const std::string& what) {
                              // Errors while the first one is shown only end the loop.
                              if (!m_failed) {
                                  // Set before the box opens: its exec() runs a nested event loop
                                  // that comes through notify again, and a second error there must
                                  // not open another box.
                                  m_failed = true;
                                  ShowFatalError(what);
                              }
                              // This is QCoreApplication::exit, not the C function: exec() returns
                              // 1 and its caller can still clean up.
                              exit(1);
                          });
}
