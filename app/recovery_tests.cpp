#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    // Not written by the editor (no companion): neither offered nor removed.
    WriteFileAtomically(temp.Path() / "Recovery" / "rozbita.arm", "no map\r\n");

    TRecovery recovery(temp.Path(), 3);
    const std::vector<TRecoveryCopy> pending = recovery.Pending();
    ASSERT_EQ(pending.size(), 2u);  // the one older than its map is gone already
    EXPECT_EQ(pending[0].Copy.filename(), "nova-2.arm");
    EXPECT_EQ(pending[0].Original, "");
    EXPECT_EQ(pending[1].Original, state.MapFileName);

    // "Ne" for the new map deletes it; "Ano" opens Hrad modified under its own name, the file
    // itself untouched.
    TEditorState now;
    TScriptedDialogs dialogs;
    dialogs.Answers = {TDlgResult::No, TDlgResult::Yes};
    TQuietWindow window;
    ASSERT_TRUE(OfferRecovery(recovery, now, dialogs, window));
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].rfind("Obnovit neuloženou mapu \"Nová\" (dosud nikdy", 0), 0u);
    // No map file yet: nothing to say about one staying unchanged.
    EXPECT_EQ(dialogs.Messages()[0].find("soubor mapy"), std::string::npos);
    EXPECT_NE(dialogs.Messages()[1].find("soubor mapy zůstane beze změny"), std::string::npos);
    EXPECT_EQ(dialogs.Messages()[1].rfind(
                  "Obnovit neuloženou mapu \"Hrad\" (soubor \"" + state.MapFileName + "\")?", 0),
              0u);
    EXPECT_EQ(now.CurrentMap, state.CurrentMap);
    EXPECT_TRUE(now.MapOpen && now.HasFloors && now.MapModified);
    EXPECT_EQ(now.CurrentFloor, 0);
    EXPECT_EQ(now.MapFileName, state.MapFileName);
    EXPECT_EQ(window.Looks, 1);
    EXPECT_EQ(ReadWholeFile(state.MapFileName), saved);
    // Hrad's copy and companion stay until this run writes; the foreign file stays for good.
    EXPECT_EQ(Copies().size(), 3u);

    // This run's first copy replaces it; a clean exit leaves nothing of the editor's.
    recovery.Tick(now);
    EXPECT_EQ(Copies().size(), 3u);
    recovery.RemoveOwn();
    EXPECT_EQ(Copies(), std::vector<fs::path>{"rozbita.arm"});
}

// The restored copy goes as this run's own do: at once when the map no longer has unsaved
// changes (saved or closed), not at the next round of the timer.
TEST_F(RecoveryTest, ARestoredCopyGoesOnceTheMapIsSavedOrClosed) {
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "saved");
        TEditorState killed = state;
        killed.MapModified = true;
        killed.MapFileName.clear();
        TRecovery(temp.Path(), 1).Tick(killed);
        TRecovery recovery(temp.Path(), 2);
        TEditorState now;
        TScriptedDialogs dialogs;
        dialogs.Answers = {TDlgResult::Yes};
        TQuietWindow window;
        ASSERT_TRUE(OfferRecovery(recovery, now, dialogs, window));
        recovery.Settle(now);  // still unsaved: kept
        EXPECT_EQ(Copies().size(), 2u);
        if (close)
            now.MapOpen = now.HasFloors = false;
        else
            now.MapModified = false;
        recovery.Settle(now);
        EXPECT_TRUE(Copies().empty());
    }
}

