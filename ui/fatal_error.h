#pragma once
// Errors that escape a command or the start-up (no memory, a library's exception): the user is
// told what happened before the program ends, instead of a silent abort.

#include <QApplication>
#include <functional>
#include <string>

// The message for an escaped error with the given what() text (UTF-8).
QString FatalErrorText(const std::string& what);

// Shows FatalErrorText in an error box (plain text), or writes it to stderr when not even the box
// can be shown.
void ShowFatalError(const std::string& what);

// Runs deliver and returns its result. An exception that escapes it goes to report with its
// what() text (a fixed text for one that is no std::exception), and false is returned.
bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const std::string&)>& report);

// The editor's application object: an exception that escapes an event handler is shown with
// ShowFatalError and the event loop ends with exit code 1.
class TQALApplication : public QApplication {
  public:
    TQALApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    bool m_failed = false;
};
