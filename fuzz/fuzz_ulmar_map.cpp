// libFuzzer target for the partner map reader: any input must read into one 30 x 30 floor of
// drawable squares, and what the writer makes of that floor must read back as exactly the
// squares it kept, in their order.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "ulmar_map.h"

namespace {
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

std::vector<TSquare> RowMajor(const TMorvaneMap& map) {
    std::vector<TSquare> squares;
    for (int i = 0; i < UlmarSquares; ++i)
        squares.push_back(map.Floors[0].Squares[i % UlmarSide][i / UlmarSide]);
    return squares;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path input = FuzzTempPath("ulmar", ".dat");
    const std::string text(reinterpret_cast<const char*>(data), size);
    WriteFuzzFile(input, text.data(), text.size());
    TMorvaneMap first;
    const int count = ReadUlmarMap(input, first);
    Check(count >= 0 && count <= UlmarSquares);
    Check(first.Floors.size() == 1 && first.Floors[0].Name == "Ulmar 1.patro");
    Check(first.Floors[0].Width() == UlmarSide && first.Floors[0].Height() == UlmarSide);
    for (const TSquareFlight& column : first.Floors[0].Squares)
        Check(static_cast<int>(column.size()) == UlmarSide);
    const std::vector<TSquare> squares = RowMajor(first);
    for (int i = 0; i < UlmarSquares; ++i) {
        Check(squares[i].Status == ssHidden || squares[i].Status == ssNormal);
        if (i >= count) Check(squares[i] == TSquare{});
    }

    TMorvaneMap parsed;
    Check(ParseUlmarMap(text, parsed) == count && parsed == first);

    std::vector<TSquare> kept;
    for (const TSquare& sq : squares)
        if (sq.Surface >= UlmarTileBase) kept.push_back(sq);
    Check(SquaresWithoutPartnerTile(first) == UlmarSquares - static_cast<int>(kept.size()));
    TMorvaneMap second;
    Check(ParseUlmarMap(UlmarMapText(first), second) == static_cast<int>(kept.size()));
    const std::vector<TSquare> back = RowMajor(second);
    for (std::size_t i = 0; i < kept.size(); ++i) Check(back[i] == kept[i]);
    return 0;
}
