/*
 * Runs the commands that open and save partner maps against a temporary folder, with scripted
 * dialogs and a window that logs calls. A test queues Answers and Files, calls one command, then
 * compares its return value with the editor state, the recorded dialogs and the file on disk. The
 * commands keep references to the fixture's state and dialogs, so assigning to those members
 * between table rows resets what the commands see without building them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "file_io.h"
#include "map_file.h"
#include "recording_map_window.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ulmar_commands.h"
#include "ulmar_map.h"

namespace fs = std::filesystem;
using R = TDlgResult;

namespace {

class UlmarCommandsTest : public ::testing::Test {
  protected:
    // WriteFile's stream does not create folders, so they have to exist before a test body runs.
    void SetUp() override { m_folders.CreateFolders(); }

    // A 30 x 30 partner map open in the editor, every square a partner tile.
    void OpenPartnerMap(bool modified) {
        InitMap(m_state.CurrentMap, "Autor", "Hrad");
        InsertFloor(m_state.CurrentMap, "Ulmar", 30, -1, 30);
        for (auto& column : m_state.CurrentMap.Floors[0].Squares)
            for (TSquare& sq : column) sq = {60003, ssNormal};
        m_state.MapOpen = m_state.HasFloors = true;
        m_state.CurrentFloor = 0;
        m_state.MapModified = modified;
        m_state.MapFileName = "hrad.arm";
    }
    // Binary mode keeps "\r\n" as given on every platform. The stream is a temporary that closes
    // at the end of its statement, so the content is complete when the path is returned.
    fs::path WriteFile(const std::string& name, const std::string& text) {
        const fs::path p = m_folders.MapsFolder / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    // Members are built in declaration order, and each one below takes those above it: the folders
    // need the temporary path, and m_commands needs m_mapCommands. Keep this order.
    TTempFolder m_temp{"qal_ulmar_cmd"};
    TFolders m_folders{m_temp.Path()};
    TEditorState m_state;
    TScriptedDialogs m_dialogs;
    TRecordingMapWindow m_window;
    TMapCommands m_mapCommands{m_state, m_dialogs, m_folders, m_window};
    TUlmarCommands m_commands{m_state, m_dialogs, m_folders, m_window, m_mapCommands};
};

TEST_F(UlmarCommandsTest, OpenReadsThePartnerMap) {
    const fs::path path = WriteFile("sklep.dat", "\"12*x*1;13*x*0;\"\r\n");
    // Gives the history a step to lose; without it the size check below would hold even if opening
    // did not clear the undo history.
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    m_dialogs.Files = {path.string()};
    ASSERT_TRUE(m_commands.OpenUlmarMap());
    const TFileDialogSetup& setup = m_dialogs.FileSetups.at(0);
    EXPECT_EQ(setup.Filter, "Ulmar Map|*.dat");
    EXPECT_EQ(setup.DefaultExtension, "dat");
    EXPECT_EQ(setup.StartFolder, m_folders.MapsFolder.string());
    EXPECT_TRUE(m_dialogs.Messages().empty());
    EXPECT_TRUE(m_state.MapOpen && m_state.HasFloors && m_state.UlmarMode);
    EXPECT_EQ(m_state.CurrentFloor, 0);
    EXPECT_FALSE(m_state.MapModified);
    EXPECT_EQ(m_state.MapFileName, "");
    EXPECT_EQ(m_state.UndoHistory.Size(), 0u);
    // Entries fill the floor row by row, so the second one, "13*x*0", lands in column 1, row 0.
    // Its tile 13 becomes surface 60013 and its final 0 makes the square hidden.
    EXPECT_EQ(m_state.CurrentMap.Floors[0].Squares[1][0], (TSquare{60013, ssHidden}));
    EXPECT_EQ(m_window.Log.back(), "repaint");
    EXPECT_NE(std::find(m_window.Log.begin(), m_window.Log.end(), "grid 0"), m_window.Log.end());
}

// Whatever goes wrong after the open map was closed, no map is left open.
TEST_F(UlmarCommandsTest, OpenFailuresOpenNothing) {
    struct TCase {
        const char* Name;
        std::string File;
        std::string Message;
    };
    // The content is readable, so only the upper-case suffix can cause the refusal.
    const fs::path upper = WriteFile("SKLEP.DAT", "\"12*x*1;\"\r\n");
    const fs::path missing = m_folders.MapsFolder / "missing.dat";
    const std::vector<TCase> cases = {
        {"name refused", upper.string(), UlmarNameRefusedText(upper.string())},
        {"cannot be read", missing.string(),
         "Mapu pro Ulmar se nepodařilo načíst ze souboru \"" + missing.string() +
             "\".\rDůvod: složka nebo soubor neexistuje."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Needed in every round, because the round before left the editor with no map to close.
        OpenPartnerMap(false);
        m_dialogs = {};
        m_dialogs.Answers = {R::Yes};  // "close the saved map?"
        m_dialogs.Files = {c.File};
        EXPECT_FALSE(m_commands.OpenUlmarMap());
        // The last dialog is the one to check, since the question about closing the map was
        // recorded before it.
        ASSERT_EQ(m_dialogs.Shown.back().Kind, TDlgKind::Error);
        if (!c.Message.empty()) {
            EXPECT_EQ(m_dialogs.Shown.back().Text, c.Message);
        }
        EXPECT_FALSE(m_state.MapOpen);
        EXPECT_FALSE(m_state.HasFloors);
        EXPECT_TRUE(m_state.CurrentMap.Floors.empty());
    }
}

TEST_F(UlmarCommandsTest, OpenStopsWhenTheMapStaysOpen) {
    OpenPartnerMap(true);
    m_dialogs.Answers = {R::Cancel};
    EXPECT_FALSE(m_commands.OpenUlmarMap());
    // Cancelling makes CloseMap return false, and the command returns before it asks for a file.
    EXPECT_TRUE(m_dialogs.FileSetups.empty());
    EXPECT_TRUE(m_state.MapOpen);
    EXPECT_EQ(m_state.CurrentMap.MapName, "Hrad");
}

TEST_F(UlmarCommandsTest, SaveWritesAndReports) {
    OpenPartnerMap(true);
    const fs::path path = m_folders.MapsFolder / "out.dat";
    m_dialogs.Files = {path.string()};
    ASSERT_TRUE(m_commands.SaveUlmarMap());
    EXPECT_TRUE(m_dialogs.FileSetups.at(0).AskOverwrite);
    EXPECT_EQ(m_dialogs.FileSetups.at(0).Filter, "Ulmar Map|*.dat");
    // Exactly one message: every square has a partner tile, so no warning comes before the report.
    EXPECT_EQ(m_dialogs.Messages(), std::vector<std::string>{TextUlmarSaved});
    EXPECT_FALSE(m_state.MapModified);
    EXPECT_EQ(ReadWholeFile(path), UlmarMapText(m_state.CurrentMap));
    // The editor's own file name is not replaced by the partner file.
    EXPECT_EQ(m_state.MapFileName, "hrad.arm");
}

TEST_F(UlmarCommandsTest, SaveRefusals) {
    struct TCase {
        const char* Name;
        int Floors;        // 0: no map open
        int MissingTiles;  // squares without a partner tile
        std::deque<R> Answers;
        bool FileDialog;
        bool Written;
    };
    const std::vector<TCase> cases = {
        {"no map", 0, 0, {}, false, false},
        {"two floors", 2, 0, {}, false, false},
        {"missing tiles, No", 1, 3, {R::No}, false, false},
        {"missing tiles, Yes", 1, 3, {R::Yes}, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        m_state = {};
        m_dialogs = {};
        const fs::path path = m_folders.MapsFolder / "out.dat";
        // Removes what an earlier round may have written, so that the exists check speaks for this
        // round alone.
        fs::remove(path);
        if (c.Floors > 0) {
            OpenPartnerMap(true);
            if (c.Floors > 1) InsertFloor(m_state.CurrentMap, "Druhé", 30, -1, 30);
            // Surface 7 lies below the partner tiles, so three squares in the top row count as
            // missing and the warning names 3.
            for (int i = 0; i < c.MissingTiles; ++i)
                m_state.CurrentMap.Floors[0].Squares[i][0].Surface = 7;
        }
        m_dialogs.Answers = c.Answers;
        // Queued even for rows that must not reach the file dialog; FileSetups then shows whether
        // it was asked for.
        m_dialogs.Files = {path.string()};
        EXPECT_EQ(m_commands.SaveUlmarMap(), c.Written);
        EXPECT_EQ(!m_dialogs.FileSetups.empty(), c.FileDialog);
        EXPECT_EQ(fs::exists(path), c.Written);
        const std::vector<std::string> messages = m_dialogs.Messages();
        ASSERT_FALSE(messages.empty());
        if (c.Floors != 1) {
            EXPECT_EQ(messages, std::vector<std::string>{TextUlmarWrongShape});
            EXPECT_EQ(m_dialogs.Shown[0].Kind, TDlgKind::Error);
        } else {
            EXPECT_EQ(messages[0], UlmarMissingTilesWarning(3));
            EXPECT_EQ(m_dialogs.Shown[0].Buttons, TDlgButtons::YesNo);
            // After No the warning is also the last message, so the comparison gives false,
            // matching Written; after Yes the saved report follows it.
            EXPECT_EQ(messages.back() == TextUlmarSaved, c.Written);
        }
        // With no map the flag stays false from the reset, a refused save leaves it true, and a
        // written file clears it.
        EXPECT_EQ(m_state.MapModified, c.Floors > 0 && !c.Written);
    }
}

TEST_F(UlmarCommandsTest, SaveErrorIsNoSuccess) {
    OpenPartnerMap(true);
    // A folder bearing the chosen name passes the shape and tile checks and fails only in the
    // write itself, which reaches the exception branch.
    const fs::path folder = m_folders.MapsFolder / "folder.dat";
    fs::create_directories(folder);
    m_dialogs.Files = {folder.string()};
    EXPECT_FALSE(m_commands.SaveUlmarMap());
    ASSERT_EQ(m_dialogs.Shown.back().Kind, TDlgKind::Error);
    EXPECT_EQ(m_dialogs.Shown.back().Text, "Mapu pro Ulmar se nepodařilo uložit do souboru \"" +
                                               folder.string() +
                                               "\".\rDůvod: na tom místě je složka.");
    for (const std::string& text : m_dialogs.Messages()) EXPECT_NE(text, TextUlmarSaved);
    EXPECT_TRUE(m_state.MapModified);
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
