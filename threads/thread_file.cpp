/*
 * Converts between thread files, threads indexed by mask and the editor's grid of cells. Reading
 * skips lines it cannot use and reports only files it cannot read; writing lets its errors reach
 * the caller. Both grid conversions look up the mask of a cell in one shared layout, which holds
 * each mask once, so no tile is lost between grid and file.
 */
#include "thread_file.h"

#include "file_io.h"
#include "map_model.h"
#include "text_helpers.h"

namespace {

TEditorLayout BuildEditorLayout() {
    TEditorLayout layout{};
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) layout[r][c] = uint8_t(16 * r + c);
    static constexpr uint8_t block[4][4] = {
        {0, 8, 26, 18}, {2, 10, 90, 82}, {66, 74, 80, 64}, {72, 88, 24, 16}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) layout[r][c] = block[r][c];
    // The masks the block displaced move to the places the basic masks left, in order.
    static constexpr uint8_t displaced[12] = {1, 3, 17, 19, 32, 33, 34, 35, 48, 49, 50, 51};
    // Masks 0, 2, 16 and 18 are absent because their own cells lie inside the block. Both lists
    // must stay equally long, or a mask goes missing or appears twice.
    static constexpr uint8_t freed[12] = {8, 10, 24, 26, 64, 66, 72, 74, 80, 82, 88, 90};
    // A mask's home cell is its quotient and remainder by 16: freed 24 is row 1, column 8, which
    // receives 17.
    for (int i = 0; i < 12; ++i) layout[freed[i] / 16][freed[i] % 16] = displaced[i];
    return layout;
}

}  // namespace

const TEditorLayout& EditorLayout() {
    static const TEditorLayout layout = BuildEditorLayout();
    return layout;
}

TThreadDef ParseThreadText(const std::string& text) {
    TThreadDef thread;
    bool started = false;
    bool named = false;
    for (const std::string& raw : SplitLines(text)) {
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        if (!started) {
            // The first line that is neither blank nor a comment decides: without the magic the
            // whole text is dropped.
            if (!StartsWith(line, "MORVANETHREAD")) break;
            started = true;
            continue;
        }
        if (!named) {
            // The keyword has 10 characters and one separator follows, whatever it is, so the name
            // starts at index 11.
            if (!StartsWith(line, "THREADNAME")) continue;
            // An empty name still counts: a thread saved without a name keeps its tiles.
            thread.Name =
                CutTo(line.size() > 11 ? line.substr(11) : std::string(), MaxThreadNameLength);
            named = true;
            continue;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::optional<int32_t> tile = ParseInt(Trimmed(line.substr(space + 1)));
        // 0 would mean "no tile" and 65535 is the most a uint16_t holds, so the cast below cannot
        // wrap.
        if (!tile || *tile < 1 || *tile > 65535) continue;
        // A key without any direction text means mask 0, so "Zed 5" sets the tile of mask 0. A
        // repeated mask overwrites the earlier tile.
        thread.MaskTiles[KeyTextMask(Trimmed(line.substr(0, space)))] = uint16_t(*tile);
    }
    thread.BasicOnly = ComputeBasicOnly(thread);
    return thread;
}

bool ReadThreadFile(const std::filesystem::path& path, TThreadDef& thread) {
    try {
        thread = ParseThreadText(ReadWholeFile(path, MaxTextFileBytes));
        return true;
    } catch (const std::exception&) {
        thread = TThreadDef{};
        return false;
    }
}

TKnownThreads LoadKnownThreads(const std::filesystem::path& threadsFolder) {
    TKnownThreads threads;
    for (const std::filesystem::path& path : ListFilesSorted(threadsFolder, ".atf")) {
        if (path.filename().string().starts_with('.')) continue;
        TThreadDef thread;
        if (ReadThreadFile(path, thread)) threads.push_back(std::move(thread));
    }
    return threads;
}

TEditorTiles EditorTilesOf(const TThreadDef& thread) {
    TEditorTiles tiles{};
    const TEditorLayout& layout = EditorLayout();
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) tiles[r][c] = thread.MaskTiles[layout[r][c]];
    return tiles;
}

std::string ThreadFileText(const std::string& name, const TEditorTiles& tiles) {
    std::string text =
        "# Lines beginning with # are comments.\r\n"
        "# Toto je soubor s definic\xED vl\xE1kna pro Morvane Map Editor.\r\n"
        "MORVANETHREAD\r\n";
    // A line break in the name would end the statement early and start a line of its own.
    text += "THREADNAME " + LineBreaksToSpaces(name) + "\r\n";
    const TEditorLayout& layout = EditorLayout();
    // Lines follow the cells, not the mask numbers: row 0 starts with masks 0, 8, 26, 18, 4.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            if (tiles[r][c] != 0)
                text += MaskKeyText(layout[r][c]) + " " + std::to_string(tiles[r][c]) + "\r\n";
    text += "# End of thread definition.\r\n";
    return text;
}

void WriteThreadFile(const std::filesystem::path& path, const std::string& name,
                     const TEditorTiles& tiles) {
    WriteFileAtomically(path, ThreadFileText(name, tiles));
}
