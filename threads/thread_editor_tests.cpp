#include <gtest/gtest.h>

#include <fstream>

#include "cp1250.h"
#include "file_io.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "thread_editor.h"
#include "thread_editor_commands.h"

namespace {

struct TFakeHost : TThreadEditorHost {
    TEditorState* Editor = nullptr;
    bool CloseRefused = false;
    int Closes = 0, Shows = 0, Reloads = 0;
    std::string SetName;
    void CloseMap() override {
        ++Closes;
        if (!CloseRefused) Editor->MapOpen = false;
    }
    void ShowEditor() override { ++Shows; }
    std::string ChosenSetName() override { return SetName; }
    void ThreadsReloaded() override { ++Reloads; }
};

struct ThreadEditorCommandsTest : ::testing::Test {
    TTempFolder Folder;
    TEditorState Editor;
    TScriptedDialogs Dialogs;
    TThreadEditorModel Model;
    TKnownThreads Threads;
    TFakeHost Host;
    TThreadEditorCommands Commands{Editor, Dialogs, Model, Threads, Folder.Path(), Host};

    ThreadEditorCommandsTest() { Host.Editor = &Editor; }
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(Folder / name, std::ios::binary) << text;
    }
};

QRgb At(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFF;
}

}  // namespace

TEST(ThreadEditorModel, ReleasesOnShownCellsOnly) {
    TThreadEditorModel model;
    model.CurrentTile = 12;
    EXPECT_TRUE(model.Release(0, 2, true));
    EXPECT_EQ(model.Tile(0, 2), 12);
    EXPECT_EQ(model.Mask(0, 2), 26);
    EXPECT_FALSE(model.Release(0, 4, true));  // hidden in the 4 x 4 editor
    EXPECT_EQ(model.Tile(0, 4), 0);
    EXPECT_TRUE(model.Release(0, 2, false));
    EXPECT_EQ(model.Tile(0, 2), 0);

    TThreadEditorModel octa(true);
    octa.CurrentTile = 3;
    EXPECT_TRUE(octa.Release(15, 15, true));
    EXPECT_EQ(octa.Mask(15, 15), 255);
    EXPECT_FALSE(octa.Release(16, 0, true));
}

TEST(ThreadEditorDrawing, TilePictureAndDirectionLines) {
    QImage img(ThreadCellSize * 2, ThreadCellSize, QImage::Format_RGB32);
    img.fill(Qt::black);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    {
        QPainter p(&img);
        DrawEditorCell(p, {0, 0}, cmNorth | cmSouthEast, 0, true, nullptr);
        DrawEditorCell(p, {40, 0}, cmWest, 7, false, &picture);
    }
    EXPECT_EQ(At(img, 2, 2), 0xFFFFFFu);    // no tile: white
    EXPECT_EQ(At(img, 20, 10), 0xFFFFFFu);  // the thin white line in the middle
    EXPECT_EQ(At(img, 22, 10), 0xFF0000u);  // red, 5 pixels wide: no tile, in the block
    EXPECT_EQ(At(img, 24, 10), 0xFFFFFFu);
    EXPECT_EQ(At(img, 30, 30), 0xFFFFFFu);  // the diagonal's thin line
    EXPECT_EQ(At(img, 31, 30), 0xFF0000u);  // 3 pixels wide
    EXPECT_EQ(At(img, 33, 30), 0xFFFFFFu);
    EXPECT_EQ(At(img, 20, 30), 0xFFFFFFu);       // no south line
    EXPECT_EQ(At(img, 42, 2), 0x0A141Eu);        // the tile's picture
    EXPECT_EQ(At(img, 40 + 10, 18), 0x00FFFFu);  // aqua: a tile, outside the block
    EXPECT_EQ(At(img, 40 + 10, 20), 0xFFFFFFu);
    EXPECT_EQ(At(img, 40 + 30, 20), 0x0A141Eu);  // no east line
}

TEST_F(ThreadEditorCommandsTest, NewClosesTheMapFirst) {
    Editor.MapOpen = true;
    Host.CloseRefused = true;
    Commands.New();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{ThreadEditorTexts::CloseMapFirst});
    EXPECT_EQ(Host.Shows, 0);  // the map stayed: no editor

    Host.CloseRefused = false;
    Editor.ExpertMode = true;
    Model.ThreadName = "old";
    Model.CurrentTile = 5;
    Model.Release(0, 0, true);
    Commands.New();
    EXPECT_EQ(Dialogs.Messages().size(), 1u);  // no notice in expert mode
    EXPECT_EQ(Host.Closes, 2);
    EXPECT_EQ(Host.Shows, 1);
    EXPECT_EQ(Model.Tiles(), TEditorTiles{});
    EXPECT_EQ(Model.ThreadName, "");
    EXPECT_EQ(Model.CurrentTile, 0);
}

