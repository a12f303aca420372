#pragma once
// The one Qt application object of a GUI test program: a QApplication where the program links
// QtWidgets, a QGuiApplication where it links QtGui only. On the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include <QGuiApplication>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

// Call before the first widget or font is made. Made once and never destroyed: an application
// object torn down among the static destructors crashes, and widgets of static lifetime must
// not outlive it.
inline void EnsureTestApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qal_tests";
    static char* argv[] = {name, nullptr};
#ifdef QT_WIDGETS_LIB
    new QApplication(argc, argv);
#else
    new QGuiApplication(argc, argv);
#endif
}
