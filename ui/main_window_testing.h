#pragma once
// What the main window's GUI tests share: a program folder in a temporary directory, a real
// TQALmain on the offscreen platform with scripted answers, and sample maps on disk.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "edit_grid.h"
#include "file_io.h"
#include "folders.h"
#include "grid_controller.h"
#include "gui_test_app.h"
#include "main_window.h"
#include "map_file.h"
#include "map_model.h"
#include "prefab_file.h"
#include "scripted_dialogs.h"

class TMainWindowFixture {
  public:
    QTemporaryDir Dir;
    std::filesystem::path Home;
    TFolders Folders;
    TConfig Config;
    TEditorState Editor;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TQALmain> Win;
    // The features a test attaches to each new window before its first activation.
    std::function<void(TQALmain&)> Attach;

    // Runs body while the next modal dialog is open (body must close it).
    static void WhileModal(std::function<void(QWidget*)> body) {
        QTimer::singleShot(0, [body] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            body(modal);
        });
    }

    TMainWindowFixture() : Home(Dir.path().toStdString()), Folders(Home) {
        EnsureTestApplication();
        Folders.CreateFolders();
    }
    ~TMainWindowFixture() { Win.reset(); }

    // A file of the program folder ("qalconfig.cfg", "user.cfg").
    void WriteHomeFile(const std::string& name, const std::string& text) {
        std::ofstream(Home / name, std::ios::binary) << text;
    }
    // "Hrad" with the floors "Patro 1" (12 x 10) and "Sklep" (8 x 6), saved at path.
    static TMorvaneMap SampleMap() {
        TMorvaneMap map;
        InitMap(map, "Autor", "Hrad");
        InsertFloor(map, "Patro 1", 12, -1, 10);
        InsertFloor(map, "Sklep", 8, -1, 6);
        return map;
    }
    std::string SaveSample(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        SaveMapFile(SampleMap(), path);
        return path.string();
    }
    // Start-up as the program does it: configuration, the window, its first activation.
    void Start(const std::vector<std::string>& arguments = {}) {
        LoadStartupConfig(Config, Home, arguments);
        Win = std::make_unique<TQALmain>(Editor, Dialogs, Folders, Config);
        if (Attach) Attach(*Win);
        Win->show();
        Win->Activate();
    }
    // Start-up with the sample map open from its file.
    void StartWithSample() {
        const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
        WriteHomeFile("qalconfig.cfg", "LASTMAP " + path + "\r\n");
        Start();
    }
    // A fresh run of the program with the sample map, for one case of a table.
    void RestartWithSample() {
        Win.reset();
        Config = {};
        Editor = {};
        Dialogs = {};
        StartWithSample();
    }
    // The mouse tools on the window's edit grid, their hooks to the help bar and the title wired
    // as the start-up wires them; the window owns the controller.
    TGridController* ConnectGrid() {
        auto* grid = new TGridController(*Win->Grid(), Editor, Win->Window(), Dialogs, Win.get());
        QObject::connect(grid, &TGridController::helpBarStale, Win.get(),
                         &TQALmain::HelpGroupUpdate);
        QObject::connect(grid, &TGridController::titleStale, Win.get(), &TQALmain::UpdateTitle);
        return grid;
    }
    QWidget* View() const { return Win->Grid()->viewport(); }
    // The centre of square (x, y) of the floor (the header row and column not counted).
    QPoint At(int x, int y) const { return Win->Grid()->CellRect(x + 1, y + 1).center(); }
    // A stretchable room in the prefab library: "Pokoj", 3 x 3 tiles 901..909, hotspot in the
    // middle.
    void WriteRoomPrefab() {
        TPrefab room;
        room.PrefabName = "Pokoj";
        room.PrefabTiles = {{901, 902, 903}, {904, 905, 906}, {907, 908, 909}};
        room.HotspotX = room.HotspotY = 1;
        WritePrefabFile(room, Folders.PrefabsFolder / "pokoj.apf");
    }
    std::string Title() const { return Win->windowTitle().toStdString(); }
    bool ConfigWritten() const { return std::filesystem::exists(Home / "qalconfig.cfg"); }
    std::string ConfigText() const { return ReadWholeFile(Home / "qalconfig.cfg"); }
};
