#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "fatal_error.h"

namespace {

class TThrowingObject : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::bad_alloc();
        return QObject::event(event);
    }
};

TEST(FatalError, EscapedExceptionsAreReportedNotThrown) {
    std::vector<std::string> reports;
    const auto report = [&](const std::string& what) { reports.push_back(what); };
    EXPECT_TRUE(DeliverGuarded([] { return true; }, report));
    EXPECT_FALSE(
        DeliverGuarded([]() -> bool { throw std::runtime_error("Cannot read \"x\""); }, report));
    EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }, report));
    EXPECT_EQ(reports, (std::vector<std::string>{"Cannot read \"x\"", "unknown exception"}));
    EXPECT_EQ(FatalErrorText("std::bad_alloc").toStdString(),
              "Program narazil na neočekávanou chybu a bude ukončen.\n\nstd::bad_alloc");
}

// An exception from an event handler reaches the application object, which shows it and ends
// the event loop with exit code 1 instead of letting it tear through Qt.
TEST(FatalError, ApplicationEndsItsLoopAfterAnEscapedException) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fatal_error_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new TQALApplication(argc, argv);
    TThrowingObject thrower;
    // The error box is modal: close it as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(20);
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });  // not reached when it works
    EXPECT_EQ(app->exec(), 1);
}

}  // namespace
