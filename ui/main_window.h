#pragma once
// The main window TQALmain: the tool panel with its tabs, tile palette, status group and floor
// list, the edit grid, the help bar, the menus and the toolbar "Rychlý panel". It owns the
// editor-window state and runs the map commands through TMapCommands.
//
// Other commands hook in through the public part below: add their item with AddMenuItem (and a
// toolbar button with FastRunBar()->insertAction), change the map in the handler, then call
// AfterMapCommand() (or only RepaintAll() and UpdateTitle() when the floors and their shape
// stayed as they were).

#include <QKeySequence>
#include <QMainWindow>
#include <array>
#include <memory>

#include "config.h"
#include "folders.h"
#include "grid_commands.h"
#include "map_commands.h"
#include "map_model.h"
#include "tool_choice.h"
#include "user_dialogs.h"
#include "window_state.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QRadioButton;
class QToolBar;
class QToolButton;
class QWidget;
class TEditGrid;
class TFloorList;
class TQALloading;
class TQALnewmap;
class TQALsaving;
class TileTable;
class SchemeCombo;
struct TGridPictures;
struct TPrefabTools;
class TTileCatalogue;

// The main menus, in menu bar order.
enum class TMainMenu { File, Edit, Settings, View, Export, Help, Debug };

// Tool tabs, in their order on the tab control.
enum : int { TabSurface = 0, TabLegend = 1, TabArea = 2, TabThread = 3, TabNone = -1 };

class TQALmain : public QMainWindow, public TMapWindow {
    Q_OBJECT
  public:
    TQALmain(TEditorState& editor, UserDialogs& dialogs, const TFolders& folders,
             const TConfig& config, QWidget* parent = nullptr);
    ~TQALmain() override;

    // The tile catalogue and the pictures the grid and the palette draw with; they must outlive
    // the window. Without them the palette is empty and every square shows the cross.
    void SetTiles(const TTileCatalogue* catalogue, const TGridPictures* pictures);
    // The windows made by the start-up sequence; missing ones are made on first use.
    void SetNewMapDialog(TQALnewmap* dialog);
    void SetWaitWindows(TQALloading* loading, TQALsaving* saving);

    // Activation: the first one fills the tile-set filter, maximises the window and applies the
    // configuration (with LASTMAP); every one ends with PrepareEditGrid and HelpGroupUpdate.
    // Runs on every WindowActivate event; public so start-up and tests can run it directly.
    void Activate();

    // ---- operations of the window ----
    void SetDefaultLook() override;
    void PrepareEditGrid(int floor) override;
    void PrepareEditGrid(int floorIndex, int size);
    void MapFloorListUpdate() override;
    void MakePanelWide(int columns);
    void HelpGroupUpdate() override;
    // After a map command: the title (a save drops the " *") and a full repaint.
    void Repaint() override;
    void RepaintAll();
    // The title for the current floor as PrepareEditGrid sets it (also after each grid edit).
    void UpdateTitle();
    // After a command that may have changed floors or their shape: floor list, grid layout,
    // help bar and a full repaint.
    void AfterMapCommand();

    // ---- commands (one per menu item) ----
    void NewMapClick() { m_commands->NewMap(); }
    void OpenMapClick() { m_commands->OpenMap(); }
    void SaveMapClick() { m_commands->SaveMap(); }
    void SaveAsClick() { m_commands->SaveAs(); }
    void SecretSaveClick() { m_commands->SecretSave(); }
    void CloseMapClick() { m_commands->CloseMap(); }
    void ExitClick();
    void UndoClick();
    // Tool tabs 0..3 as a click on the tab does (a refused tool brings the previous tab back).
    void ChooseToolTab(int tab);
    // Square size 10, 20, 30 or 40; false when refused (thread tool).
    bool SetSquareSize(int size);
    void SetShowGrid(bool shown);
    void SetPencilDrawing(bool on);
    void SetExpertMode(bool on);
    void SetFastPanel(bool on);
    void SetLegendsAsHints(bool on);
    void PanelWidthClick(int columns);
    // Status radio group item 0, 1, 2 ("Skryté", "Tužka", "Normální").
    void SetStatusItem(int item);
    // A release on the floor list: row -1 when not over an item.
    void FloorListReleased(Qt::MouseButton button, int row);
    // The palette's tile choice (0: none).
    void TileChosen(int tile);
    // "Zvol tento povrch/stav": the status radio from the square, and when its surface is in a
    // tile set, the surface tool with that set's filter and the tile chosen in the palette.
    void PickSurface(const TPickedSurface& picked);
    void AskForCreatingMap() { m_commands->AskForCreatingMap(); }
    void AskForCreatingFloor() { m_commands->AskForCreatingFloor(); }
    // The marked area (slot "Oblast"): its floor and rectangle.
    void MarkedArea(int& floor, TRect& rect) const;

    // ---- TMapWindow ----
    void HideMainWindow() override;
    void ShowMainWindow() override;
    void ShowLoadingWindow() override;
    void HideLoadingWindow() override;
    void ShowSavingWindow() override;
    void HideSavingWindow() override;
    std::optional<TNewMapInput> RunNewMapDialog(const TNewMapSetup& setup) override;
    TSavedSettings CurrentSettings() override;

