/*
 * Drives TVttCommand and its settings without any window: scripted dialogs supply the file name
 * and messages, and one fake host answers everything else. The host logs the calls it gets, so a
 * test can compare which questions came and in what order. The first test runs one command twice,
 * cancelling an export and then removing the floors. The second sends settings through
 * configuration lines and back.
 */
#include <gtest/gtest.h>

#include "file_io.h"
#include "gui_test_app.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "vtt_command.h"

namespace {

class TTestHost : public TExportHost, public TVttHost {
  public:
    void AskForCreatingMap() override { Asked.push_back("map"); }
    void AskForCreatingFloor() override { Asked.push_back("floor"); }
    void Area(int& floor, TRect& rect) override {
        floor = 0;
        rect = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    }
    void RunParams(TExportParams&) override {}
    int RunFloorQuery() override { return 0; }
    // The band is logged before the answer, so the band that stops the export is in the list too.
    bool Progress(int, int band, int) override {
        Bands.push_back(band);
        return band < CancelAtBand;
    }
    void ProgressDone() override { Asked.push_back("done"); }
    bool RunVttDialog(TVttDialogValues& values) override {
        Asked.push_back("dialog");
        values.PixelsPerGrid = 300;
        return true;
    }

    std::vector<std::string> Asked;
    std::vector<int> Bands;
    // High enough that no export is stopped unless a test lowers it.
    int CancelAtBand = 1 << 30;
};

// The progress of the bands reaches the progress window; its "Storno" stops the export with the
// pictures' message and the old file stays; without floors nothing is asked.
TEST(VttCommandTest, ProgressCancelAndMissingFloor) {
    EnsureTestApplication();
    TTempFolder temp("qal_vtt_cmd");
    TEditorState editor;
    editor.MapOpen = editor.HasFloors = true;
    editor.CurrentFloor = 0;
    TFloor floor;
    // Squares is indexed by column first: 4 columns of 30 squares, which at 300 pixels each make
    // 1,200 by 9,000.
    floor.Squares.assign(4, TSquareFlight(30, TSquare{0, ssNormal, 0}));
    editor.CurrentMap.Floors = {floor};
    TScriptedDialogs dialogs;
    TTestHost host;
    TFolders folders;
    folders.ExportFolder = temp.Path();
    folders.ThreadsFolder = temp.Path();
    const TConfig config;
    // The host is passed for both interfaces, so their calls share one list and their order can be
    // checked.
    TVttCommand command(editor, dialogs, host, host, folders, config);
    const std::string file = (temp / "a.dd2vtt").string();
    WriteFileAtomically(file, "old");

    host.CancelAtBand = 2;
    dialogs.Files.push_back(file);
    command.Run();
    // "done" is expected after a cancel as well, so the progress must be closed on that path too.
    EXPECT_EQ(host.Asked, (std::vector<std::string>{"dialog", "done"}));
    EXPECT_EQ(host.Bands, (std::vector<int>{1, 2}));  // 9,000 rows of 1,200 pixels: several bands
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Export zrušen."});
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(command.Settings.PixelsPerGrid, 300);  // the dialog's values are kept

    host.Asked.clear();
    editor.HasFloors = false;
    command.Run();
    EXPECT_EQ(host.Asked, std::vector<std::string>{"floor"});
}

TEST(VttCommandTest, SettingsRoundTripThroughTheConfiguration) {
    TVttSettings s;
    s.PixelsPerGrid = 150;
    s.StatusItem = 1;
    s.WallThreads = {"Hradn\xED ze\xF0", "Pal\xE1s"};
    // The literal is split because "e" is a hexadecimal digit and would otherwise be read as part
    // of the \xF8 escape.
    s.DoorThreads = {
        "Dve\xF8"
        "e"};
    TConfig config;
    for (const std::string& line : VttSettingsLines(s))
        if (auto entry = ParseConfigLine(line)) config.ConfigEntries.push_back(*entry);
    const TVttSettings back = ReadVttSettings(config);
    EXPECT_EQ(back.PixelsPerGrid, 150);
    EXPECT_EQ(back.StatusItem, 1);
    EXPECT_EQ(back.WallThreads, s.WallThreads);
    EXPECT_EQ(back.DoorThreads, s.DoorThreads);

    // Values out of range keep the defaults.
    TConfig bad;
    // 40 lies below kVttMinPixels (50).
    bad.ConfigAdd("VTT-PPG", "40");
    bad.ConfigAdd("VTT-FILTER", "7");
    EXPECT_EQ(ReadVttSettings(bad).PixelsPerGrid, 100);
    EXPECT_EQ(ReadVttSettings(bad).StatusItem, int(sfKnown));
}

}  // namespace
