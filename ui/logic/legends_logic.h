#pragma once
// Legends without widgets: the flags code shown in the legends overview, the overview's click
// handling, the legend editor's colour swatches and the legend tool of the edit grid (the
// export form of a legend is in legend_script.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config.h"
#include "legend_script.h"
#include "map_model.h"
#include "user_dialogs.h"
#include "window_state.h"

// "IB_@( 0/B:Z)": one character per style flag (or a space), then size and colour class.
std::string LegendFlagsCode(uint8_t flags);

// Colour of a legend-editor swatch from a COL* configuration value: six hexadecimal digits in
// web order, as a 0x00BBGGRR value; nullopt when the key is absent or the value not a number.
std::optional<uint32_t> LegendSwatchColor(const TConfig& config, int colorClass);
std::optional<uint32_t> LegendSwatchColorFromText(const std::string& value);
// Preview sizes of the legend editor in points, by size code.
int LegendPreviewPointSize(int sizeCode);

// Makes a legend from the editor's text (cp1250) and flags; nullopt for an empty text.
std::optional<TLegend> LegendFromEditor(const std::string& text, uint8_t flags);

// Index a new legend gets when appended, or -1 when the table is full (indices are 16-bit).
int NextLegendIndex(const TMorvaneMap& map);
// Appends a legend (restoring the placeholder 0 if a broken map lacks it); returns its index,
// -1 when the table is full.
int AppendLegend(TMorvaneMap& map, const TLegend& legend);

// ---- The legends overview ----

// Runs the legend editor modally. loadFirst: a legend the editor is loaded with before it is
// shown (editing); nullptr keeps the content of its last use (new legends). Returns the legend
// made from it when closed with OK (its Text may be empty), nullopt for Cancel.
class TLegendEditorRunner {
  public:
    virtual ~TLegendEditorRunner() = default;
    virtual std::optional<TLegend> RunLegendEditor(const TLegend* loadFirst) = 0;
};

// Table cells (UTF-8): without a real legend the single header row
// {"?", "Mapa neobsahuje žádné legendy"}; otherwise the header {"?", "Text legendy", "Příznaky"}
// and one row per legend 1..n: number, text, flags code.
std::vector<std::vector<std::string>> LegendTableCells(const TMorvaneMap& map);
bool MapHasRealLegends(const TMorvaneMap& map);

enum class TOverviewMode { Manager, Pick };
enum class TOverviewOutcome { Stay, Refill, CloseOk };

// Mouse release over the overview's table at grid cell (col, row), -1 outside the cells; the
// header row is row 0 and the number column column 0. In pick mode a chosen legend is written
// to pickedLegend and the dialog closes with OK.
TOverviewOutcome LegendsOverviewRelease(TEditorState& state, UserDialogs& dialogs,
                                        TLegendEditorRunner& editor, const TConfig& config,
                                        TOverviewMode mode, int col, int row, bool leftButton,
                                        int32_t& pickedLegend);
// "Nová": a legend from the editor's current content is appended. True when one was added.
bool LegendsOverviewNew(TEditorState& state, UserDialogs& dialogs, TLegendEditorRunner& editor);

// Menu "Správce legend...": false when the manager must not open (no map, or a partner-site
// map refused or not confirmed).
bool LegendsManagerMayOpen(const TEditorState& state, UserDialogs& dialogs);

// Czech source text (marked for translation): show it through UiTr("Legends", ...).
extern const char* const EmptyLegendRowError;

// ---- The legend tool of the edit grid ----

// What the legend tool asks of the windows.
class TLegendToolHost {
  public:
    virtual ~TLegendToolHost() = default;
    // The legend editor with its kept content; as TLegendEditorRunner with nullptr.
    virtual std::optional<TLegend> RunLegendEditor() = 0;
    // The legends overview in pick mode with currentLegend highlighted; the chosen legend, or 0
    // when the user left without choosing one.
    virtual int32_t PickLegend(int32_t currentLegend) = 0;
};

enum class TLegendToolAction { None, PlacedRepeat, Removed, Created, Picked, TableFull };

// Release of the left (leftButton) or right button over square (col, row) of the current floor
// with the legend tool; ctrl: CTRL held at the release. Each placement or removal is its own
// undo step and marks the map modified; RepeatLegend and PickedLegend are updated. TableFull:
// a new legend could not get an index (the caller beeps). The caller ends the gesture and
// updates the help bar.
TLegendToolAction LegendToolRelease(TEditorState& state, TWindowState& window,
                                    TLegendToolHost& host, int col, int row, bool leftButton,
                                    bool ctrl);