    // ---- for the other commands and for tests ----
    TEditorState& Editor() { return m_editor; }
    TWindowState& Window() { return m_window; }
    UserDialogs& Dialogs() { return m_dialogs; }
    TMapCommands& Commands() { return *m_commands; }
    const TFolders& Folders() const { return m_folders; }
    const TConfig& Config() const { return m_config; }
    const TTileCatalogue* Catalogue() const { return m_catalogue; }
    QMenu* Menu(TMainMenu menu) const;
    // A new menu item: object name, caption, hint and shortcut, placed before the item named
    // before (appended when null or not found). Its shortcut works wherever the focus is in the
    // window; a menu that gets its first item shows up in the bar.
    QAction* AddMenuItem(TMainMenu menu, const char* objectName, const QString& caption,
                         const QString& hint = {}, const QKeySequence& key = {},
                         const char* before = nullptr);
    // Shows the menus that have items (the Debug menu only in debug mode).
    void UpdateMenuBar();
    // A toolbar button for a menu item, placed before the toolbar action named before (the
    // grid-size button by default); items without an icon get the one of their role.
    void AddFastRunButton(QAction* action, const char* before = "FastRunSizesAction");
    QToolBar* FastRunBar() const { return m_fastRunBar; }
    TEditGrid* Grid() const { return m_grid; }
    TileTable* Palette() const { return m_palette; }
    SchemeCombo* Schemes() const { return m_schemes; }
    TFloorList* FloorList() const { return m_floorList; }
    QLabel* HelpLabel() const { return m_helpLabel; }
    QGroupBox* ToolGroup() const { return m_toolGroup; }
    QGroupBox* SurfaceGroup() const { return m_surfaceGroup; }
    QGroupBox* AreaGroup() const { return m_areaGroup; }
    QGroupBox* ThreadGroup() const { return m_threadGroup; }
    QToolButton* ToolTabButton(int tab) const { return m_tabs[tab]; }
    // The selected tool tab, TabNone when none is.
    int SelectedTab() const;
    QAction* Action(const char* objectName) const;

    // The prefab tools whose placement the help bar describes (stretchable or not); null: none.
    void SetPrefabTools(const TPrefabTools* tools) { m_prefabTools = tools; }
    // A widget that takes the edit grid's place while it is shown (the thread editor).
    void AddToGridArea(QWidget* widget);

  signals:
    // Notifications for the features attached to the window; any number may listen.
    void toolTabChosen(int tab);      // a tool tab was granted and its tool set up
    void floorChanged();              // a floor-list click changed the floor
    void defaultLookSet();            // SetDefaultLook: hide what the tools showed
    void panelWidening(int columns);  // MakePanelWide(columns), before the groups
    // The saved settings: read from the configuration at the first activation, and written
    // back into what CurrentSettings() returns (the export and print parameters live there).
    void settingsRead(const TSavedSettings& settings);
    void settingsWriting(TSavedSettings& settings);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    QWidget* BuildToolPanel();
    void BuildMenus();
    void BuildToolBar();
    void ApplyConfiguration();
    void SelectTab(int tab);
    void ShowGroups(QGroupBox* shown);
    void RefuseTool(TToolRefusal refusal);
    void SurfaceToolClick();
    void LegendToolClick();
    void AreaToolClick();
    void ThreadToolClick();
    void RefillPalette();
    void CheckSizeAction(int size);
    void CheckPanelWidthAction(int columns);

    TEditorState& m_editor;
    UserDialogs& m_dialogs;
    TFolders m_folders;
    const TConfig& m_config;
    TWindowState m_window;
    TUserSwitches m_switches;
    TSavedSettings m_settings;  // export parameters are kept as read until their dialog exists
    std::unique_ptr<TMapCommands> m_commands;
    const TTileCatalogue* m_catalogue = nullptr;
    const TGridPictures* m_pictures = nullptr;
    const TPrefabTools* m_prefabTools = nullptr;
    bool m_activated = false;
    bool m_shiftCombination = false;  // another key went down while Shift was held

    TQALnewmap* m_newMap = nullptr;
    TQALloading* m_loading = nullptr;
    TQALsaving* m_saving = nullptr;

    QToolBar* m_fastRunBar = nullptr;
    QGroupBox* m_toolGroup = nullptr;
    std::array<QToolButton*, 4> m_tabs{};
    QGroupBox* m_surfaceGroup = nullptr;
    QGroupBox* m_areaGroup = nullptr;
    QGroupBox* m_threadGroup = nullptr;
    QHBoxLayout* m_gridArea = nullptr;
    SchemeCombo* m_schemes = nullptr;
    TileTable* m_palette = nullptr;
    QButtonGroup* m_statusRadio = nullptr;
    TFloorList* m_floorList = nullptr;
    TEditGrid* m_grid = nullptr;
    QGroupBox* m_helpGroup = nullptr;
    QLabel* m_helpLabel = nullptr;

    std::array<QMenu*, 7> m_menus{};
    QMenu* m_sizeMenu = nullptr;
    std::array<QAction*, 4> m_sizeActions{};        // 10, 20, 30, 40
    std::array<QAction*, 4> m_panelWidthActions{};  // 3, 5, 7, 10
    QActionGroup* m_panelWidthGroup = nullptr;
};
