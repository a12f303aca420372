// GUI tests of the converter's window, driven by mouse clicks on the real widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <optional>

#include "english_ui.h"
#include "gif_convert.h"
#include "gui_test_app.h"
#include "main_window.h"
#include "qt_path.h"
#include "temp_folder.h"
#include "widget_clicks.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the real dialogs so that no modal box stops a test: messages are recorded, and
// file choices are answered from a queue filled beforehand.
class TScriptedGifDialogs : public TGifDialogs {
  public:
    // Messages in call order, with the text as the window passed it, so line ends are still '\r'
    // here.
    std::vector<std::pair<TGifMessage, QString>> Shown;
    // One entry answers one OpenBitmaps call. Once the queue is empty the answer is an empty list,
    // which the window takes as a cancelled choice.
    std::deque<QStringList> Browsed;
    // The start folder of every call, recorded before the queue is looked at, so cancelled calls
    // count too.
    QStringList BrowseFolders;
    void Message(TGifMessage kind, const QString& text) override { Shown.emplace_back(kind, text); }
    QStringList OpenBitmaps(const QString& start) override {
        BrowseFolders << start;
        if (Browsed.empty()) return {};
        QStringList files = Browsed.front();
        Browsed.pop_front();
        return files;
    }
};

// Each test gets its own temporary tree: five pictures in Tiles/Hrad as the source and an empty
// Web as the target, with the window already shown.
class GifWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureTestApplication();
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(qRgb(10, 20, 30));
        fs::create_directories(m_temp / "Tiles/Hrad");
        fs::create_directories(m_temp / "Web");
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "ZED.BMP"})
            ASSERT_TRUE(small.save(Q(m_temp / "Tiles/Hrad" / name), "BMP"));
        QImage photo(32, 32, QImage::Format_RGB32);
        // Gives each of the 1024 pixels its own colour, four times what a GIF palette holds. For i
        // = 300 the pixel is (12, 9) and the colour (44, 1, 0): red repeats after 256 steps, but
        // green has then gone up by one.
        for (int i = 0; i < 32 * 32; ++i) photo.setPixel(i % 32, i / 32, qRgb(i % 256, i / 256, 0));
        ASSERT_TRUE(photo.save(Q(m_temp / "Tiles/Hrad/foto.bmp"), "BMP"));
        m_window = std::make_unique<TfrmMain>(m_dialogs, Q(m_temp.Path()));
        m_window->OpenSourceFolder(Q(m_temp / "Tiles/Hrad"));
        m_window->OpenTargetFolder(Q(m_temp / "Web"));
        m_window->show();
        QCoreApplication::processEvents();
    }
    // Members are destroyed in reverse order: the window goes first, while the dialogs it refers
    // to and the folder it shows still exist.
    TTempFolder m_temp;
    TScriptedGifDialogs m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

