// GUI tests of the windows of start-up and the map commands: the new-map dialog's validation,
// the Qt message boxes behind UserDialogs, the splash window and the wait windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <optional>

#include "english_ui.h"
#include "gui_test_app.h"
#include "new_map_dialog.h"
#include "qt_dialogs.h"
#include "scripted_dialogs.h"
#include "splash_screen.h"
#include "wait_windows.h"

namespace {

// Exercises the application's windows without a user. Dialogs that would block are handled in two
// ways: the new-map dialog sends its questions to TScriptedDialogs, which answers at once, while
// the real Qt message and font dialogs are closed by a timer armed before the call, which fires
// inside the dialog's own event loop. The tests then compare returned values with texts, palettes
// and button captions read from the widgets. The fixture makes sure the Qt application exists
// before each test body runs.
class AppWindowsTest : public ::testing::Test {
  protected:
    // Qt widgets need an application object, so this must come before a test body constructs one.
    void SetUp() override { EnsureTestApplication(); }
};

// A single dialog instance goes through the bad inputs, one good input and two more preparations,
// so marks or texts wrongly left over from an earlier step would show up in a later one.
TEST_F(AppWindowsTest, NewMapDialogMarksEveryOffendingField) {
    struct TCase {
        const char *Author, *Name, *Width, *Height;
        bool AuthorRed, NameRed, WidthRed, HeightRed;
    };
    // The limits are inclusive: 10 and 80 pass, 9 and 81 turn red. "-1" fits the two characters a
    // size field accepts, so the length limit does not stop it and validation has to.
    const TCase cases[] = {
        {"", "", "", "", true, true, true, true},
        {"Já", "", "10", "80", false, true, false, false},
        {"", "Hrad", "9", "81", true, false, true, true},
        {"Já", "Hrad", "ab", "4x", false, false, true, true},  // not a number: below 10
        {"Já", "Hrad", "-1", "80", false, false, true, false},
    };
    TScriptedDialogs dialogs;
    TQALnewmap dialog(dialogs);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Author) + "|" + c.Name + "|" + c.Width + "|" + c.Height);
        // The recorder keeps adding to Shown; without clearing it, the count of one message below
        // would hold for the first case only.
        dialogs.Shown.clear();
        // An empty author in the setup leaves the previous case's author in the field, which is
        // why each case then sets the four texts itself, empty ones included.
        dialog.Prepare({"", "40", "40", true});
        dialog.show();
        dialog.AuthorEdit()->setText(QString::fromUtf8(c.Author));
        dialog.NameEdit()->setText(QString::fromUtf8(c.Name));
        dialog.WidthEdit()->setText(QString::fromUtf8(c.Width));
        dialog.HeightEdit()->setText(QString::fromUtf8(c.Height));
        // click() runs OnCreate before it returns, and the scripted error box does not wait for
        // anyone, so the results can be checked on the next line.
        dialog.CreateButton()->click();
        EXPECT_TRUE(dialog.isVisible());  // stays open
        EXPECT_EQ(TQALnewmap::IsRed(dialog.AuthorEdit()), c.AuthorRed);
        EXPECT_EQ(TQALnewmap::IsRed(dialog.NameEdit()), c.NameRed);
        EXPECT_EQ(TQALnewmap::IsRed(dialog.WidthEdit()), c.WidthRed);
        EXPECT_EQ(TQALnewmap::IsRed(dialog.HeightEdit()), c.HeightRed);
        // One combined error box, whatever is wrong.
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Error);
        // The text still has its bare "\r" separators because the scripted dialogs record what
        // they are given; turning them into line breaks is the work of TQtDialogs.
        EXPECT_EQ(dialogs.Messages()[0],
                  "Jméno autora nesmí být prázdné.\rNázev mapy nesmí být prázdný.\rVýchozí "
                  "rozměry pater musí být v rozmezí:\r\t(10-80) x (10-80)\r\rOpravte nedostatky "
                  "(vyznačeny červeně) a zkuste to znovu.");
    }
    // All good: accepted without a message, the red marks gone at the next preparation.
    dialogs.Shown.clear();
    dialog.AuthorEdit()->setText("Já");
    dialog.NameEdit()->setText("Hrad");
    // The smallest width together with the largest height is still valid input.
    dialog.WidthEdit()->setText("10");
    dialog.HeightEdit()->setText("80");
    dialog.CreateButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    // The dialog was opened with show() and not exec(), so no return value exists and the outcome
    // is read from result().
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.Shown.empty());
    // The next run keeps what was typed; only an author of the open map replaces the author.
    dialog.Prepare({"", "30", "30", false});
    EXPECT_FALSE(TQALnewmap::IsRed(dialog.WidthEdit()));
    EXPECT_EQ(dialog.AuthorEdit()->text(), QString::fromUtf8("Já"));
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Hrad"));
    // Sizes are overwritten at each preparation, unlike the name and author: the typed 10 has
    // become 30.
    EXPECT_EQ(dialog.WidthEdit()->text(), QStringLiteral("30"));
    // SizesEnabled was false in this setup; the fields are locked but still show the new sizes.
    EXPECT_FALSE(dialog.WidthEdit()->isEnabled());
    dialog.Prepare({"Petr", "40", "40", true});
    EXPECT_EQ(dialog.AuthorEdit()->text(), QStringLiteral("Petr"));
}

