#pragma once
// The map commands of the "Soubor" menu (new, open, save, save as, close, exit) and the start-up
// opening of the last map, as flows without widgets: questions go through UserDialogs, window
// work through TMapWindow.

#include <exception>
#include <optional>
#include <string>

#include "config.h"
#include "folders.h"
#include "map_file.h"
#include "map_model.h"
#include "recent_maps.h"
#include "user_dialogs.h"

// What the new-map dialog shows when it opens. Texts are cp1250.
struct TNewMapSetup {
    std::string Author;
    std::string Width;
    std::string Height;
    bool SizesEnabled = true;
};

// What the user typed into it. Texts are cp1250.
struct TNewMapInput {
    std::string Author;
    std::string Name;
    std::string Width;
    std::string Height;
};

struct TNewMapValidation {
    bool AuthorRed = false;
    bool NameRed = false;
    bool WidthRed = false;
    bool HeightRed = false;
    int Width = 0;
    int Height = 0;
    bool Ok() const { return !AuthorRed && !NameRed && !WidthRed && !HeightRed; }
};

constexpr int MinFloorSide = 10;
constexpr int MaxNewFloorSide = 80;

TNewMapValidation ValidateNewMap(const TNewMapInput& input);
// The error box text shown when any field is red (UTF-8).
std::string NewMapErrorText();
// The "Vytvořit" button: validates and, when something is wrong, shows the error box. The
// dialog marks the red fields and stays open unless the result is Ok().
TNewMapValidation ConfirmNewMap(const TNewMapInput& input, UserDialogs& dialogs);

// The window side of the map commands.
class TMapWindow {
  public:
    virtual ~TMapWindow() = default;
    virtual void HideMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
    // The wait windows; they must be painted before the call returns.
    virtual void ShowLoadingWindow() = 0;
    virtual void HideLoadingWindow() = 0;
    virtual void ShowSavingWindow() = 0;
    virtual void HideSavingWindow() = 0;
    virtual void SetDefaultLook() = 0;
    // floor -1: the empty grid.
    virtual void PrepareEditGrid(int floor) = 0;
    virtual void MapFloorListUpdate() = 0;
    virtual void HelpGroupUpdate() = 0;
    virtual void Repaint() = 0;
    // Shows the new-map dialog; the entered values after a valid "Vytvořit" (see ConfirmNewMap),
    // nullopt for "Zrušit".
    virtual std::optional<TNewMapInput> RunNewMapDialog(const TNewMapSetup& setup) = 0;
    // The window and export settings for "qalconfig.cfg"; ExpertMode, MapAuthor and MapFileName
    // are filled in from the editor state.
    virtual TSavedSettings CurrentSettings() = 0;
};

class TMapCommands {
  public:
    TMapCommands(TEditorState& state, UserDialogs& dialogs, const TFolders& folders,
                 TMapWindow& window);

    void NewMap();
    void OpenMap();
    // A map of "Nedávné mapy": as "Otevřít mapu" with this file chosen.
    void OpenRecentMap(const std::string& path);
    void SaveMap();
    void SaveAs();
    // The save routine behind SecretSaveItem; true when the map was written.
    bool SecretSave();
    // "Zavřít mapu"; true when no map is open afterwards.
    bool CloseMap();
    // Asked when the main window closes; true when the program is to quit ("qalconfig.cfg"
    // has then been written).
    bool ExitQuery();
    void AskForCreatingMap();
    void AskForCreatingFloor();
    // Start-up: opens LASTMAP when UlmarMode is off and the file exists. True when opened.
    bool OpenLastMap(const TConfig& config);
    // Writes "qalconfig.cfg"; a failure is shown as an error box. True when written.
    bool WriteConfig();

    TFileDialogSetup MapDialogSetup() const;
    // The windows after a map became the current one: the floor list, the grid of the current
    // floor, the help bar and a repaint.
    void AfterOpen();
    // Every map opened or saved goes first into this list; "qalconfig.cfg" keeps it.
    TRecentMaps& Recent() { return m_recent; }

  private:
    void ReadChosenMap(const std::string& path);
    void CloseNow();
    void AfterClose();
    void WarnIfIncomplete(const TLoadReport& report);

    TEditorState& m_state;
    UserDialogs& m_dialogs;
    TFolders m_folders;
    TMapWindow& m_window;
    TRecentMaps m_recent;
};

// The error box of a failed save (UTF-8): what ("Mapu", "Nastavení") could not be saved to
// which file, then the reason in Czech.
std::string SaveErrorText(const std::string& what, const std::string& path,
                          const std::exception& error);
// The error box of a map that could not be read: the file, then the reason in Czech.
std::string LoadErrorText(const std::string& path, const std::exception& error);

// The warning after a load that had to fill or leave out floors (UTF-8): what was made up and
// where the load log lies.
std::string IncompleteLoadText(const TLoadReport& report, const std::filesystem::path& logFile);

// The error after a file that could not be read as a map (UTF-8): one sentence naming the
// file and the load log.
std::string NotAMapText(const std::string& path, const std::filesystem::path& logFile);

// The editor-state switches of the configuration: EXPERT, ULMARMODE and ULMARGUARD.
void ApplyEditorSwitches(const TConfig& config, TEditorState& state);

// Message texts (UTF-8, Czech source texts): shown through UiTr("MapCommands", ...).
extern const char* const TextAskForCreatingMap;
extern const char* const TextAskForCreatingFloor;
extern const char* const TextSaveWithoutMap;
extern const char* const TextCloseModified;
extern const char* const TextCloseSaved;
extern const char* const TextNotSavedNotClosed;
extern const char* const TextExitModified;
extern const char* const TextExitSaved;
