/*
 * Drives the map commands (new, open, save, close, exit, last map at startup) against real files
 * in a temporary folder, with scripted dialogs and a recording window standing in for the user
 * interface. A test puts the shared m_state into a starting position, queues the user's answers in
 * m_dialogs or m_window, calls a command, and then compares the state, the messages shown, the
 * window log and the files on disk. Queued answers are used up by the calls, and a dialog with
 * nothing left in its queue behaves as cancelled; several tests rely on that. The commands work on
 * the fixture's own objects, so resetting m_state or m_dialogs between cases takes effect in the
 * next call.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "file_io.h"
#include "map_commands.h"
#include "map_file.h"
#include "recording_map_window.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class MapCommandsTest : public ::testing::Test {
  protected:
    // The folders must exist before a test starts: Garbage and the tests write straight into
    // MapsFolder, and an ofstream does not create missing folders.
    void SetUp() override { m_folders.CreateFolders(); }

    // An open map with one floor, saved to "hrad.arm" when saved is set.
    void OpenSample(bool modified, bool saved) {
        InitMap(m_state.CurrentMap, "Autor", "Hrad");
        InsertFloor(m_state.CurrentMap, "Patro 1", 12, -1, 11);
        m_state.MapOpen = m_state.HasFloors = true;
        m_state.CurrentFloor = 0;
        // Without saving, MapFileName keeps its old value, which is empty in a fresh state, so a
        // later save has to ask for a file name.
        if (saved) {
            m_state.MapFileName = (m_folders.MapsFolder / "hrad.arm").string();
            SaveMapFile(m_state.CurrentMap, m_state.MapFileName);
        }
        // Set apart from the save, so OpenSample(true, true) gives a map that has a file on disk
        // and still counts as changed.
        m_state.MapModified = modified;
    }
    fs::path ConfigFile() const { return m_dir / "qalconfig.cfg"; }
    std::string Garbage(const std::string& name) {
        const fs::path p = m_folders.MapsFolder / name;
        // The first line is the one real map files start with, so loading gets past that check and
        // fails on the content. The temporary stream closes at the end of this statement, so the
        // file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << "MORVANEMAPFILE\r\n[[[ this is no map\r\n";
        return p.string();
    }

    // Members are initialised in the order written here: m_dir reads m_tmp, m_folders reads m_dir,
    // and m_commands takes the four objects just before it. Reordering them would use objects that
    // are not built yet. Being first, m_tmp is also destroyed last.
    TTempFolder m_tmp{"qal_mapcmd"};
    const fs::path m_dir = m_tmp.Path();
    TFolders m_folders{m_dir};
    TEditorState m_state;
    TScriptedDialogs m_dialogs;
    TRecordingMapWindow m_window;
    TMapCommands m_commands{m_state, m_dialogs, m_folders, m_window};
};
}  // namespace

TEST(NewMapValidation, RedFieldsTable) {
    // The sizes probe both edges of the range: 10 and 80 pass, 9 and 81 are red. A leading blank
    // is accepted (" 10"), while an empty field or a letter is red. Each field is judged alone, so
    // one bad field never colours another.
    struct TCase {
        TNewMapInput In;
        bool Author, Name, Width, Height;
    } cases[] = {
        {{"A", "M", "10", "80"}, false, false, false, false},
        {{"", "M", "40", "40"}, true, false, false, false},
        {{"A", "", "40", "40"}, false, true, false, false},
        {{"A", "M", "9", "81"}, false, false, true, true},
        {{"A", "M", "x", ""}, false, false, true, true},  // non-numbers count as too small
        {{"A", "M", "-5", "4 "}, false, false, true, true},
        {{"", "", "80", " 10"}, true, true, false, false},
    };
    for (const TCase& c : cases) {
        const TNewMapValidation v = ValidateNewMap(c.In);
        EXPECT_EQ(v.AuthorRed, c.Author) << c.In.Width << "/" << c.In.Height;
        EXPECT_EQ(v.NameRed, c.Name);
        EXPECT_EQ(v.WidthRed, c.Width) << c.In.Width;
        EXPECT_EQ(v.HeightRed, c.Height) << c.In.Height;
    }

    // ConfirmNewMap stays silent for valid input and shows exactly one error otherwise, so the
    // same dialogs object can serve both calls.
    TScriptedDialogs dialogs;
    EXPECT_TRUE(ConfirmNewMap({"A", "M", "40", "40"}, dialogs).Ok());
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_FALSE(ConfirmNewMap({"A", "M", "40", "99"}, dialogs).Ok());
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Error);
    // Only the height (99) is wrong here, yet the text lists the author, name and size rules
    // together: the message is the same whatever failed, and the red fields tell which one it was.
    EXPECT_EQ(dialogs.Shown[0].Text,
              "Jméno autora nesmí být prázdné.\rNázev mapy nesmí být prázdný.\rVýchozí rozměry "
              "pater musí být v rozmezí:\r\t(10-80) x (10-80)\r\rOpravte nedostatky (vyznačeny "
              "červeně) a zkuste to znovu.");
}

TEST_F(MapCommandsTest, NewMapReplacesTheOpenMapWithoutAsking) {
    OpenSample(true, true);
    // An undo step is opened beforehand so that the empty history checked below proves that NewMap
    // cleared it, since steps of the old map must not be applied to the new one.
    OpenUndoStep(m_state.UndoHistory, 0);
    m_window.NewMapAnswers.push_back(TNewMapInput{"Jana", "Sklep", "15", "25"});
    m_commands.NewMap();
    ASSERT_EQ(m_window.Setups.size(), 1u);
    // The form is prefilled from the open map's author, while the size starts at 40 and not at the
    // size of the open floor.
    EXPECT_EQ(m_window.Setups[0].Author, "Autor");
    EXPECT_EQ(m_window.Setups[0].Width, "40");
    EXPECT_TRUE(m_window.Setups[0].SizesEnabled);
    // The open map was modified, so an empty list here shows that NewMap discards it without a
    // question.
    EXPECT_TRUE(m_dialogs.Shown.empty());
    const TMorvaneMap& map = m_state.CurrentMap;
    EXPECT_EQ(map.MapName, "Sklep");
    ASSERT_EQ(map.Floors.size(), 1u);
    EXPECT_EQ(map.Floors[0].Name, "Patro 1");
    EXPECT_EQ(map.Floors[0].Width(), 15);
    EXPECT_EQ(map.Floors[0].Height(), 25);
    EXPECT_TRUE(m_state.MapOpen && m_state.HasFloors && m_state.MapModified);
    EXPECT_EQ(m_state.CurrentFloor, 0);
    // The name of the old file is dropped; otherwise the next save would write the new map over
    // "hrad.arm".
    EXPECT_EQ(m_state.MapFileName, "");
    EXPECT_TRUE(m_state.UndoHistory.Empty());
    EXPECT_EQ(m_window.Log, (std::vector<std::string>{"default look", "grid 0", "floor list",
                                                      "help", "repaint"}));

    // Cancel changes nothing but still refreshes.
    m_window.Log.clear();
    // The one queued answer was used by the first call, so this form is cancelled. The shorter log
    // shows that look and grid are left alone.
    m_commands.NewMap();
    EXPECT_EQ(m_state.CurrentMap.MapName, "Sklep");
    EXPECT_EQ(m_window.Log, (std::vector<std::string>{"floor list", "help", "repaint"}));
}

// In partner mode the floor is 30 x 30 and named "Ulmar" whatever sizes the form returns.
// UlmarGuard only decides whether the size fields can be edited.
TEST_F(MapCommandsTest, PartnerModeSizes) {
    m_state.UlmarMode = true;
    for (bool guard : {true, false}) {
        m_state.UlmarGuard = guard;
        // 50 x 60 differs from 30 x 30 on purpose, so the checks can tell the typed size from the
        // forced one.
        m_window.NewMapAnswers.push_back(TNewMapInput{"A", "Mapa", "50", "60"});
        m_commands.NewMap();
        const TNewMapSetup& setup = m_window.Setups.back();
        EXPECT_EQ(setup.Width, "30");
        EXPECT_EQ(setup.Height, "30");
        EXPECT_EQ(setup.SizesEnabled, !guard);
        const TMorvaneMap& map = m_state.CurrentMap;
        ASSERT_EQ(map.Floors.size(), 1u);
        EXPECT_EQ(map.Floors[0].Name, "Ulmar");
        EXPECT_EQ(map.Floors[0].Width(), 30);
        EXPECT_EQ(map.Floors[0].Height(), 30);
        // The typed width is not lost: it becomes the map's default floor width (50) although the
        // first floor is 30 wide.
        EXPECT_EQ(map.DefaultFloorWidth, 50);
    }
}

TEST_F(MapCommandsTest, CloseAnswers) {
    // ModifiedSaved has a file name, ModifiedNew has none, and ModifiedNoFloors has a file name
    // but no floor left to save.
    enum TSetup { NoMap, ModifiedSaved, ModifiedNew, ModifiedNoFloors, Unmodified };
    struct TCase {
        TSetup Setup;
        bool Expert;
        std::vector<TDlgResult> Answers;
        // Expected both as the return value and as the state afterwards. With no map open,
        // CloseMap also returns true.
        bool Closed;
        std::vector<TDlgKind> Kinds;  // messages shown, in order
        const char* What;
    } cases[] = {
        {NoMap, false, {}, true, {}, "nothing open"},
        {ModifiedSaved, false, {TDlgResult::Cancel}, false, {TDlgKind::Warning}, "cancel"},
        {ModifiedSaved, false, {TDlgResult::No}, true, {TDlgKind::Warning}, "no"},
        {ModifiedSaved, false, {TDlgResult::Yes}, true, {TDlgKind::Warning}, "yes saves"},
        {ModifiedNew,
         false,
         {TDlgResult::Yes},
         false,
         {TDlgKind::Warning, TDlgKind::Information},
         "yes, save dialog cancelled"},
        {ModifiedNew, true, {TDlgResult::Yes}, false, {TDlgKind::Warning}, "same, expert"},
        {ModifiedNoFloors,
         false,
         {TDlgResult::Yes},
         false,
         {TDlgKind::Warning, TDlgKind::Information},
         "no floors cannot be saved"},
        {ModifiedNoFloors, true, {TDlgResult::No}, true, {TDlgKind::Warning}, "no floors, no"},
        {Unmodified, false, {TDlgResult::Yes}, true, {TDlgKind::Confirmation}, "saved, yes"},
        {Unmodified, true, {TDlgResult::Cancel}, false, {TDlgKind::Confirmation}, "saved, cancel"},
    };
    for (const TCase& c : cases) {
        // Earlier cases may leave a map open or a file name set, so each case starts from a
        // default state.
        m_state = TEditorState{};
        m_dialogs = TScriptedDialogs{};
        m_window.Log.clear();
        if (c.Setup != NoMap) OpenSample(c.Setup != Unmodified, c.Setup != ModifiedNew);
        if (c.Setup == ModifiedNoFloors) {
            // The floor goes after the file was written, so the saved file still holds it.
            // DeleteFloor sees only the map, so HasFloors has to be updated by hand to match.
            DeleteFloor(m_state.CurrentMap, 0);
            m_state.HasFloors = false;
        }
        // Expert mode drops the closing information message: a cancelled save gives a warning and
        // an information in normal mode, but only the warning for experts.
        m_state.ExpertMode = c.Expert;
        m_dialogs.Answers.assign(c.Answers.begin(), c.Answers.end());
        const std::string fileBefore = m_state.MapFileName;

        EXPECT_EQ(m_commands.CloseMap(), c.Closed) << c.What;
        EXPECT_EQ(!m_state.MapOpen, c.Closed) << c.What;
        std::vector<TDlgKind> kinds;
        // Shown can hold entries other than messages, so only those marked "message" are compared
        // with the expected kinds.
        for (const auto& s : m_dialogs.Shown)
            if (s.What == "message") kinds.push_back(s.Kind);
        EXPECT_EQ(kinds, c.Kinds) << c.What;
        if (c.Closed) {
            EXPECT_EQ(m_state.MapFileName, "") << c.What;
            EXPECT_TRUE(m_state.CurrentMap.Floors.empty()) << c.What;
        } else {
            // A refused close must leave the map and its file name untouched, so the user can go
            // on working. For ModifiedNew the name before and after is empty.
            EXPECT_EQ(m_state.MapFileName, fileBefore) << c.What;
            EXPECT_EQ(m_state.CurrentMap.MapName, "Hrad") << c.What;
        }
        // Answers may be empty, as in the NoMap case; the setup test comes first so that the index
        // is only reached for cases that have an answer.
        if (c.Setup == ModifiedSaved && c.Answers[0] == TDlgResult::Yes) {
            EXPECT_FALSE(m_state.MapModified);
        }
        // The floor list is the last thing refreshed in every case, including a refused close and
        // a close with nothing open.
        EXPECT_EQ(m_window.Log.back(), "floor list") << c.What;
    }
    // The texts of the questions.
    m_state = TEditorState{};
    m_dialogs = TScriptedDialogs{};
    OpenSample(true, false);
    // Yes starts a save, but no file is queued for the save dialog. It is therefore cancelled, and
    // the second message explains why the map stays open.
    m_dialogs.Answers = {TDlgResult::Yes};
    m_commands.CloseMap();
    ASSERT_EQ(m_dialogs.Messages().size(), 2u);
    EXPECT_EQ(m_dialogs.Messages()[0], TextCloseModified);
    EXPECT_EQ(m_dialogs.Shown[0].Buttons, TDlgButtons::YesNoCancel);
    EXPECT_EQ(m_dialogs.Messages()[1], "Mapa nebyla uložena, nebude ani zavřena.");
}

TEST_F(MapCommandsTest, ExitAnswers) {
    enum TSetup { NoMap, ModifiedSaved, ModifiedNew, Unmodified };
    struct TCase {
        TSetup Setup;
        TDlgResult Answer;
        bool Quit;
        // Settings are written exactly when the program may quit; a cancelled question or a
        // cancelled save leaves no settings file.
        bool ConfigWritten;
        // After No the changed map is thrown away before the settings are written, so USERNAME is
        // missing although LASTMAP is still there.
        bool UserName;  // USERNAME written
        const char* What;
    } cases[] = {
        {NoMap, TDlgResult::Cancel, true, true, false, "nothing open"},
        {ModifiedSaved, TDlgResult::Cancel, false, false, false, "cancel"},
        {ModifiedSaved, TDlgResult::No, true, true, false, "no: cleared before writing"},
        {ModifiedSaved, TDlgResult::Yes, true, true, true, "yes: saved, then written"},
        {ModifiedNew, TDlgResult::Yes, false, false, false, "yes, save dialog cancelled"},
        {Unmodified, TDlgResult::Cancel, false, false, false, "saved, cancel"},
        {Unmodified, TDlgResult::Yes, true, true, true, "saved, yes"},
    };
    for (bool expert : {false, true}) {
        for (const TCase& c : cases) {
            m_state = TEditorState{};
            m_dialogs = TScriptedDialogs{};
            // Removed before each case, so that a file found afterwards can only come from this
            // call of ExitQuery.
            fs::remove(ConfigFile());
            if (c.Setup != NoMap) OpenSample(c.Setup != Unmodified, c.Setup != ModifiedNew);
            m_state.ExpertMode = expert;
            m_dialogs.Answers = {c.Answer};

            EXPECT_EQ(m_commands.ExitQuery(), c.Quit) << c.What;
            ASSERT_EQ(fs::exists(ConfigFile()), c.ConfigWritten) << c.What;
            // Exit asks one question at most. Unlike CloseMap, it adds no information message
            // after a cancelled save, even outside expert mode.
            EXPECT_EQ(m_dialogs.Messages().size(), c.Setup == NoMap ? 0u : 1u) << c.What;
            if (!c.ConfigWritten) continue;
            TConfig written;
            written.ConfigLoad(ConfigFile());
            EXPECT_EQ(written.ConfigHas("EXPERT"), expert) << c.What;
            EXPECT_EQ(written.ConfigHas("USERNAME"), c.UserName) << c.What;
            if (c.Setup != NoMap) {
                // Reached only when the settings were written, and the cases that get here with a
                // map use "hrad.arm". LASTMAP is thus expected after No as well as after Yes.
                EXPECT_EQ(written.ConfigValue("LASTMAP"),
                          (m_folders.MapsFolder / "hrad.arm").string())
                    << c.What;
            }
        }
    }
}

TEST_F(MapCommandsTest, SaveAsCancelledAndWithoutMap) {
    m_commands.SaveAs();
    EXPECT_EQ(m_dialogs.Messages(), (std::vector<std::string>{TextSaveWithoutMap}));

    OpenSample(true, true);
    const std::string before = ReadWholeFile(m_state.MapFileName);
    // Changes the map in memory only, so any accidental write during the cancelled dialog would
    // show up as different file content.
    m_state.CurrentMap.MapName = "Jiný";
    m_commands.SaveAs();  // the save dialog answers cancel
    ASSERT_EQ(m_dialogs.FileSetups.size(), 1u);
    const TFileDialogSetup& setup = m_dialogs.FileSetups[0];
    EXPECT_EQ(setup.Title, "Uložit mapu do souboru...");
    EXPECT_EQ(setup.Filter, "Morvane Map Editor MAP|*.arm");
    // The dialog proposes the current file, so confirming it unchanged would save to the same
    // place.
    EXPECT_EQ(setup.FileName, m_state.MapFileName);
    EXPECT_EQ(setup.StartFolder, m_folders.MapsFolder.string());
    EXPECT_EQ(m_state.MapFileName, (m_folders.MapsFolder / "hrad.arm").string());
    EXPECT_EQ(ReadWholeFile(m_state.MapFileName), before);
    EXPECT_TRUE(m_state.MapModified);

    const std::string other = (m_folders.MapsFolder / "jiny.arm").string();
    // With a file queued the same command now succeeds: the new path becomes the map's file and
    // the modified mark is cleared.
    m_dialogs.Files = {other};
    m_commands.SaveAs();
    EXPECT_EQ(m_state.MapFileName, other);
    EXPECT_FALSE(m_state.MapModified);
    TMorvaneMap reread;
    ASSERT_EQ(LoadMapFile(other, reread, {}), 0);
    // Comparing the whole map, and not just its name, checks that writing and reading back lose
    // nothing.
    EXPECT_EQ(reread, m_state.CurrentMap);
}

TEST_F(MapCommandsTest, FailedSaveKeepsModifiedAndThePreviousFile) {
    OpenSample(true, true);
    const std::string previous = m_state.MapFileName;
    const std::string before = ReadWholeFile(previous);
    // The map must differ from its file, or a write to the old file would go unnoticed by the
    // content checks below.
    m_state.CurrentMap.MapName = "Změněno";
    const fs::path blocked = m_folders.MapsFolder / "blocked.arm";
    fs::create_directories(blocked);  // a folder cannot be replaced by a file

    m_dialogs.Files = {blocked.string()};
    m_commands.SaveAs();
    ASSERT_EQ(m_dialogs.Shown.back().What, "message");
    EXPECT_EQ(m_dialogs.Shown.back().Kind, TDlgKind::Error);
    // A Czech sentence naming the file, then the system's reason alone.
    const std::string text = m_dialogs.Shown.back().Text;
    // The expected sentence is built from the path, because the temporary folder is known only at
    // run time. A carriage return separates the lines of a dialog text.
    const std::string sentence =
        "Mapu se nepodařilo uložit do souboru \"" + blocked.string() + "\".\rDůvod: ";
    EXPECT_EQ(text, sentence + "na tom místě je složka.");
    EXPECT_TRUE(m_state.MapModified);
    // The confirmed name is the map's name now; the original file is left as it was.
    EXPECT_EQ(m_state.MapFileName, blocked.string());
    EXPECT_EQ(ReadWholeFile(previous), before);
    EXPECT_TRUE(m_state.MapOpen);
    // The saving window went away and the main window came back.
    EXPECT_EQ(m_window.Log, (std::vector<std::string>{"hide main", "show saving", "hide saving",
                                                      "show main", "repaint"}));

    // "Uložit mapu" aims at the confirmed name again and says again that it failed.
    m_dialogs.Shown.clear();
    // MapFileName still names the folder, so this save fails for the same reason and gives the
    // identical text.
    m_commands.SaveMap();
    EXPECT_EQ(m_dialogs.Messages(), std::vector<std::string>{text});
    EXPECT_EQ(m_dialogs.FileSetups.size(), 1u);  // no new save dialog
    EXPECT_TRUE(m_state.MapModified);
    EXPECT_EQ(ReadWholeFile(previous), before);
    // Exit with Yes and a failing save keeps the program running without writing settings.
    m_dialogs.Answers = {TDlgResult::Yes};
    EXPECT_FALSE(m_commands.ExitQuery());
    EXPECT_FALSE(fs::exists(ConfigFile()));

    // The settings file cannot be written either: said the same way.
    fs::create_directories(ConfigFile());
    m_dialogs.Shown.clear();
    EXPECT_FALSE(m_commands.WriteConfig());
    ASSERT_EQ(m_dialogs.Messages().size(), 1u);
    EXPECT_EQ(m_dialogs.Messages()[0], "Nastavení se nepodařilo uložit do souboru \"" +
                                           ConfigFile().string() +
                                           "\".\rDůvod: na tom místě je složka.");
}

TEST_F(MapCommandsTest, OpenReplacesOnlyOnSuccess) {
    OpenSample(false, true);
    const std::string other = (m_folders.MapsFolder / "druha.arm").string();
    {
        TMorvaneMap second;
        InitMap(second, "B", "Druhá");
        InsertFloor(second, "Dole", 10, -1, 10);
        InsertFloor(second, "Nahoře", 10, -1, 10);
        SaveMapFile(second, other);
    }
    // A copy taken before any attempt, as the state's own map is what a failed open might damage.
    const TMorvaneMap original = m_state.CurrentMap;
    const std::string originalFile = m_state.MapFileName;

    struct TCase {
        std::string Path;
        // Building this table already writes "bad.arm". "text.arm" is written just below through
        // failing[1], so its position in the table matters, and "missing.arm" is never created.
        const char* What;
    } failing[] = {
        {Garbage("bad.arm"), "fails after the magic line"},
        {(m_folders.MapsFolder / "text.arm").string(), "not a map"},
        {(m_folders.MapsFolder / "missing.arm").string(), "missing"},
    };
    std::ofstream(failing[1].Path) << "hello\r\n";
    for (const TCase& c : failing) {
        // Set again for each case: a failed open must not clear the modified mark, or the user's
        // unsaved changes could later be lost without a question.
        m_state.MapModified = true;
        m_state.UlmarMode = true;
        m_dialogs = TScriptedDialogs{};
        m_dialogs.Files = {c.Path};
        m_commands.OpenMap();
        EXPECT_EQ(m_state.CurrentMap, original) << c.What;
        EXPECT_EQ(m_state.MapFileName, originalFile) << c.What;
        EXPECT_TRUE(m_state.MapModified) << c.What;
        EXPECT_TRUE(m_state.MapOpen && m_state.HasFloors) << c.What;
        // Partner mode is left even when the open fails, unlike the map, file name and modified
        // mark, which are kept.
        EXPECT_FALSE(m_state.UlmarMode) << c.What;
        // One error naming the file and the load log, which tells the details.
        EXPECT_EQ(m_dialogs.Messages(),
                  std::vector<std::string>{NotAMapText(c.Path, m_dir / "LoadingDBG.rep")})
            << c.What;
        EXPECT_EQ(m_dialogs.Shown.back().Kind, TDlgKind::Error) << c.What;
    }
    // The path contains "&" to check that it appears in the message unchanged.
    EXPECT_EQ(NotAMapText("/m/R&D.txt", "/q/LoadingDBG.rep"),
              "Soubor \"/m/R&D.txt\" není čitelná mapa QAL, a proto nebyl otevřen; co se při "
              "čtení stalo, je v záznamu načítání \"/q/LoadingDBG.rep\".");
    // A later save must go to the previous file with the previous map.
    m_commands.SaveMap();
    TMorvaneMap reread;
    ASSERT_EQ(LoadMapFile(originalFile, reread, {}), 0);
    EXPECT_EQ(reread, original);

    // The map counts as modified here, but no answer is queued: as with NewMap, opening replaces
    // it without asking.
    m_state.MapModified = true;
    m_dialogs.Files = {other};
    m_window.Log.clear();
    m_commands.OpenMap();
    EXPECT_EQ(m_state.CurrentMap.MapName, "Druhá");
    EXPECT_EQ(m_state.MapFileName, other);
    EXPECT_FALSE(m_state.MapModified);
    EXPECT_EQ(m_state.CurrentFloor, 0);
    // The default look comes before loading, while floor list and grid follow once the new map is
    // in place and the main window is back.
    EXPECT_EQ(m_window.Log,
              (std::vector<std::string>{"default look", "hide main", "show loading", "hide loading",
                                        "show main", "floor list", "grid 0", "help", "repaint"}));
    EXPECT_FALSE(m_dialogs.FileSetups.back().AskOverwrite);

    // Cancelled dialog: nothing changes.
    m_commands.OpenMap();
    EXPECT_EQ(m_state.MapFileName, other);
}

TEST_F(MapCommandsTest, LastMapAtStartup) {
    // The name contains a space on purpose; the last part of the test needs it to be split into
    // two arguments.
    const std::string good = (m_folders.MapsFolder / "posledni mapa.arm").string();
    {
        TMorvaneMap map;
        InitMap(map, "A", "Poslední");
        InsertFloor(map, "P", 10, -1, 10);
        SaveMapFile(map, good);
    }
    // Only the first argument is used; an empty list would give a configuration without LASTMAP.
    auto configWith = [](const std::vector<std::string>& args) {
        TConfig c;
        if (!args.empty()) c.ConfigAdd("LASTMAP", args[0]);
        return c;
    };

    // Missing file: nothing opens, and exit does not write LASTMAP again.
    EXPECT_FALSE(m_commands.OpenLastMap(configWith({"/nowhere/x.arm"})));
    EXPECT_FALSE(m_state.MapOpen);
    EXPECT_EQ(m_state.MapFileName, "");
    // No map is open, so exit asks nothing and writes the settings, which lets the next lines
    // check that the dead path was forgotten.
    EXPECT_TRUE(m_commands.ExitQuery());
    TConfig written;
    written.ConfigLoad(ConfigFile());
    EXPECT_FALSE(written.ConfigHas("LASTMAP"));

    // A file that fails to load: the name is forgotten.
    EXPECT_FALSE(m_commands.OpenLastMap(configWith({Garbage("bad.arm")})));
    EXPECT_EQ(m_state.MapFileName, "");
    EXPECT_FALSE(m_state.MapOpen);

    // Partner mode never opens the last map.
    m_state.UlmarMode = true;
    EXPECT_FALSE(m_commands.OpenLastMap(configWith({good})));
    m_state.UlmarMode = false;

    // A path with a space, as the joined command line gives it.
    fs::path saved = m_dir / "qalconfig.cfg";
    // The earlier ExitQuery wrote this file. It is removed so that the startup configuration comes
    // from the arguments alone.
    fs::remove(saved);
    TConfig startup;
    // The two arguments "posledni" and "mapa.arm" are joined with a space into "posledni
    // mapa.arm", which must equal the path in good.
    LoadStartupConfig(startup, m_dir, {(m_folders.MapsFolder / "posledni").string(), "mapa.arm"});
    ASSERT_TRUE(m_commands.OpenLastMap(startup));
    EXPECT_TRUE(m_state.MapOpen && m_state.HasFloors);
    EXPECT_FALSE(m_state.MapModified);
    EXPECT_EQ(m_state.CurrentFloor, 0);
    EXPECT_EQ(m_state.MapFileName, good);
    EXPECT_EQ(m_state.CurrentMap.MapName, "Poslední");
    EXPECT_TRUE(m_window.Saw("floor list"));
}

// A file that loads only in part still opens, but the user is told before saving over it.
TEST_F(MapCommandsTest, IncompleteMapOpensWithAWarning) {
    // Declares two floors and opens only the block of the first, "A". Each case appends its own
    // ending, which decides how much of the two floors can be read.
    const std::string head =
        "MORVANEMAPFILE\r\nMAPAUTHOR a\r\nMAPNAME b\r\nFLOORCOUNT 2\r\n{(\"A\";2;2;0;0);\r\n";
    struct TCase {
        const char* What;
        std::string Text;
        std::vector<std::string> Pieces;  // of the warning; none: no warning at all
    } cases[] = {
        {"complete", head + "[2;(1)];[2;(1)]\r\n};\r\n{(\"B\";1;1;0;0);\r\n[(1)]\r\n}\r\n", {}},
        {"cut off in the first floor",
         head + "[2;(1)];\r\n[2;",
         {"Mapa byla načtena neúplná: patro č. 2 v souboru chybí, bylo doplněno prázdné ve "
          "výchozí velikosti; obsah patra č. 1 je v souboru useknutý nebo poškozený",
          (m_dir / "LoadingDBG.rep").string()}},
        {"ends on a floor block",
         head + "[2;(1)];[2;(1)]\r\n};\r\n{\r\n",
         {"patro č. 2 v souboru"}},
    };
    const std::string path = (m_folders.MapsFolder / "cast.arm").string();
    for (const TCase& c : cases) {
        // Each case overwrites the same file. Binary mode keeps the line ends exactly as written
        // in the table.
        std::ofstream(path, std::ios::binary) << c.Text;
        // Both ways of opening must give the same warning: the last map at startup and the open
        // command.
        for (bool startup : {false, true}) {
            m_dialogs.Shown.clear();
            if (startup) {
                TConfig config;
                config.ConfigAdd("LASTMAP", path);
                ASSERT_TRUE(m_commands.OpenLastMap(config)) << c.What;
            } else {
                m_dialogs.Files = {path};
                m_commands.OpenMap();
            }
            EXPECT_EQ(m_state.MapFileName, path) << c.What;
            // The count matches the declared two floors even when the file holds fewer, since a
            // missing floor is filled in as an empty one.
            EXPECT_EQ(m_state.CurrentMap.Floors.size(), 2u) << c.What;
            const std::vector<std::string> messages = m_dialogs.Messages();
            if (c.Pieces.empty()) {
                EXPECT_TRUE(messages.empty()) << c.What;
                continue;
            }
            // Several defects are reported together: the case cut off in the first floor names
            // both the missing floor 2 and the damaged floor 1 in one message.
            ASSERT_EQ(messages.size(), 1u) << c.What;
            EXPECT_EQ(m_dialogs.Shown.back().Kind, TDlgKind::Warning);
            for (const std::string& piece : c.Pieces)
                EXPECT_NE(messages[0].find(piece), std::string::npos) << c.What << "\n"
                                                                      << messages[0];
        }
    }
}
