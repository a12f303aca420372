/*
 * Drives the print commands without windows: a scripted host and scripted file dialogs give the
 * answers, and the tests compare the recorded calls, the messages and the files on disk. The host
 * logs its calls in order, so a test can also see which step was not reached. PDF files are really
 * written into a temporary folder, while the printer is simulated and reports a failure.
 */
#include <gtest/gtest.h>

#include "file_io.h"
#include "gui_test_app.h"
#include "print_commands.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The windows' side, scripted: records what was asked and answers from its fields.
struct TScriptedHost : TPrintHost {
    std::vector<std::string> Calls;
    bool DialogAnswer = true;
    TPrintScope SeenScope;
    bool AreaOnlyAnswer = false;
    int AreaFloor = -1;
    // Together with AreaFloor at -1 this means that no area is marked; a test sets both to offer
    // one.
    TRect AreaRect{-1, -1, -1, -1};
    TRect PrintedRect;
    int ProgressCalls = 0;
    void AskForCreatingMap() override { Calls.push_back("map"); }
    void AskForCreatingFloor() override { Calls.push_back("floor"); }
    void Area(int& floor, TRect& rect) override {
        floor = AreaFloor;
        rect = AreaRect;
    }
    TSavedSettings ExportSettings() override { return {}; }
    bool RunPrintDialog(TPrintChoice& choice, TPrintScope& scope, bool toPrinter) override {
        Calls.push_back(toPrinter ? "dialog printer" : "dialog pdf");
        // Copied before AreaOnly is overwritten, so the tests see what Prepare offered and not the
        // answer.
        SeenScope = scope;
        scope.AreaOnly = AreaOnlyAnswer;
        // Written even when DialogAnswer is false; the page counts expected below rest on 10 mm
        // squares.
        choice.SquareMm = 10;
        return DialogAnswer;
    }
    std::optional<std::string> PrintOnPrinter(const TPrintDocument& document,
                                              const TPageProgress& progress) override {
        Calls.push_back("printer " + std::to_string(document.PageCount()));
        progress(1, document.PageCount());
        return std::string("no paper");
    }
    bool Progress(int, int) override {
        ++ProgressCalls;
        return true;
    }
    void ProgressDone() override { Calls.push_back("done"); }
};

class PrintCommandsTest : public ::testing::Test {
  protected:
    // Painting text and measuring fonts with Qt needs an application object, so it must exist
    // before the first test.
    static void SetUpTestSuite() { EnsureTestApplication(); }
    PrintCommandsTest() {
        TFloor floor;
        floor.Name = "Sklep";
        // Squares are stored by column: 30 columns of 20 rows each.
        floor.Squares.assign(30, std::vector<TSquare>(20));
        Editor.CurrentMap.Floors = {floor};
        Editor.MapOpen = true;
        Editor.HasFloors = true;
        Editor.CurrentFloor = 0;
        Folders.ExportFolder = Temp.Path();
    }
    // Declared before Folders, whose initializer calls Temp.Path(). Members are built in this
    // order, and Commands comes last because it binds references to the others. The constructor
    // body fills Editor afterwards, which Commands sees through its reference.
    TTempFolder Temp{"qal_print_commands"};
    TEditorState Editor;
    TScriptedDialogs Dialogs;
    TScriptedHost Host;
    TConfig Config;
    TFolders Folders{Temp.Path()};
    TPrintCommands Commands{Editor, Dialogs, Host, Config, Folders};
};

TEST_F(PrintCommandsTest, PdfOfTheFloorOrOfTheMarkedArea) {
    const fs::path pdf = Temp.Path() / "stul.pdf";
    Dialogs.Files.push_back(pdf.string());
    Commands.PrintToPdf();
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"dialog pdf", "done"}));
    EXPECT_FALSE(Host.SeenScope.AreaAvailable);
    EXPECT_EQ(Host.SeenScope.Columns, 30);
    EXPECT_EQ(Commands.Choice.SquareMm, 10);  // the dialog's answer is kept
    EXPECT_EQ(Dialogs.FileSetups.back().DefaultExtension, "pdf");
    EXPECT_EQ(Dialogs.FileSetups.back().StartFolder, Temp.Path().string());
    ASSERT_TRUE(fs::exists(pdf));
    // 300 x 200 mm at 10 mm: 2 x 1 upright A4 sheets, and the overview.
    EXPECT_EQ(Host.ProgressCalls, 3);
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Tisk byl uložen do souboru PDF."}));

    // An area on the floor: offered and chosen.
    Host.AreaFloor = 0;
    // Left, top, right and bottom, edges included: columns 2 to 5 and rows 3 to 4, hence the 4
    // columns and 2 rows expected below.
    Host.AreaRect = {2, 3, 5, 4};
    Host.AreaOnlyAnswer = true;
    Dialogs.Files.push_back((Temp.Path() / "area.pdf").string());
    Commands.PrintToPdf();
    EXPECT_TRUE(Host.SeenScope.AreaAvailable);
    EXPECT_EQ(Host.SeenScope.AreaColumns, 4);
    EXPECT_EQ(Host.SeenScope.AreaRows, 2);
    EXPECT_TRUE(fs::exists(Temp.Path() / "area.pdf"));
}

TEST_F(PrintCommandsTest, CancelsFailuresAndNothingToPrint) {
    // Cancelled in the dialog, then in the file dialog: nothing is written or said.
    Host.DialogAnswer = false;
    Commands.PrintToPdf();
    Host.DialogAnswer = true;
    // No file is queued, so this run ends at the file dialog. The single recorded setup shows that
    // the first run stopped before it.
    Commands.PrintToPdf();
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_EQ(Dialogs.FileSetups.size(), 1u);

    // A target that cannot be written: the error names it and what stood there stays.
    fs::create_directories(Temp.Path() / "folder.pdf" / "keep");
    // The target path is a folder that is not empty, which a finished file cannot replace.
    Dialogs.Files.push_back((Temp.Path() / "folder.pdf").string());
    Commands.PrintToPdf();
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_EQ(Dialogs.Messages()[0].rfind("Soubor PDF se nepodařilo zapsat:\r", 0), 0u);
    EXPECT_TRUE(fs::exists(Temp.Path() / "folder.pdf" / "keep"));

    // The printer's failure is reported.
    Host.Calls.clear();
    Commands.PrintToPrinter();
    // Three pages are the overview and two sheets.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"dialog printer", "printer 3", "done"}));
    EXPECT_EQ(Dialogs.Messages().back(), "Tisk se nezdařil:\rno paper");

    // No floor, no map: the window's questions instead.
    Host.Calls.clear();
    Editor.HasFloors = false;
    Commands.PrintToPrinter();
    // HasFloors is still false here, so the expected "map" also shows that the missing map is
    // asked about before the missing floor. No "dialog" entry in the list means that neither
    // command got as far as the print dialog.
    Editor.MapOpen = false;
    Commands.PrintToPdf();
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"floor", "map"}));
}

}  // namespace