// Covers both ways a character outside cp1250 can enter a field: set by the program and corrected
// on "Vytvořit", or typed and corrected at the keystroke.
TEST_F(AppWindowsTest, NewMapDialogShowsTheStoredFormOfForeignCharacters) {
    TScriptedDialogs dialogs;
    TQALnewmap dialog(dialogs);
    dialog.Prepare({"", "40", "40", true});
    dialog.show();
    // The Czech letters exist in cp1250 and must survive; only the smiley does not.
    dialog.AuthorEdit()->setText(QString::fromUtf8("Jiří ☺"));
    dialog.NameEdit()->setText(QString::fromUtf8("Hrad"));
    // Text set by the program does not trigger the warning; that happens when OnCreate rewrites
    // the field.
    EXPECT_TRUE(dialog.WarningLabel()->isHidden());
    dialog.CreateButton()->click();
    // The field shows what the map will hold, and says why.
    EXPECT_EQ(dialog.AuthorEdit()->text(), QString::fromUtf8("Jiří ?"));
    // Input() returns cp1250 bytes, one for each character: F8 is "ř" and ED is "í".
    EXPECT_EQ(dialog.Input().Author, "Ji\xF8\xED ?");
    // The input was valid, so the click has closed the dialog and isVisible() would be false for
    // the label in any case. isHidden() tells whether the label itself is hidden.
    EXPECT_FALSE(dialog.WarningLabel()->isHidden());
    // Typed characters are replaced at once, in the name as in the author.
    dialog.NameEdit()->setFocus();
    // The key code is unknown, so the text carried by the event is what counts. setText() left the
    // cursor at the end, hence "Hrad?" below.
    QKeyEvent snowman(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("☃"));
    QApplication::sendEvent(dialog.NameEdit(), &snowman);
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Hrad?"));
    EXPECT_EQ(dialog.WarningLabel()->text(),
              QString::fromUtf8("Nepodporovaný znak nahrazen otazníkem (?)."));
}

// Clicks the message box button with this caption as soon as the box is shown.
void ClickWhenShown(const QString& caption, QString* seenButtons, QString* seenText,
                    Qt::TextFormat* seenFormat = nullptr, QString* seenTitle = nullptr) {
    // Arm this before the blocking Message() call: exec() runs its own event loop, and the timer
    // fires there. The lambda copies the caption and the pointers; the strings pointed to must
    // outlive the box, which holds when they are locals of the function waiting in Message().
    QTimer::singleShot(10, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is not up yet, so try again in another 10 ms.
        if (!box) return ClickWhenShown(caption, seenButtons, seenText, seenFormat, seenTitle);
        if (seenFormat) *seenFormat = box->textFormat();
        if (seenTitle) *seenTitle = box->windowTitle();
        // Everything is read before the click, because the box is a local of Message() and is gone
        // once that returns.
        QStringList captions;
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            captions << b->text();
            if (b->text() == caption) target = b;
        }
        *seenButtons = captions.join(",");
        *seenText = box->text();
        // A missing caption closes the box anyway, so the test reaches its comparisons instead of
        // waiting in exec().
        if (target)
            target->click();
        else
            box->reject();
    });
}

