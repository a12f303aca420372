/*
 * Checks which questions the export commands ask, which messages they show and which files they
 * leave, then the conversions between dialog values, saved settings and picture parameters. The
 * fixture wires TExportCommands to an in-memory map of two small floors, scripted dialogs and
 * TTestHost, which records questions and returns preset answers. A test sets the answers first,
 * runs a command, then compares the records and looks into the temporary folder. Records pile up
 * from one command to the next, so they are cleared between stages. The parameter tests work on
 * plain values and need no fixture.
 */
#include <gtest/gtest.h>

#include "export_commands.h"
#include "file_io.h"
#include "gui_test_app.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The windows' side as a test sees it: what was asked, and queued answers.
class TTestHost : public TExportHost {
  public:
    void AskForCreatingMap() override { Asked.push_back("map"); }
    void AskForCreatingFloor() override { Asked.push_back("floor"); }
    // Not recorded in Asked, so an empty Asked says nothing about whether the area was queried.
    void Area(int& floor, TRect& rect) override {
        floor = AreaFloor;
        rect = AreaRect;
    }
    void RunParams(TExportParams& params) override {
        Asked.push_back("params");
        // Taken before Edit runs, so it holds the minimum the command passed in, not one changed
        // by the test.
        MinimumShown = params.GridMinimum;
        if (Edit) Edit(params);
    }
    int RunFloorQuery() override {
        Asked.push_back("floors");
        return FloorAnswer;
    }
    // False asks for a cancel. With CancelAtBand 0 the first band already fails the test 0 < 0;
    // the default is too large for these small pictures to reach.
    bool Progress(int, int band, int) override { return band < CancelAtBand; }
    void ProgressDone() override {}

    std::vector<std::string> Asked;
    int AreaFloor = 0;
    // Stands for "no area marked": with these values the area commands report an error.
    TRect AreaRect{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    int FloorAnswer = kFloorQueryAll;
    // Starts at -1 so that a recorded 0 proves the parameters dialog was really run.
    int MinimumShown = -1;
    int CancelAtBand = 1 << 30;
    std::function<void(TExportParams&)> Edit;
};

class ExportCommandsTest : public ::testing::Test {
  protected:
    // Measuring and drawing text with Qt fonts needs an application object, so it must exist
    // before the first picture.
    static void SetUpTestSuite() { EnsureTestApplication(); }
    ExportCommandsTest() {
        Folders.ExportFolder = Temp.Path();
        Editor.MapOpen = Editor.HasFloors = true;
        Editor.CurrentFloor = 0;
        TFloor floor;
        floor.Name = "Patro";
        // The outer vector is the columns: 3 columns of 2 squares, so valid indices run from
        // [0][0] to [2][1].
        floor.Squares.assign(3, TSquareFlight(2, TSquare{0, ssNormal, 0}));
        Editor.CurrentMap.Floors = {floor, floor};
        Editor.CurrentMap.Floors[1].Squares[1][1].Status = ssHidden;
        Commands.SetCatalogue(&Tiles);
    }
    std::string Path(const char* name) { return (Temp / name).string(); }