TEST_F(ThreadEditorCommandsTest, LoadKeepsHiddenMasksForTheSave) {
    WriteFile("diag.atf", "MORVANETHREAD\nTHREADNAME Plot\n_N_S_ 10\n_NE_SW_ 11\n");
    Dialogs.Files = {(Folder / "diag.atf").string(), (Folder / "out.atf").string()};
    Dialogs.Inputs = {std::nullopt};  // the name box cancelled: the loaded name stays
    Commands.Load();
    EXPECT_EQ(Dialogs.FileSetups[0].DefaultExtension, "atf");
    EXPECT_EQ(Dialogs.FileSetups[0].Filter, ThreadEditorTexts::FileFilter);
    EXPECT_EQ(Dialogs.FileSetups[0].StartFolder, Folder.Path().string());
    EXPECT_EQ(Host.Shows, 1);
    EXPECT_EQ(Model.ThreadName, "Plot");
    EXPECT_EQ(Model.Tile(2, 0), 10);  // mask 66 in the block
    Model.CurrentTile = 4;
    Model.Release(0, 0, true);  // mask 0
    Commands.Save();
    EXPECT_EQ(Dialogs.FileSetups[1].Title, ThreadEditorTexts::SaveTitle);
    EXPECT_TRUE(Dialogs.FileSetups[1].AskOverwrite);
    TThreadDef saved;
    ASSERT_TRUE(ReadThreadFile(Folder / "out.atf", saved));
    EXPECT_EQ(saved.Name, "Plot");
    EXPECT_EQ(saved.MaskTiles[0], 4);
    EXPECT_EQ(saved.MaskTiles[66], 10);
    EXPECT_EQ(saved.MaskTiles[36], 11);  // not shown by the 4 x 4 grid, written back
    EXPECT_EQ(Host.Reloads, 1);
    ASSERT_EQ(Threads.size(), 2u);  // diag.atf and out.atf
}

TEST_F(ThreadEditorCommandsTest, LoadFailuresChangeNothing) {
    Model.ThreadName = "mine";
    Commands.Load();  // cancelled
    EXPECT_EQ(Host.Shows, 0);
    std::filesystem::create_directories(Folder / "folder.atf");
    Dialogs.Files = {(Folder / "folder.atf").string()};
    Commands.Load();
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_NE(Dialogs.Messages()[0].find("folder.atf"), std::string::npos);
    EXPECT_EQ(Model.ThreadName, "mine");
    EXPECT_EQ(Host.Shows, 0);
    EXPECT_EQ(Host.Reloads, 1);

    Editor.MapOpen = true;
    Host.CloseRefused = true;
    Commands.Load();  // the map stayed open: no dialog at all
    EXPECT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_EQ(Dialogs.FileSetups.size(), 2u);
}

TEST_F(ThreadEditorCommandsTest, SaveNamesAndErrors) {
    // With a map open the button only explains itself (or beeps for experts).
    Editor.MapOpen = true;
    Commands.Save();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{ThreadEditorTexts::SaveNeedsEditor});
    Editor.ExpertMode = true;
    Commands.Save();
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_EQ(Host.Reloads, 0);
    Editor.MapOpen = false;

    // An empty name proposes the palette's set; an answer replaces it.
    Host.SetName = "Hrad";
    Dialogs.Files = {(Folder / "a.atf").string(), (Folder / "b.atf").string()};
    Dialogs.Inputs = {std::nullopt, std::string("Řeka")};
    Commands.Save();
    EXPECT_EQ(Model.ThreadName, "Hrad");
    Commands.Save();
    EXPECT_EQ(Model.ThreadName,
              "\xD8"
              "eka");
    EXPECT_EQ(ReadWholeFile(Folder / "a.atf"), ThreadFileText("Hrad", TEditorTiles{}));
    // A name with characters the file cannot hold is saved with "?" and the user is told.
    Dialogs.Files = {(Folder / "d.atf").string()};
    Dialogs.Inputs = {std::string("Zeď ✓")};
    Commands.Save();
    EXPECT_EQ(Model.ThreadName, "Ze\xEF ?");
    EXPECT_EQ(Dialogs.Messages().back(), Cp1250LossWarning);

    // Cancelled dialog: nothing written, the list read again all the same.
    const int reloads = Host.Reloads;
    Commands.Save();
    EXPECT_EQ(Host.Reloads, reloads + 1);

    // A target that cannot be written: the error names it, the old content stays.
    std::filesystem::create_directories(Folder / "c.atf" / "keep");
    Dialogs.Files = {(Folder / "c.atf").string()};
    Dialogs.Inputs = {std::string("x")};
    Commands.Save();
    const std::vector<std::string> texts = Dialogs.Messages();
    EXPECT_EQ(texts.back(), "Vlákno se nepodařilo uložit do souboru \"" +
                                (Folder / "c.atf").string() +
                                "\".\rDůvod: na tom místě je složka.");
    EXPECT_TRUE(std::filesystem::exists(Folder / "c.atf" / "keep"));
    EXPECT_EQ(Host.Reloads, reloads + 2);
}
