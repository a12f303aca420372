#pragma once
// The six export commands of the "Export" menu without widgets: the scope, the target file,
// the parameters, the writers and the messages. The windows answer through TExportHost and
// UserDialogs.

#include <string>

#include "config.h"
#include "export_params.h"
#include "folders.h"
#include "map_model.h"
#include "tile_catalogue.h"
#include "user_dialogs.h"

// The floors dialog's answers.
constexpr int kFloorQueryAll = 201;
constexpr int kFloorQueryCurrent = 202;

// What every command that works on a floor or the marked area (export, print) asks of the
// windows.
class TMapAreaHost {
  public:
    virtual ~TMapAreaHost() = default;
    virtual void AskForCreatingMap() = 0;
    virtual void AskForCreatingFloor() = 0;
    // The marked area (slot "Oblast"): its floor and rectangle; Left is NoCoord-like (huge)
    // or negative when nothing is marked.
    virtual void Area(int& floor, TRect& rect) = 0;
};

class TExportHost : public TMapAreaHost {
  public:
    // Shows the parameters dialog modally with these values and takes back what it shows.
    virtual void RunParams(TExportParams& params) = 0;
    // The floors dialog: kFloorQueryAll, kFloorQueryCurrent, or anything else for "Zrušit".
    virtual int RunFloorQuery() = 0;
    // Progress of a picture: floor (0-based) and band of bands; false when the user cancelled.
    // Done() ends it.
    virtual bool Progress(int floor, int band, int bands) = 0;
    virtual void ProgressDone() = 0;
};

class TExportCommands {
  public:
    TExportCommands(TEditorState& editor, UserDialogs& dialogs, TExportHost& host,
                    const TConfig& config, const TFolders& folders);

    void SetCatalogue(const TTileCatalogue* catalogue) { m_catalogue = catalogue; }

    void HtmlAreaOnly();
    void HtmlVisibleOnly();
    void HtmlWholeMap();
    void ImageAreaOnly();
    void ImageVisibleOnly();
    void ImageWholeMap();
    // "Parametry...": the dialog alone.
    void ShowParams() { m_host.RunParams(Params); }

    // The dialog's values; they persist between exports within one run.
    TExportParams Params;

    // The save dialog of the picture commands (also the debug menu's picture writer test).
    TFileDialogSetup PictureFileDialog() const;

  private:
    bool MapReady(bool beepInExpertMode);
    bool AreaMarked(int& floor, TRect& rect);
    // The save dialog for pictures, split into base and extension; false when cancelled.
    bool AskPictureFile(std::string& base, std::string& extension);
    std::optional<std::string> AskHtmlFile();
    // -1 all floors, the current floor, or -2 cancelled (after the message).
    int AskFloors();
    void CollectParams();
    // Runs a picture export and reports it; raisedText is the message for a raised error.
    template <typename Run>
    void RunImages(const std::string& base, const std::string& extension, const char* raisedText,
                   Run run);
    template <typename Write>
    void RunHtml(const char* success, Write write);

    TEditorState& m_editor;
    UserDialogs& m_dialogs;
    TExportHost& m_host;
    const TConfig& m_config;
    const TFolders& m_folders;
    const TTileCatalogue* m_catalogue = nullptr;
};

// The texts of the commands (UTF-8).
extern const char* const kExportNoAreaHtml;
extern const char* const kExportNoAreaImage;