    // Members are built in this order, and Commands comes last because it is given the objects
    // above it. Moving it up would hand it objects not yet constructed.
    TTempFolder Temp{"qal_export_cmd"};
    TEditorState Editor;
    TScriptedDialogs Dialogs;
    TTestHost Host;
    TConfig Config;
    TFolders Folders;
    TTileCatalogue Tiles;
    TExportCommands Commands{Editor, Dialogs, Host, Config, Folders};
};

using TCommand = void (TExportCommands::*)();

TEST_F(ExportCommandsTest, WithoutMapOrFloorNothingIsAsked) {
    const TCommand all[] = {&TExportCommands::HtmlAreaOnly,     &TExportCommands::HtmlVisibleOnly,
                            &TExportCommands::HtmlWholeMap,     &TExportCommands::ImageAreaOnly,
                            &TExportCommands::ImageVisibleOnly, &TExportCommands::ImageWholeMap};
    Editor.MapOpen = false;
    for (TCommand c : all) (Commands.*c)();
    Editor.MapOpen = true;
    Editor.HasFloors = false;
    for (TCommand c : all) (Commands.*c)();
    // Six commands run without a map and then six without a floor, so the order of the two groups
    // matters.
    std::vector<std::string> expected(6, "map");
    expected.insert(expected.end(), 6, "floor");
    EXPECT_EQ(Host.Asked, expected);
    EXPECT_TRUE(Dialogs.Shown.empty());
    // The picture of the area beeps in expert mode instead.
    Editor.ExpertMode = true;
    // The twelve earlier records would hide whether the expert mode run asks anything.
    Host.Asked.clear();
    Commands.ImageAreaOnly();
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_TRUE(Host.Asked.empty());
}

TEST_F(ExportCommandsTest, AreaCommandsNeedAMarkedArea) {
    Commands.HtmlAreaOnly();
    Commands.ImageAreaOnly();
    // The floor's columns are 0 to 2, so column 3 lies outside although the rectangle itself is
    // not empty.
    Host.AreaRect = {3, 0, 3, 0};  // first column past the floor's columns
    Commands.ImageAreaOnly();
    ASSERT_EQ(Dialogs.Messages().size(), 3u);
    EXPECT_EQ(Dialogs.Messages()[0], kExportNoAreaHtml);
    EXPECT_EQ(Dialogs.Shown[1].Kind, TDlgKind::Error);
    EXPECT_EQ(Dialogs.Messages()[2], kExportNoAreaImage);

    // A marked area: the page of that rectangle, the grid minimum lowered first.
    Dialogs.Shown.clear();
    // Columns 1 to 2 and rows 0 to 1, which fits exactly into the lower right part of the 3 by 2
    // floor.
    Host.AreaRect = {1, 0, 2, 1};
    Host.AreaFloor = 1;
    Dialogs.Files.push_back(Path("area.htm"));
    Commands.HtmlAreaOnly();
    // The dialog default is 1, so 0 shows that the command lowered it before the dialog opened.
    EXPECT_EQ(Host.MinimumShown, 0);
    EXPECT_EQ(Dialogs.FileSetups.back().Title, "Uložit do souboru?");
    EXPECT_EQ(Dialogs.FileSetups.back().DefaultExtension, "htm");
    EXPECT_EQ(Dialogs.FileSetups.back().StartFolder, Temp.Path().string());
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Export byl úspěšně proveden."});
    EXPECT_TRUE(fs::exists(Temp / "area.htm"));
}

TEST_F(ExportCommandsTest, HtmlMessagesAndTheFloorsDialog) {
    // The second name points into a folder that does not exist, which makes the writing fail after
    // the dialogs have gone through.
    Dialogs.Files = {Path("map.htm"), Path("missing/map.htm")};
    Commands.HtmlWholeMap();
    Commands.HtmlWholeMap();
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Export úspěšně proveden.",
                                                            "Během exportu došlo k chybě!"}));
    EXPECT_EQ(Dialogs.Shown.back().Kind, TDlgKind::Error);

    // "Zrušit export": a message, or a beep in expert mode; nothing written either way.
    Dialogs.Shown.clear();
    // Zero is the answer that cancels the floors dialog.
    Host.FloorAnswer = 0;
    // One name per run: the save dialog comes before the floors question, so a cancelled export
    // still uses up its name.
    Dialogs.Files = {Path("v.htm"), Path("v.htm")};
    Commands.HtmlVisibleOnly();
    Editor.ExpertMode = true;
    Commands.HtmlVisibleOnly();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Export zrušen."});
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_FALSE(fs::exists(Temp / "v.htm"));

    // Cancelling the save dialog ends the command silently.
    Dialogs.Shown.clear();
    Host.Asked.clear();
    // Both names are used up, so the save dialog has no answer left. The empty Asked shows that no
    // parameters or floors question precedes it.
    Commands.HtmlVisibleOnly();
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_TRUE(Host.Asked.empty());
}

