#pragma once
// "Export pro virtuální stůl (Universal VTT)..." without widgets: the dialog's values, the
// target file, the writer with its progress and the messages. The settings of the dialog are
// kept in "qalconfig.cfg".

#include <string>
#include <vector>

#include "config.h"
#include "export_commands.h"
#include "folders.h"
#include "map_model.h"
#include "tile_catalogue.h"
#include "user_dialogs.h"
#include "vtt_export.h"

// What the dialog remembers between exports and runs. Thread names are cp1250.
struct TVttSettings {
    int PixelsPerGrid = 100;
    int StatusItem = sfKnown;
    std::vector<std::string> WallThreads;
    std::vector<std::string> DoorThreads;
};
// The keys VTT-PPG, VTT-FILTER, VTT-WALL and VTT-DOOR (one line per thread); values out of
// range keep the defaults.
TVttSettings ReadVttSettings(const TConfig& config);
std::vector<std::string> VttSettingsLines(const TVttSettings& settings);

// What the dialog shows, and takes back when it is confirmed.
struct TVttDialogValues {
    std::string FloorName;  // cp1250
    int FloorWidth = 0, FloorHeight = 0;
    bool AreaMarked = false;  // a marked area of the current floor exists
    bool AreaOnly = false;    // export it rather than the whole floor
    TRect Area;
    int PixelsPerGrid = 100;
    int StatusItem = sfKnown;
    struct TThreadRow {
        std::string Name;  // cp1250
        bool Wall = false;
        bool Door = false;
    };
    std::vector<TThreadRow> Threads;
};

class TVttHost {
  public:
    virtual ~TVttHost() = default;
    // Shows the dialog modally; false when it was cancelled.
    virtual bool RunVttDialog(TVttDialogValues& values) = 0;
};

class TVttCommand {
  public:
    // exportHost gives the marked area, the questions about a missing map and the progress.
    TVttCommand(TEditorState& editor, UserDialogs& dialogs, TExportHost& exportHost, TVttHost& host,
                const TFolders& folders, const TConfig& config);
    void SetCatalogue(const TTileCatalogue* catalogue) { m_catalogue = catalogue; }

    void Run();
    TFileDialogSetup FileDialog() const;

    TVttSettings Settings;

  private:
    TEditorState& m_editor;
    UserDialogs& m_dialogs;
    TExportHost& m_exportHost;
    TVttHost& m_host;
    const TFolders& m_folders;
    const TConfig& m_config;
    const TTileCatalogue* m_catalogue = nullptr;
};