TEST_F(AppWindowsTest, MessageBoxesHaveCzechButtonsAndLineBreaks) {
    struct TCase {
        TDlgButtons Buttons;
        const char* Click;
        const char* Captions;
        TDlgResult Result;
    };
    // The Click column is the caption to press and Result the answer it must give. "Storno" is
    // pressed in two different button sets and must mean Cancel in both.
    const TCase cases[] = {
        {TDlgButtons::Ok, "OK", "OK", TDlgResult::Ok},
        {TDlgButtons::YesNo, "Ne", "Ano,Ne", TDlgResult::No},
        {TDlgButtons::YesNoCancel, "Ano", "Ano,Ne,Storno", TDlgResult::Yes},
        {TDlgButtons::YesNoCancel, "Storno", "Ano,Ne,Storno", TDlgResult::Cancel},
        {TDlgButtons::YesCancel, "Storno", "Ano,Storno", TDlgResult::Cancel},
    };
    TQtDialogs dialogs;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Captions);
        QString buttons, text;
        ClickWhenShown(QString::fromUtf8(c.Click), &buttons, &text);
        EXPECT_EQ(dialogs.Message(TDlgKind::Warning, "První řádek\rDruhý řádek", c.Buttons),
                  c.Result);
        // The order of the buttons depends on the platform's style, so both lists are sorted and
        // only the set of captions is compared.
        QStringList sorted = buttons.split(',');
        QStringList expected = QString::fromUtf8(c.Captions).split(',');
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(text, QString::fromUtf8("První řádek\nDruhý řádek"));
    }
    EXPECT_EQ(QtNameFilters("Morvane Map Editor MAP|*.arm"), "Morvane Map Editor MAP (*.arm)");
    // Two pairs become two filters joined by ";;", and the ";" between patterns becomes a space.
    EXPECT_EQ(QtNameFilters("Obrázky|*.bmp;*.gif|Vše|*.*"),
              QString::fromUtf8("Obrázky (*.bmp *.gif);;Vše (*.*)"));
}

// Titles and buttons in the chosen language; the message itself is the caller's.
TEST_F(AppWindowsTest, MessageBoxesFollowTheLanguage) {
    struct TCase {
        TDlgKind Kind;
        TDlgButtons Buttons;
        const char* Click;
        const char* Title;
        const char* Captions;
        TDlgResult Result;
    };
    // The two tables hold the same kinds, button sets and results in the same order; only the
    // captions and titles differ, so an answer that depended on the language would fail.
    const TCase czech[] = {
        {TDlgKind::Information, TDlgButtons::Ok, "OK", "Informace", "OK", TDlgResult::Ok},
        {TDlgKind::Warning, TDlgButtons::YesNoCancel, "Ne", "Varování", "Ano,Ne,Storno",
         TDlgResult::No},
        {TDlgKind::Error, TDlgButtons::OkCancel, "Storno", "Chyba", "OK,Storno",
         TDlgResult::Cancel},
        {TDlgKind::Confirmation, TDlgButtons::YesCancel, "Ano", "Potvrzení", "Ano,Storno",
         TDlgResult::Yes},
    };
    const TCase english[] = {
        {TDlgKind::Information, TDlgButtons::Ok, "OK", "Information", "OK", TDlgResult::Ok},
        {TDlgKind::Warning, TDlgButtons::YesNoCancel, "No", "Warning", "Yes,No,Cancel",
         TDlgResult::No},
        {TDlgKind::Error, TDlgButtons::OkCancel, "Cancel", "Error", "OK,Cancel",
         TDlgResult::Cancel},
        {TDlgKind::Confirmation, TDlgButtons::YesCancel, "Yes", "Confirmation", "Yes,Cancel",
         TDlgResult::Yes},
    };
    TQtDialogs dialogs;
    for (const bool inEnglish : {false, true}) {
        // The optional limits the English setting to the second pass: it is created before the
        // first English box and destroyed when the pass ends. The first pass runs without it and
        // sees the Czech texts.
        std::optional<TEnglishUi> language;
        if (inEnglish) language.emplace();
        // Both arrays must have the same number of cases. With different lengths the conditional
        // would give a pointer, over which a range-for cannot loop.
        for (const TCase& c : inEnglish ? english : czech) {
            SCOPED_TRACE(c.Title);
            QString buttons, text, title;
            ClickWhenShown(QString::fromUtf8(c.Click), &buttons, &text, nullptr, &title);
            EXPECT_EQ(dialogs.Message(c.Kind, "Mapa", c.Buttons), c.Result);
            QStringList seen = buttons.split(',');
            QStringList expected = QString::fromUtf8(c.Captions).split(',');
            seen.sort();
            expected.sort();
            EXPECT_EQ(seen, expected);
            EXPECT_EQ(title, QString::fromUtf8(c.Title));
            // The message has no translation step and must come out unchanged in both passes.
            EXPECT_EQ(text, "Mapa");
        }
    }
}

