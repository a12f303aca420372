#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <thread>

#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"
#include "recovery.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class TQuietWindow : public TMapWindow {
  public:
    void HideMainWindow() override {}
    void ShowMainWindow() override {}
    void ShowLoadingWindow() override {}
    void HideLoadingWindow() override {}
    void ShowSavingWindow() override {}
    void HideSavingWindow() override {}
    void SetDefaultLook() override { ++Looks; }
    void PrepareEditGrid(int) override {}
    void MapFloorListUpdate() override {}
    void HelpGroupUpdate() override {}
    void Repaint() override {}
    std::optional<TNewMapInput> RunNewMapDialog(const TNewMapSetup&) override { return {}; }
    TSavedSettings CurrentSettings() override { return {}; }
    int Looks = 0;
};

class RecoveryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitMap(state.CurrentMap, "Autor", "Hrad");
        InsertFloor(state.CurrentMap, "Patro 1", 4, -1, 3);
        state.MapOpen = state.HasFloors = true;
        state.CurrentFloor = 0;
        state.MapFileName = (temp.Path() / "hrad.arm").string();
        SaveMapFile(state.CurrentMap, state.MapFileName);
        saved = ReadWholeFile(state.MapFileName);
    }
    std::vector<fs::path> Copies() {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(temp.Path() / "Recovery", ec))
            if (e.path().extension() != ".run") out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    // File times are coarse on some file systems: make the next write surely newer.
    static void Later() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

    TTempFolder temp;
    TEditorState state;
    std::string saved;
};

TEST_F(RecoveryTest, CopiesOnlyWhileModifiedAndNeverOverTheMap) {
    TRecovery recovery(temp.Path(), 42);
    recovery.Tick(state);
    EXPECT_TRUE(Copies().empty());  // nothing unsaved

    state.MapModified = true;
    state.CurrentMap.Floors[0].Squares[2][1].Surface = 77;
    recovery.Tick(state);
    const fs::path copy = recovery.CopyPathFor(state.MapFileName);
    EXPECT_EQ(copy.parent_path(), temp.Path() / "Recovery");
    EXPECT_EQ(Copies(), (std::vector<fs::path>{
                            copy.filename(), fs::path(copy).replace_extension(".src").filename()}));
    EXPECT_EQ(ReadWholeFile(copy), MapFileText(state.CurrentMap));  // the map's own format
    EXPECT_EQ(ReadWholeFile(state.MapFileName), saved);

    // Saved as another file: the copy follows the name; a never saved map has its own name.
    state.MapFileName = (temp.Path() / "jinde" / "hrad.arm").string();
    recovery.Tick(state);
    ASSERT_EQ(Copies().size(), 2u);
    EXPECT_NE(Copies()[0], copy.filename());  // same stem, other folder: another tag
    state.MapFileName.clear();
    recovery.Tick(state);
    EXPECT_EQ(Copies().front(), "nova-42.arm");

    // Saved, closed or a clean exit: this run's copy goes.
    state.MapModified = false;
    recovery.Tick(state);
    EXPECT_TRUE(Copies().empty());
    state.MapModified = true;
    recovery.Tick(state);
    recovery.RemoveOwn();
    EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, OffersCopiesNewerThanTheirMapAndRestoresOrDeletesThem) {
    // A killed run: one copy older than its map (the map was saved after it), one newer, one of
    // a map never saved, one broken.
    TEditorState older = state;
    older.MapModified = true;
    older.MapFileName = (temp.Path() / "stara.arm").string();
    TRecovery(temp.Path(), 1).Tick(older);
    Later();
    SaveMapFile(older.CurrentMap, older.MapFileName);
    Later();
    state.MapModified = true;
    state.CurrentMap.Floors[0].Squares[1][1] = TSquare{55, ssPencil};
    TRecovery(temp.Path(), 1).Tick(state);
    Later();
    TEditorState fresh = state;
    fresh.MapFileName.clear();
    fresh.CurrentMap.MapName = Utf8ToCp1250("Nová");
    TRecovery(temp.Path(), 2).Tick(fresh);
    Later();
    WriteFileAtomically(temp.Path() / "Recovery" / "rozbita.arm", "no map\r\n");

    TRecovery recovery(temp.Path(), 3);
    const std::vector<TRecoveryCopy> pending = recovery.Pending();
    ASSERT_EQ(pending.size(), 3u);  // the one older than its map is gone already
    EXPECT_EQ(pending[1].Copy.filename(), "nova-2.arm");
    EXPECT_EQ(pending[1].Original, "");
    EXPECT_EQ(pending[2].Original, state.MapFileName);

    // "Ne" for the broken one never comes: it is dropped unasked; "Ne" for the new map deletes
    // it; "Ano" opens Hrad modified under its own name, the file itself untouched.
    TEditorState now;
    TScriptedDialogs dialogs;
    dialogs.Answers = {TDlgResult::No, TDlgResult::Yes};
    TQuietWindow window;
    ASSERT_TRUE(OfferRecovery(recovery, now, dialogs, window));
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].rfind("Obnovit neuloženou mapu \"Nová\" (dosud nikdy", 0), 0u);
    EXPECT_EQ(dialogs.Messages()[1].rfind(
                  "Obnovit neuloženou mapu \"Hrad\" (soubor \"" + state.MapFileName + "\")?", 0),
              0u);
    EXPECT_EQ(now.CurrentMap, state.CurrentMap);
    EXPECT_TRUE(now.MapOpen && now.HasFloors && now.MapModified);
    EXPECT_EQ(now.CurrentFloor, 0);
    EXPECT_EQ(now.MapFileName, state.MapFileName);
    EXPECT_EQ(window.Looks, 1);
    EXPECT_EQ(ReadWholeFile(state.MapFileName), saved);
    EXPECT_EQ(Copies().size(), 2u);  // Hrad's copy and companion stay until this run writes

    // This run's first copy replaces it; a clean exit leaves nothing.
    recovery.Tick(now);
    EXPECT_EQ(Copies().size(), 2u);
    recovery.RemoveOwn();
    EXPECT_TRUE(Copies().empty());
}

// Two editors on one program folder: the one started second neither offers nor deletes the
// copies of the one still running; once that one is gone without cleaning up (killed), its
// copies are offered as usual.
TEST_F(RecoveryTest, ARunningEditorsCopiesAreLeftAlone) {
    state.MapModified = true;
    auto running = std::make_unique<TRecovery>(temp.Path(), 7);
    running->Tick(state);
    TEditorState fresh = state;
    fresh.MapFileName.clear();
    TRecovery(temp.Path(), 8).Tick(fresh);  // a run killed before: nothing holds nova-8
    const fs::path runFile = temp.Path() / "Recovery" / "7.run";
    EXPECT_TRUE(fs::exists(runFile));

    TRecovery second(temp.Path(), 9);
    std::vector<TRecoveryCopy> pending = second.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Copy.filename(), "nova-8.arm");
    TEditorState now;
    TScriptedDialogs dialogs;
    dialogs.Answers = {TDlgResult::No};
    TQuietWindow window;
    EXPECT_FALSE(OfferRecovery(second, now, dialogs, window));
    EXPECT_EQ(Copies().size(), 2u);  // the running editor's copy and companion
    EXPECT_TRUE(fs::exists(running->CopyPathFor(state.MapFileName)));

    // Killed: the lock goes with the process, the run file stays.
    running.reset();
    std::ofstream(runFile) << "";
    pending = TRecovery(temp.Path(), 10).Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Original, state.MapFileName);
    EXPECT_FALSE(fs::exists(runFile));  // a dead run's file is cleared away
}

}  // namespace