// Only files the editor wrote are ever offered or removed: a copy and its companion of its own
// names and forms, both regular files. Foreign files, links, FIFOs and folders stay untouched,
// and none of them blocks the start.
TEST_F(RecoveryTest, OnlyItsOwnCopiesAreOfferedOrRemoved) {
    ::alarm(30);  // a FIFO opened the blocking way would hang here
    state.MapModified = true;
    TRecovery(temp.Path(), 1).Tick(state);  // the one genuine copy, of a killed run
    const fs::path folder = temp.Path() / "Recovery";
    const fs::path genuine = TRecovery(temp.Path(), 1).CopyPathFor(state.MapFileName);
    const std::string userMap = ReadWholeFile(genuine);
    const std::string otherMap = (temp.Path() / "jiny.arm").string();
    const fs::path otherCopy = TRecovery(temp.Path(), 1).CopyPathFor(otherMap).filename();
    const std::vector<std::pair<std::string, std::string>> files = {
        {"mapa.arm", userMap},                 // the user's map
        {"mapa.src", otherMap + "\r\n5\r\n"},  // beside it, a companion's look
        {"cizi-0badf00d.arm", userMap},        // our form, but not its map's name
        {"cizi-0badf00d.src", otherMap + "\r\n5\r\n"},
        {"nova-6.arm", userMap},  // another process's name
        {"nova-6.src", "\r\n7\r\n"},
        {"stara-01234567.arm", userMap},  // a companion without the run
        {"stara-01234567.src", "\r\n"},
        {fs::path(otherCopy).replace_extension(".src").string(), otherMap + "\r\n5\r\n"},
        {"x.run", ""},
    };
    for (const auto& [name, text] : files) std::ofstream(folder / name, std::ios::binary) << text;
    fs::create_symlink(temp.Path() / "hrad.arm", folder / otherCopy);  // a link in a copy's place
    ASSERT_EQ(::mkfifo((folder / "5.run").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder / "nova-8.arm").c_str(), 0644), 0);
    std::ofstream(folder / "nova-8.src", std::ios::binary) << "\r\n8\r\n";
    fs::create_directory(folder / "9.run");
    const std::vector<fs::path> before = Copies();

    TRecovery recovery(temp.Path(), 3);
    const std::vector<TRecoveryCopy> pending = recovery.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Copy, genuine);
    TEditorState now;
    TScriptedDialogs dialogs;
    dialogs.Answers = {TDlgResult::No};
    TQuietWindow window;
    EXPECT_FALSE(OfferRecovery(recovery, now, dialogs, window));
    ::alarm(0);
    std::vector<fs::path> expected;
    for (const fs::path& name : before)
        if (name != genuine.filename() &&
            name != fs::path(genuine).replace_extension(".src").filename())
            expected.push_back(name);
    EXPECT_EQ(Copies(), expected);
    EXPECT_EQ(ReadWholeFile(temp.Path() / "hrad.arm"), saved);
}

// A "Recovery" that is a link to a folder of maps (or no folder at all) turns recovery off:
// nothing there is offered, deleted or written.
TEST_F(RecoveryTest, RecoveryIsOffWhenItsFolderIsALinkOrAFile) {
    state.MapModified = true;
    TTempFolder elsewhere;
    TRecovery(elsewhere.Path(), 1).Tick(state);  // copies of the editor's own make
    const fs::path maps = temp.Path() / "mapy";
    fs::create_directories(maps);
    for (const auto& e : fs::directory_iterator(elsewhere.Path() / "Recovery"))
        fs::copy_file(e.path(), maps / e.path().filename());
    std::ofstream(maps / "moje.arm") << ReadWholeFile(state.MapFileName);
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "link" : "file");
        fs::remove(temp.Path() / "Recovery");  // the link of the round before
        if (link)
            fs::create_directory_symlink(maps, temp.Path() / "Recovery");
        else
            std::ofstream(temp.Path() / "Recovery") << "a file";
        const auto listing = [&] {
            std::vector<fs::path> out;
            for (const auto& e : fs::directory_iterator(maps)) out.push_back(e.path().filename());
            std::sort(out.begin(), out.end());
            return out;
        };
        const std::vector<fs::path> before = listing();
        ASSERT_EQ(before.size(), 3u);
        TRecovery recovery(temp.Path(), 2);
        EXPECT_TRUE(recovery.Off());
        EXPECT_TRUE(recovery.Pending().empty());
        TEditorState now;
        TScriptedDialogs dialogs;
        TQuietWindow window;
        EXPECT_FALSE(OfferRecovery(recovery, now, dialogs, window));
        EXPECT_TRUE(dialogs.Messages().empty());
        recovery.Tick(state);
        recovery.RemoveOwn();
        EXPECT_EQ(listing(), before);
    }
    fs::remove(temp.Path() / "Recovery");
    EXPECT_FALSE(TRecovery(temp.Path(), 2).Off());  // missing: made at the first copy
}

// A copy of its own that cannot be read is named in the question and deleted only on "Ano".
TEST_F(RecoveryTest, ACopyThatCannotBeReadIsNamedAndKeptUnlessTheUserDeletesIt) {
    state.MapModified = true;
    TRecovery(temp.Path(), 1).Tick(state);
    const fs::path copy = TRecovery(temp.Path(), 1).CopyPathFor(state.MapFileName);
    Later();
    WriteFileAtomically(copy, "damaged\r\n");
    for (const TDlgResult answer : {TDlgResult::No, TDlgResult::Yes}) {
        TRecovery recovery(temp.Path(), 2);
        TEditorState now;
        TScriptedDialogs dialogs;
        dialogs.Answers = {answer};
        TQuietWindow window;
        EXPECT_FALSE(OfferRecovery(recovery, now, dialogs, window));
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        EXPECT_NE(dialogs.Messages()[0].find(copy.string()), std::string::npos);
        EXPECT_NE(dialogs.Messages()[0].find(state.MapFileName), std::string::npos);
        EXPECT_EQ(fs::exists(copy), answer == TDlgResult::No);
        EXPECT_FALSE(now.MapOpen);
    }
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
