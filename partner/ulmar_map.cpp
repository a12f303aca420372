#include "ulmar_map.h"

#include "file_io.h"
#include "text_helpers.h"
#include "ui_text.h"

namespace fs = std::filesystem;

const char* const TextUlmarWrongShape = UI_TR_NOOP(
    "Ulmar",
    "Je mi líto, vaše mapa nemá správné rozměry (1 patro, 30x30)\ra nemůže být tudíž uložena ve "
    "formátu pro Ulmar");
const char* const TextUlmarSaved = UI_TR_NOOP("Ulmar", "Mapa byla uložena.");

std::string UlmarMissingTilesWarning(int count) {
    return UiFormat(
        UiTr("Ulmar",
             "Pozor! Políček bez dlaždice pro Ulmar: %1.\rTato políčka se do souboru nezapíší, a "
             "proto se mapa nenačte zpět\rna svá místa: všechna další políčka by se posunula "
             "dopředu.\rOpravdu chcete mapu takto uložit?"),
        {std::to_string(count)});
}

namespace {

const std::string kSeparator = "*x*";

// The map every partner file is read into.
TMorvaneMap EmptyUlmarMap() {
    TMorvaneMap map;
    InitMap(map, "Ulmar", "Mapa z Ulmar");
    InsertFloor(map, "Ulmar 1.patro", UlmarSide, -1, UlmarSide);
    return map;
}

// The editor's state for a visibility of the file: only 1 is seen. Everything else, also a
// number that did not convert, is hidden: the multiplied value (297 for the default 99) is no
// state the editor can draw or export.
uint16_t StatusFromVisibility(int32_t visibility) {
    return visibility == 1 ? ssNormal : ssHidden;
}

}  // namespace

bool IsUlmarFileName(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t at = name.find(".dat");
    return at != std::string::npos && at + 4 == name.size();
}

int ParseUlmarMap(const std::string& text, TMorvaneMap& map) {
    TMorvaneMap read = EmptyUlmarMap();
    TSquares& squares = read.Floors[0].Squares;
    int count = 0;
    std::string item;
    // The item text only grows until it is emptied, so the separator search goes on from where
    // it stopped: a long run of items without "*x*" stays linear.
    std::size_t searchedTo = 0;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == '"') continue;
        if (c != ';') {
            item += c;
            continue;
        }
        const std::size_t from =
            searchedTo >= kSeparator.size() - 1 ? searchedTo - (kSeparator.size() - 1) : 0;
        const std::size_t at = item.find(kSeparator, from);
        if (at == std::string::npos) {
            // Kept: it becomes the front of the next item.
            searchedTo = item.size();
            continue;
        }
        const int32_t tile = ParseIntOr(std::string_view(item).substr(0, at), 9999);
        const int32_t visibility =
            ParseIntOr(std::string_view(item).substr(at + kSeparator.size()), 99);
        if (count < UlmarSquares) {
            TSquare& sq = squares[count % UlmarSide][count / UlmarSide];
            sq.Surface = static_cast<uint16_t>(static_cast<uint32_t>(tile) + UlmarTileBase);
            sq.Status = StatusFromVisibility(visibility);
            ++count;
        }
        item.clear();
        searchedTo = 0;
    }
    for (int i = count; i < UlmarSquares; ++i) squares[i % UlmarSide][i / UlmarSide] = TSquare{};
    map = std::move(read);
    return count;
}

int ReadUlmarMap(const fs::path& path, TMorvaneMap& map) {
    if (!IsUlmarFileName(path)) return UlmarNameRefused;
    return ParseUlmarMap(ReadWholeFile(path, MaxUlmarFileSize), map);
}

bool UlmarShapeOk(const TMorvaneMap& map, bool mapOpen) {
    return mapOpen && map.Floors.size() == 1 && map.Floors[0].Width() == UlmarSide &&
           map.Floors[0].Squares[0].size() == static_cast<std::size_t>(UlmarSide);
}

int SquaresWithoutPartnerTile(const TMorvaneMap& map) {
    int count = 0;
    for (const TFloor& floor : map.Floors)
        for (const TSquareFlight& column : floor.Squares)
            for (const TSquare& sq : column)
                if (sq.Surface < UlmarTileBase) ++count;
    return count;
}

std::string UlmarMapText(const TMorvaneMap& map) {
    const TSquares& squares = map.Floors.at(0).Squares;
    std::string text = "\"";
    for (int row = 0; row < UlmarSide; ++row) {
        for (int column = 0; column < UlmarSide; ++column) {
            const TSquare& sq = squares.at(column).at(row);
            if (sq.Surface < UlmarTileBase) continue;
            text += std::to_string(sq.Surface - UlmarTileBase);
            text += kSeparator;
            text += std::to_string(sq.Status / 3);
            text += ';';
        }
    }
    text += "\"\r\n";
    return text;
}

bool WriteUlmarMap(const TMorvaneMap& map, const fs::path& path) {
    if (!UlmarShapeOk(map, true)) return false;
    WriteFileAtomically(path, UlmarMapText(map));
    return true;
}
