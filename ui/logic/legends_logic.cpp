/*
 * Turns the legend table of a map into texts, colours and table cells, and carries out mouse
 * releases in the legend overview and with the legend tool. Dialogs, the legend editor and the
 * picker are reached through interfaces passed in, and the outcome is returned for the caller to
 * act on. Entry 0 of the table is a filler, since index 0 on a square means "no legend"; real
 * legends start at 1, and the overview's rows use the same numbers. New legends go through
 * AppendLegend, which keeps this rule, and their texts are cut to MaxLegendLength first.
 */
#include "legends_logic.h"

#include "cp1250.h"
#include "grid_commands.h"
#include "text_helpers.h"
#include "ui_text.h"
#include "ulmar_guard.h"

namespace {

// Indexed by the clicked column, 0 to 2. The texts are only marked here and are translated by UiTr
// when shown, with the same "Legends" context.
const char* const kColumnHelp[] = {
    UI_TR_NOOP(
        "Legends",
        "Obecná nápověda (klikněte na názvy dalších sloupců pro víc)\rToto je přehled všech legend "
        "ve vaší mapě. Na každém řádku \rje uveden text legendy a dále její příznaky (nastavení "
        "vzhledu).\rTlačítko \"Nová\" slouží k vytvoření nové legendy,               \rkliknutí na "
        "legendu umožňuje její editaci.                     "),
    UI_TR_NOOP(
        "Legends",
        "Tento sloupec obsahuje texty (nápisy) legend.              \rKliknutím levým tlačítkem na "
        "text legendy ji vyberete.     \rV závislosti na způsobu, jakým jste toto okno zobrazili,  "
        " "
        "\rse buď zobrazí editor legend (pro úpravu vybrané legendy), \rnebo bude vybraná legenda "
        "vložena do mapy.                 "),
    UI_TR_NOOP(
        "Legends",
        "Toto jsou příznaky legendy. Kód má dvě části:              \rČást před závorkou, která "
        "může obsahovat znaky I, B, _ a @,\ra část v závorce, která má podobu (V./B.) "
        "(Velikost/Barva) \rI = kurzíva    B = tučné   _ = podtržené   @ = ruční písmo \rVelikost "
        "se pohybuje v rozmezí -1 až +2, 0 je typická.     \rBarva může být Z (Základní), P "
        "(Přátelská), V (Varovná),   \rN (Nebezpečí)."),
};

const char* const kTableFull =
    UI_TR_NOOP("Legends", "Mapa už obsahuje největší možný počet legend, další nelze přidat.");

// Indexed by colour class 0 to 3, in the same order as the colour letters in LegendFlagsCode.
const char* const kColorKeys[] = {"COLBASIC", "COLFRIENDLY", "COLWARNING", "COLDANGER"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The pointer leads into map.Legends and is valid only until the table grows or is replaced. Index
// 0 is accepted, so callers that want real legends must rule it out.
const TLegend* LegendOrNull(const TMorvaneMap& map, int index) {
    if (index < 0 || index >= static_cast<int>(map.Legends.size())) return nullptr;
    return &map.Legends[index];
}

}  // namespace

const char* const EmptyLegendRowError = UI_TR_NOOP(
    "Legends",
    "Klikli jste na prázdný řádek. Tyto řádky vznikají tehdy, když ručně pozměníte soubor s "
    "mapou a odstraníte nebo změníte číslo nějaké legendy. Prázdnou legendu nelze použít ani "
    "vybrat. Je mi líto.");

// An unset flag leaves a space, so the code is 12 characters long for any flags and the column
// lines up. Italic and bold with size and colour 0 give "IB  ( 0/B:Z)".
std::string LegendFlagsCode(uint8_t flags) {
    // Ordered by the stored size code, not by size: code 2 is +2 and code 3 is +1.
    // LegendPreviewPointSize uses the same order.
    static const char* const sizes[] = {" 0/", "-1/", "+2/", "+1/"};
    static const char* const colors[] = {"B:Z", "B:P", "B:V", "B:N"};
    std::string code;
    code += (flags & lfItalic) ? 'I' : ' ';
    code += (flags & lfBold) ? 'B' : ' ';
    code += (flags & lfUnderline) ? '_' : ' ';
    code += (flags & lfHandwritten) ? '@' : ' ';
    code += '(';
    code += sizes[LegendSize(flags)];
    code += colors[LegendColor(flags)];
    code += ')';
    return code;
}

// Accepts bare hex digits only; a leading "#" or a space gives nullopt. "FF8000" is read as
// 0xFF8000 and returned as 0x0080FF.
std::optional<uint32_t> LegendSwatchColorFromText(const std::string& value) {
    // Eight hex digits just fill 32 bits, so the sum below cannot overflow.
    if (value.empty() || value.size() > 8) return std::nullopt;
    uint32_t number = 0;
    for (char c : value) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        number = number * 16 + static_cast<uint32_t>(d);
    }
    // Web order RRGGBB read as a number has red in the high byte; the colour value wants it low.
    return static_cast<uint32_t>(ColorToHtml(static_cast<int32_t>(number))) & 0xFFFFFF;
}