TEST_F(ExportCommandsTest, PictureFilesMessagesAndCancel) {
    // Item 0 means squares of 10 pixels, which keeps the files small: 3 columns with a grid of 2
    // give 3 * 12 - 2 = 34 pixels, plus two margins of 35, so 104 wide.
    Host.Edit = [](TExportParams& p) { p.SizeItem = 0; };
    Dialogs.Files = {Path("plan"), Path("plan.png")};
    Commands.ImageWholeMap();  // no extension: BMP files, one per floor
    Commands.ImageWholeMap();
    EXPECT_TRUE(fs::exists(Temp / "plan_01.bmp"));
    EXPECT_TRUE(fs::exists(Temp / "plan_02.bmp"));
    EXPECT_EQ(Dialogs.FileSetups[0].Title, "Uložit do kterého souboru?");
    EXPECT_EQ(Dialogs.FileSetups[0].Filter, "BMP|*.bmp|JPEG|*.jpg;*.jpeg|GIF|*.gif");
    EXPECT_EQ(Dialogs.FileSetups[0].DefaultExtension, "");
    // PNG is not among the offered formats, and the second run ends in the failure text.
    EXPECT_EQ(Dialogs.Messages(),
              (std::vector<std::string>{"Export byl úspěšně proveden.",
                                        "Export selhal (V případě GIFu: Příliš mnoho barev!)!"}));

    // Only the current floor; then a cancel in the progress leaves no file.
    Dialogs.Shown.clear();
    // File numbers are the floor index plus one, so floor 1 is expected as "_02".
    Editor.CurrentFloor = 1;
    Host.FloorAnswer = kFloorQueryCurrent;
    Dialogs.Files = {Path("seen.jpg"), Path("stop.jpg")};
    Commands.ImageVisibleOnly();
    EXPECT_TRUE(fs::exists(Temp / "seen_02.jpg"));
    EXPECT_FALSE(fs::exists(Temp / "seen_01.jpg"));
    Host.CancelAtBand = 0;
    Commands.ImageVisibleOnly();
    EXPECT_FALSE(fs::exists(Temp / "stop_02.jpg"));
    EXPECT_EQ(Dialogs.Messages(),
              (std::vector<std::string>{"Export byl úspěšně proveden.", "Export zrušen."}));

    // An error raised while drawing has its own text for the area.
    Dialogs.Shown.clear();
    // The value is not hexadecimal, so building the picture throws TExportError. The colour is
    // read only when a legend is laid out, which is why a square gets one below.
    Config.ConfigAdd("COLBASIC", "nonsense");
    // Legend index 0 means "no legend", so the used text has to sit at index 1.
    Editor.CurrentMap.Legends = {{}, {"x", 0}};
    Editor.CurrentMap.Floors[0].Squares[0][0].LegendIndex = 1;
    Host.AreaRect = {0, 0, 1, 1};
    Editor.CurrentFloor = 0;
    Dialogs.Files = {Path("a.bmp")};
    Commands.ImageAreaOnly();
    EXPECT_EQ(Dialogs.Messages(),
              std::vector<std::string>{"Během exportu došlo k chybě, zkuste zvolit vhodnější "
                                       "název souboru (bez diakritiky atd.)"});
}