TEST_F(GifWindowTest, StartsWithItsControls) {
    EXPECT_EQ(m_window->windowTitle(), "Konvertor BMP - GIF (utilita pro QAL)");
    // The order ignores case: by character code ZED.BMP would come first, since 'Z' is below 'a'.
    // The upper-case extension is matched too.
    EXPECT_EQ(Rows(m_window->BMPFiles()),
              QStringList({"a.bmp", "b.bmp", "c.bmp", "foto.bmp", "ZED.BMP"}));
    EXPECT_EQ(m_window->BMPFiles()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(m_window->CreateFolder()->isChecked());
    EXPECT_EQ(m_window->CreateFolder()->text(), QString::fromUtf8("Vytvořit příslušnou složku"));
    EXPECT_EQ(m_window->btnBrowseInput()->text(), QString::fromUtf8("Procházet"));
    EXPECT_TRUE(m_window->btnGo()->isDefault());
    EXPECT_EQ(m_window->btnExit()->text(), "Exit");
    EXPECT_FALSE(m_window->lblProgress()->isVisible());
    EXPECT_EQ(m_window->lblProgress()->text(), "0% Complete");
    // Exit closes the window.
    Click(m_window->btnExit());
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(GifWindowTest, GoConvertsTheSelectedRowsIntoTheSourceFolderNameAndTellsWhatWasSkipped) {
    // A plain click selects row 0 alone; the two control clicks add rows 3 and 4, which gives the
    // 3 in the report.
    ClickRow(m_window->BMPFiles(), 0);
    ClickRow(m_window->BMPFiles(), 3, Qt::ControlModifier);  // foto.bmp, too many colours
    ClickRow(m_window->BMPFiles(), 4, Qt::ControlModifier);  // ZED.BMP
    Click(m_window->btnGo());
    EXPECT_TRUE(fs::is_regular_file(m_temp / "Web/Hrad/a.gif"));
    EXPECT_TRUE(fs::is_regular_file(m_temp / "Web/Hrad/ZED.gif"));
    EXPECT_FALSE(fs::exists(m_temp / "Web/Hrad/b.gif"));
    EXPECT_FALSE(fs::exists(m_temp / "Web/Hrad/foto.gif"));
    ASSERT_EQ(m_dialogs.Shown.size(), 1u);
    EXPECT_EQ(m_dialogs.Shown[0].first, TGifMessage::Warning);
    EXPECT_EQ(m_dialogs.Shown[0].second,
              QString::fromUtf8("HOTOVO!\rNepřevedené obrázky: 1 z 3\r\r") +
                  Q(m_temp / "Tiles/Hrad/foto.bmp") + QString::fromUtf8(": více než 256 barev"));

    // Nothing selected and the option cleared: every row, straight into the target.
    m_window->BMPFiles()->clearSelection();
    Click(m_window->CreateFolder());
    EXPECT_FALSE(m_window->CreateFolder()->isChecked());
    Click(m_window->btnGo());
    // The first run wrote into Web/Hrad, so these four files directly in Web come from this run
    // alone.
    EXPECT_EQ(Rows(m_window->FileBox()),
              QStringList({"a.gif", "b.gif", "c.gif", "ZED.gif"}));  // listed after the run
    EXPECT_TRUE(m_dialogs.Shown.back().second.contains("1 z 5"));
}

TEST_F(GifWindowTest, BrowsedFilesReplaceTheListUntilABrowseIsCancelled) {
    // One scripted choice only, so the second browse finds the queue empty.
    m_dialogs.Browsed = {{Q(m_temp / "Tiles/Hrad/c.bmp")}};
    Click(m_window->btnBrowseInput());
    EXPECT_EQ(m_dialogs.BrowseFolders, QStringList({Q(m_temp / "Tiles/Hrad")}));
    ClickRow(m_window->BMPFiles(), 0);  // a selection in the list does not count now
    Click(m_window->btnGo());
    EXPECT_TRUE(fs::is_regular_file(m_temp / "Web/Hrad/c.gif"));
    EXPECT_FALSE(fs::exists(m_temp / "Web/Hrad/a.gif"));
    // With nothing skipped the report is the bare line and the kind is Information.
    EXPECT_EQ(m_dialogs.Shown.back(), std::make_pair(TGifMessage::Information, QString("HOTOVO!")));

    Click(m_window->btnBrowseInput());  // cancelled
    EXPECT_TRUE(m_window->BrowsedFiles().isEmpty());
    Click(m_window->btnGo());
    // The row 0 selection made earlier counts again, so a.bmp is converted and b.bmp is not.
    EXPECT_TRUE(fs::is_regular_file(m_temp / "Web/Hrad/a.gif"));
    EXPECT_FALSE(fs::exists(m_temp / "Web/Hrad/b.gif"));
}

TEST_F(GifWindowTest, TheFinalMessageBoxShowsEveryLineWithAnOkButton) {
    TQtGifDialogs dialogs;
    QString shown;
    // Message blocks until the box closes, so the click is queued first; the timer fires inside
    // the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons()[0]->text(), "OK");
        Click(box->buttons()[0]);
    });
    dialogs.Message(TGifMessage::Warning, "HOTOVO!\rdruhý");
    EXPECT_EQ(shown, QString::fromUtf8("HOTOVO!\ndruhý"));
}

// The window's texts, a message box's title and the final report, exactly, in each language.
TEST_F(GifWindowTest, WindowMessageAndReportInBothLanguages) {
    struct TCase {
        bool English;
        const char* Title;
        const char* Browse;
        const char* CreateFolder;
        const char* WarningTitle;
        const char* Report;
    };
    const TCase cases[] = {
        {false, "Konvertor BMP - GIF (utilita pro QAL)", "Procházet", "Vytvořit příslušnou složku",
         "Varování", "HOTOVO!\rNepřevedené obrázky: 1 z 3\r\rfoto.bmp: více než 256 barev"},
        {true, "BMP - GIF converter (a utility for QAL)", "Browse", "Create the matching folder",
         "Warning", "DONE!\rPictures not converted: 1 of 3\r\rfoto.bmp: more than 256 colours"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.English ? "English" : "Czech");
        // Set before the window is built, since its texts are checked right after construction;
        // declared first, so it outlives the window and the dialogs of this pass.
        std::optional<TEnglishUi> language;
        if (c.English) language.emplace();
        TfrmMain window(m_dialogs, Q(m_temp.Path()));
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.Title));
        EXPECT_EQ(window.btnBrowseInput()->text(), QString::fromUtf8(c.Browse));
        EXPECT_EQ(window.CreateFolder()->text(), QString::fromUtf8(c.CreateFolder));

        const QString tooMany = c.English ? QStringLiteral("more than 256 colours")
                                          : QString::fromUtf8("více než 256 barev");
        QString reason;
        bool tooManyColours = false;
        QImage photo(32, 32, QImage::Format_RGB32);
        for (int i = 0; i < 32 * 32; ++i) photo.setPixel(i % 32, i / 32, qRgb(i % 256, i / 256, 0));
        // 1024 distinct colours do not fit a GIF palette of 256, so writing fails and the reason
        // comes in the current language.
        EXPECT_FALSE(WriteGif(photo, Q(m_temp / "foto.gif"), &reason, &tooManyColours));
        EXPECT_EQ(reason, tooMany);
        // The first argument is the number of files tried, the list holds the failures: 3 and one
        // entry give "1 z 3" or "1 of 3".
        EXPECT_EQ(ConversionReport(3, {{QStringLiteral("foto.bmp"), reason}}),
                  QString::fromUtf8(c.Report));

        TQtGifDialogs dialogs;
        QString title;
        QTimer::singleShot(0, [&title] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            Click(box->buttons()[0]);
        });
        dialogs.Message(TGifMessage::Warning, "?");
        EXPECT_EQ(title, QString::fromUtf8(c.WarningTitle));
    }
}

}  // namespace