// The class is checked before it is used as an index. A missing key and an unreadable value both
// give nullopt.
std::optional<uint32_t> LegendSwatchColor(const TConfig& config, int colorClass) {
    if (colorClass < 0 || colorClass > 3 || !config.ConfigHas(kColorKeys[colorClass]))
        return std::nullopt;
    return LegendSwatchColorFromText(config.ConfigValue(kColorKeys[colorClass]));
}

// The mask keeps the index within the table for any int.
int LegendPreviewPointSize(int sizeCode) {
    static const int sizes[] = {10, 8, 14, 12};
    return sizes[sizeCode & 3];
}

std::optional<TLegend> LegendFromEditor(const std::string& text, uint8_t flags) {
    if (text.empty()) return std::nullopt;
    return TLegend{CutTo(text, MaxLegendLength), flags};
}

// An empty table gives 1, because AppendLegend fills entry 0 first. Squares store the index in 16
// bits, so 65535 is the last one possible; a table of 65536 entries gives -1.
int NextLegendIndex(const TMorvaneMap& map) {
    const int next = map.Legends.empty() ? 1 : static_cast<int>(map.Legends.size());
    return next <= 65535 ? next : -1;
}

// The index is worked out before anything is added, so a full table is left unchanged. For an
// empty table the index is 1 and two entries are added: the filler and the legend.
int AppendLegend(TMorvaneMap& map, const TLegend& legend) {
    const int index = NextLegendIndex(map);
    if (index < 0) return -1;
    if (map.Legends.empty()) map.Legends.push_back({"X", 0});
    map.Legends.push_back(legend);
    return index;
}

bool MapHasRealLegends(const TMorvaneMap& map) {
    return map.Legends.size() > 1;
}

// The heading takes row 0, so row i shows legend i, and LegendsOverviewRelease relies on that.
// Legends with an empty text keep their row; skipping them would shift all later numbers.
std::vector<std::vector<std::string>> LegendTableCells(const TMorvaneMap& map) {
    std::vector<std::vector<std::string>> cells;
    if (!MapHasRealLegends(map)) {
        cells.push_back({"?", UiTr("TQALlegends", "Mapa neobsahuje žádné legendy")});
        return cells;
    }
    cells.push_back({"?", UiTr("Legends", "Text legendy"), UiTr("Legends", "Příznaky")});
    for (std::size_t i = 1; i < map.Legends.size(); ++i) {
        const TLegend& l = map.Legends[i];
        cells.push_back({std::to_string(i), Cp1250ToUtf8(l.Text), LegendFlagsCode(l.Flags)});
    }
    return cells;
}

// Writes pickedLegend only when it returns CloseOk. Refill asks for the table to be filled again,
// and is returned after an edit even if the editor was cancelled.
TOverviewOutcome LegendsOverviewRelease(TEditorState& state, UserDialogs& dialogs,
                                        TLegendEditorRunner& editor, const TConfig& config,
                                        TOverviewMode mode, int col, int row, bool leftButton,
                                        int32_t& pickedLegend) {
    TMorvaneMap& map = state.CurrentMap;
    if (row < 0) {
        dialogs.Beep();
        return TOverviewOutcome::Stay;
    }
    if (!leftButton) {
        const TLegend* legend = LegendOrNull(map, row);
        if (!legend) {
            dialogs.Beep();
            return TOverviewOutcome::Stay;
        }
        dialogs.Info(Cp1250ToUtf8(LegendScriptArgs(*legend, config)));
        return TOverviewOutcome::Stay;
    }
    if (row < 1) {
        if (col >= 0 && col <= 2)
            dialogs.Message(TDlgKind::Information, UiTr("Legends", kColumnHelp[col]),
                            TDlgButtons::Ok);
        return TOverviewOutcome::Stay;
    }
    const TLegend* legend = LegendOrNull(map, row);
    if (!legend) return TOverviewOutcome::Stay;
    // Picking works from any column, while editing below needs column 1 or higher.
    if (mode == TOverviewMode::Pick) {
        if (legend->Text.empty()) {
            dialogs.Error(UiTr("Legends", EmptyLegendRowError));
            return TOverviewOutcome::Refill;
        }
        pickedLegend = row;
        return TOverviewOutcome::CloseOk;
    }
    if (col < 1) return TOverviewOutcome::Stay;
    if (legend->Text.empty()) {
        dialogs.Error(UiTr("Legends", EmptyLegendRowError));
        return TOverviewOutcome::Refill;
    }
    // A local copy, so the pointer given to the editor stays valid even if the table changes while
    // the editor runs.
    const TLegend current = *legend;
    const std::optional<TLegend> edited = editor.RunLegendEditor(&current);
    if (edited) {
        if (edited->Text.empty()) {
            dialogs.Info(UiTr("Legends", "Legenda nemůže být \"prázdná\"."));
        } else {
            map.Legends[row] = TLegend{CutTo(edited->Text, MaxLegendLength), edited->Flags};
            state.MapModified = true;
        }
    }
    return TOverviewOutcome::Refill;
}