TEST(ExportParams, CollectedValues) {
    TExportParams p;
    EXPECT_EQ(TitleKindOf(p), 2);
    EXPECT_EQ(CoordModeOf(p), 2);
    EXPECT_EQ(LegendModeOf(p), 1);
    // Clearing the refinements lowers the title and coordinate modes from 2 to 1 but raises the
    // legend mode from 1 to 2, because simple legends are the lower mode.
    p.BiggerFloorName = p.RelativeCoordinates = p.SimpleLegends = false;
    EXPECT_EQ(TitleKindOf(p), 1);
    EXPECT_EQ(CoordModeOf(p), 1);
    EXPECT_EQ(LegendModeOf(p), 2);
    p.FloorNames = p.Coordinates = false;
    EXPECT_EQ(TitleKindOf(p), 0);
    EXPECT_EQ(CoordModeOf(p), 0);

    // A negative number counts as too large and gives 128, while text that is no number gives 0.
    const std::pair<const char*, int> lengths[] = {{"10", 10},  {"abc", 0},   {"200", 128},
                                                   {"-5", 128}, {"128", 128}, {"0", 0}};
    for (const auto& [text, length] : lengths) {
        p.LegendLengthText = text;
        EXPECT_EQ(LegendLengthOf(p), length) << text;
    }
    p.WriteLegends = false;
    EXPECT_EQ(LegendLengthOf(p), 0);
    EXPECT_EQ(LegendModeOf(p), 0);
    // Leaving the field is stricter than collecting from it: "200" becomes "10" here but is
    // collected as 128 above.
    EXPECT_EQ(LegendLengthOnLeave("200"), "10");
    EXPECT_EQ(LegendLengthOnLeave("x"), "10");
    EXPECT_EQ(LegendLengthOnLeave("128"), "128");

    // The palette entry and "Jiná...": red in the palette prints FF0000; a colour outside the
    // palette selects no entry and the HTML takes it too.
    ChoosePaletteEntry(p, 9);
    EXPECT_EQ(p.OtherColor, 0x0000FFu);
    EXPECT_EQ(HtmlGridColorOf(p), 0xFF0000u);
    EXPECT_EQ(ImageParamsOf(p).GridColor, 0xFFFF0000u);
    // The bytes are blue 12, green 34, red 56, so the HTML value reads 563412.
    ChooseOtherColor(p, 0x123456);
    EXPECT_EQ(p.PaletteIndex, -1);
    EXPECT_EQ(HtmlGridColorOf(p), 0x563412u);
    ChooseOtherColor(p, 0x00FF00);
    EXPECT_EQ(p.PaletteIndex, 10);
    ChoosePaletteEntry(p, 0);
    EXPECT_EQ(ImageParamsOf(p).GridColor, 0xFF000000u);
}

TEST(ExportParams, InitialValuesFromTheConfiguration) {
    TConfig config;
    config.ConfigAdd("HTM-GRIDWIDTH", "3");
    // Red is 0x0000FF in BGR order, which is palette entry 9.
    config.ConfigAdd("HTM-GRIDCOLOR", "clRed");
    config.ConfigAdd("IMG-LEGENDS", "on");
    config.ConfigAdd("IMG-SIMPLELEGENDS", "off");
    config.ConfigAdd("IMG-LEGENDOFFSET", "0");
    config.ConfigAdd("IMG-LEGENDLENGTH", "128");
    config.ConfigAdd("HTM-FLOORNAME", "ON");
    config.ConfigAdd("IMG-FONT-H-NAME", "Comic Sans MS");
    config.ConfigAdd("IMG-FONT-H-SIZE", "14");
    TSavedSettings settings;
    ReadSavedSettings(config, settings);
    TExportParams p;
    ApplySavedSettings(p, settings);
    EXPECT_EQ(p.GridWidth, 3);
    EXPECT_EQ(p.PaletteIndex, 9);
    EXPECT_TRUE(p.WriteLegends);
    EXPECT_FALSE(p.SimpleLegends);
    EXPECT_EQ(p.DirectionItem, 0);
    EXPECT_EQ(p.LegendLengthText, "128");
    EXPECT_TRUE(p.FloorNames);
    EXPECT_FALSE(p.BiggerFloorName);  // a missing key clears it
    EXPECT_EQ(p.HandwrittenFont.Name, "Comic Sans MS");
    EXPECT_EQ(ImageParamsOf(p).HandwrittenFont.PointSize, 14);
    TSavedSettings back;
    // The way back takes the colour from OtherColor, so this also checks that applying the
    // settings filled it.
    StoreSavedSettings(p, back);
    EXPECT_EQ(back.GridColor, 0x0000FFu);
    EXPECT_EQ(back.LegendOffset, 0);
}

}  // namespace
