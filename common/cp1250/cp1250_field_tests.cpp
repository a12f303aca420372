// The Qt side of the cp1250 conversion and the guard of text fields, on real QLineEdits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "cp1250.h"
#include "cp1250_field.h"
#include "cp1250_qt.h"
#include "gui_test_app.h"

namespace {

TEST(Cp1250Qt, ConvertsBothWaysAndReportsLoss) {
    const QString czech = QString::fromUtf8("Příliš žluťoučký kůň");
    bool lossy = true;
    const std::string bytes = QStringToCp1250(czech, &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(bytes.size(), std::size_t(czech.size()));
    EXPECT_EQ(bytes[1], '\xF8');  // ř
    EXPECT_EQ(QStringFromCp1250(bytes), czech);
    // A character outside the BMP is one "?", not two.
    EXPECT_EQ(QStringToCp1250(QString::fromUtf8("ok ✓ 日 🔥"), &lossy), "ok ? ? ?");
    EXPECT_TRUE(lossy);
    // A byte cp1250 leaves undefined survives the trip.
    EXPECT_EQ(QStringToCp1250(QStringFromCp1250("\x81")), "\x81");
}

class Cp1250Field : public ::testing::Test {
  protected:
    void SetUp() override {
        edit = new QLineEdit(&window);
        warning = NewCp1250WarningLabel(&window);
        InstallCp1250Guard(edit, warning);
        window.show();
        edit->setFocus();
    }
    // One key press per character, as typing gives them (a character beyond the BMP too).
    void Type(const char* utf8) {
        for (char32_t c : QString::fromUtf8(utf8).toUcs4()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QString::fromUcs4(&c, 1));
            QApplication::sendEvent(edit, &press);
        }
    }
    bool m_app = (EnsureTestApplication(), true);  // before the first widget
    QWidget window;
    QLineEdit* edit = nullptr;
    QLabel* warning = nullptr;
};

TEST_F(Cp1250Field, ReplacedCharactersKeepTheWarningWhileTheirMarkStays) {
    Type("ok ✓ 日");
    EXPECT_EQ(edit->text(), "ok ? ?");
    EXPECT_EQ(LineEditCp1250(edit), "ok ? ?");
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(warning->text(), QString::fromUtf8(Cp1250LossWarning));
    // Typing on does not hide it: the "?" still stands for what was lost.
    Type("ň");
    EXPECT_EQ(edit->text(), QString::fromUtf8("ok ? ?ň"));
    EXPECT_FALSE(warning->isHidden());
    // Once no "?" is left, the warning goes.
    for (int i = 0; i < 5; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "ok");
    EXPECT_TRUE(warning->isHidden());
}

TEST_F(Cp1250Field, TheCursorStaysBehindTheReplacedCharacter) {
    Type("abcd");
    edit->setCursorPosition(2);
    Type("🔥");
    EXPECT_EQ(edit->text(), "ab?cd");
    EXPECT_EQ(edit->cursorPosition(), 3);
    // A new text given by the program hides the warning when it has no "?".
    edit->setText(QStringLiteral("nové"));
    EXPECT_TRUE(warning->isHidden());
}

TEST_F(Cp1250Field, CleanTypingShowsNoWarning) {
    Type("Hrad Dračí skála?");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Hrad Dračí skála?"));
    EXPECT_TRUE(warning->isHidden());
}

}  // namespace