bool LegendsOverviewNew(TEditorState& state, UserDialogs& dialogs, TLegendEditorRunner& editor) {
    const std::optional<TLegend> made = editor.RunLegendEditor(nullptr);
    if (!made) return false;
    if (made->Text.empty()) {
        dialogs.Info(UiTr("Legends", "Nelze přidat \"Prázdnou\" legendu."));
        return false;
    }
    // MapModified is set only after the legend is in the table, so a full table does not mark the
    // map as changed.
    if (AppendLegend(state.CurrentMap, {CutTo(made->Text, MaxLegendLength), made->Flags}) < 0) {
        dialogs.Error(UiTr("Legends", kTableFull));
        return false;
    }
    state.MapModified = true;
    return true;
}

bool LegendsManagerMayOpen(const TEditorState& state, UserDialogs& dialogs) {
    if (!state.MapOpen) return false;
    return UlmarManagerMayOpen(
        state, dialogs, UiTr("Legends", "Legendy nejsou přístupné pro mapy pro Ulmar"),
        UiTr("Legends",
             "Pozor! Mapy pro Ulmar nemohou obsahovat legendy.\rSkutečně chcete spustit Správce "
             "legend??"));
}

// The checks run in a fixed order: a position outside the floor does nothing, then CTRL with a
// remembered legend repeats it with either button, then the left button removes or creates, and
// the right one picks.
TLegendToolAction LegendToolRelease(TEditorState& state, TWindowState& window,
                                    TLegendToolHost& host, int col, int row, bool leftButton,
                                    bool ctrl) {
    TFloor* floor = state.Floor();
    if (!floor || !floor->Contains(col, row)) return TLegendToolAction::None;
    const int f = state.CurrentFloor;
    auto place = [&](int legend) { SetLegendInRect(state, f, col, col, row, row, legend); };

    // A remembered legend from another map (the table is shorter now) is forgotten.
    if (window.RepeatLegend >= state.CurrentMap.Legends.size()) window.RepeatLegend = 0;
    if (window.RepeatLegend != 0 && ctrl) {
        place(window.RepeatLegend);
        return TLegendToolAction::PlacedRepeat;
    }
    if (leftButton) {
        // Copied before place(0) clears the square. Removing legend 3 this way also remembers it,
        // so a CTRL click elsewhere puts it back.
        const uint16_t current = floor->Squares[col][row].LegendIndex;
        if (current != 0) {
            // Only a legend that exists is offered again; a broken index is just removed.
            window.RepeatLegend = current < state.CurrentMap.Legends.size() ? current : 0;
            place(0);
            return TLegendToolAction::Removed;
        }
        const std::optional<TLegend> made = host.RunLegendEditor();
        if (!made || made->Text.empty()) return TLegendToolAction::None;
        const int index =
            AppendLegend(state.CurrentMap, {CutTo(made->Text, MaxLegendLength), made->Flags});
        if (index < 0) return TLegendToolAction::TableFull;
        place(index);
        // The cast loses nothing, as NextLegendIndex never returns more than 65535.
        window.RepeatLegend = static_cast<uint16_t>(index);
        return TLegendToolAction::Created;
    }
    window.PickedLegend = 0;
    window.PickedLegend = host.PickLegend(floor->Squares[col][row].LegendIndex);
    const int picked = window.PickedLegend;
    // Zero or less counts as nothing picked. An index past the table is refused too, and both the
    // square and the remembered legend stay as they were.
    if (picked <= 0 || picked >= static_cast<int>(state.CurrentMap.Legends.size()))
        return TLegendToolAction::None;
    window.RepeatLegend = static_cast<uint16_t>(picked);
    place(picked);
    return TLegendToolAction::Picked;
}