// Legend texts, floor names and file names reach message boxes and tool tips as typed, also
// when they look like HTML.
TEST_F(AppWindowsTest, UserTextIsNeverReadAsHtml) {
    // The samples mix tags, quotes, an ampersand and runs of spaces. The last one has no markup,
    // so it checks that ordinary text keeps its spaces too.
    const QString texts[] = {
        QString::fromUtf8("<i><b>Truhla</b></i>',   \"x\" & <br>"),
        QString::fromUtf8("Patro <1>  a"),
        QString::fromUtf8("Obyčejný   text"),
    };
    TQtDialogs dialogs;
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        QString buttons, shown;
        // Starts at a value other than the expected one, so the check cannot pass unless the box
        // was really read.
        Qt::TextFormat format = Qt::AutoText;
        ClickWhenShown("OK", &buttons, &shown, &format);
        dialogs.Message(TDlgKind::Information, t.toStdString(), TDlgButtons::Ok);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, t);
        // A tool tip shows the same characters, spaces included.
        const QString tip = PlainToolTip(t);
        // The document stands in for the tool tip: it picks HTML or plain text by the same test Qt
        // uses, then gives back the characters a user would see.
        QTextDocument doc;
        if (Qt::mightBeRichText(tip))
            doc.setHtml(tip);
        else
            doc.setPlainText(tip);
        EXPECT_EQ(doc.toPlainText(), t);
    }
    // Text without markup comes back as it was, with no paragraph wrapped around it.
    EXPECT_EQ(PlainToolTip("Past"), "Past");
}

// The font dialog opens at the font it is given, also when that name stands for another
// family (Times New Roman drawn with Liberation Serif), and OK without a change keeps the name.
TEST_F(AppWindowsTest, FontDialogStartsAtTheGivenFont) {
    TFontChoice given;
    given.Name = "Times New Roman";
    given.Size = 16;
    const QString drawn = QFontInfo(QFont(QStringLiteral("Times New Roman"), 16)).family();
    // If both fonts were drawn with the same family, a dialog that ignored the given font and
    // opened at the application's would pass unnoticed.
    ASSERT_NE(drawn, QFontInfo(QApplication::font()).family()) << "no serif font installed";
    TQtDialogs dialogs;
    // Cancel must give no choice; OK without a change must give back the font that went in.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        QFont shown;
        // ChooseFont blocks, so the timer is set first and fires once the dialog's event loop
        // runs. Capturing by reference works because these locals are still alive during that
        // call.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->currentFont();
            accept ? dialog->accept() : dialog->reject();
        });
        const std::optional<TFontChoice> chosen = dialogs.ChooseFont(given);
        EXPECT_EQ(shown.family(), drawn);
        EXPECT_EQ(shown.pointSize(), 16);
        EXPECT_EQ(chosen.has_value(), accept);
        if (chosen) {
            // The dialog itself showed the drawn family; ChooseFont puts the given name back
            // because the family was not changed.
            EXPECT_EQ(chosen->Name, "Times New Roman");
            EXPECT_EQ(chosen->Size, 16);
            EXPECT_EQ(chosen->Charset, given.Charset);
        }
    }
}

TEST_F(AppWindowsTest, SplashAndWaitWindows) {
    // The look depends on two flags. With both set the first one decides, as the second check
    // shows; with neither set the look is Own.
    TQALsplash splash(SplashLookFor(false, true));
    EXPECT_EQ(splash.Look(), TSplashLook::Ulmar);
    EXPECT_EQ(SplashLookFor(true, true), TSplashLook::Morvane);
    EXPECT_EQ(SplashLookFor(false, false), TSplashLook::Own);
    EXPECT_EQ(splash.VersionLabel()->text(), "VERZE 1.4");
    splash.SetProgressMax(15);
    splash.show();
    // isVisible() is false for any child of a hidden window, so this check means something only
    // after show().
    EXPECT_FALSE(splash.WaitingLabel()->isVisible());
    // Fourteen steps against a maximum of 15 leave the bar one short of full, so the value checked
    // below is a count of steps and not just the maximum.
    for (int i = 0; i < 14; ++i) splash.Advance();
    splash.ShowWaitingText(true);
    EXPECT_TRUE(splash.WaitingLabel()->isVisible());
    EXPECT_EQ(splash.WaitingLabel()->text(),
              QString::fromUtf8("Generuji ruční vzhled, čekejte..."));
    EXPECT_EQ(splash.Progress()->value(), 14);
    EXPECT_EQ(splash.Progress()->maximum(), 15);

    TQALloading loading;
    TQALsaving saving;
    EXPECT_EQ(loading.windowTitle(), "LOADING MAP...");
    EXPECT_EQ(loading.Text()->text(), QString::fromUtf8("Načítám mapu, prosím, čekejte..."));
    EXPECT_EQ(loading.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(saving.windowTitle(), "SAVING MAP...");
    EXPECT_EQ(saving.Text()->text(), QString::fromUtf8("Ukládám mapu, prosím, čekejte"));
    EXPECT_EQ(saving.palette().color(QPalette::Window), QColor(255, 0, 0));
    // ShowNow() returns while the window stays open, so a caller can go on with its work behind
    // it.
    saving.ShowNow();
    EXPECT_TRUE(saving.isVisible());
}

}  // namespace
