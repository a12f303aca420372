// qalcli dump MAP: the map as one JSON object.
// qalcli resave IN OUT: loads a map file and saves it again.

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli.h"
#include "cli_maps.h"
#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"

namespace {
// The JSON is written as it is made: a DOM of a large map (10 000 floors are a 71-byte file)
// would take gigabytes.
void PutString(std::ostream& out, const std::string& cp1250) {
    // A JSON value is built for this one string only; its dump adds the quotes and escapes. The
    // conversion comes first because dump throws on invalid UTF-8.
    out << nlohmann::json(Cp1250ToUtf8(cp1250)).dump();
}

void PutFloor(std::ostream& out, const TFloor& floor) {
    out << "{\"Name\":";
    PutString(out, floor.Name);
    out << ",\"OffsetX\":" << floor.OffsetX << ",\"OffsetY\":" << floor.OffsetY << ",\"Squares\":[";
    // Squares are written column by column, so a reader finds column c, row r at Squares[c][r]. A
    // floor without columns gives an empty array.
    for (std::size_t c = 0; c < floor.Squares.size(); ++c) {
        out << (c ? ",[" : "[");
        const TSquareFlight& column = floor.Squares[c];
        for (std::size_t r = 0; r < column.size(); ++r) {
            const TSquare& sq = column[r];
            // A square is an array without keys, so readers depend on this order of seven numbers.
            out << (r ? ",[" : "[") << sq.Surface << ',' << sq.Status << ',' << sq.LegendIndex
                << ',' << sq.Reserved1 << ',' << sq.Reserved2 << ',' << sq.Reserved3 << ','
                << sq.Reserved4 << ']';
        }
        out << ']';
    }
    out << "]}";
}

void PutMap(std::ostream& out, const TMorvaneMap& map) {
    out << "{\"MapName\":";
    PutString(out, map.MapName);
    out << ",\"MapAuthor\":";
    PutString(out, map.MapAuthor);
    out << ",\"DefaultFloorWidth\":" << map.DefaultFloorWidth
        << ",\"DefaultFloorHeight\":" << map.DefaultFloorHeight << ",\"Floors\":[";
    for (std::size_t i = 0; i < map.Floors.size(); ++i) {
        if (i) out << ',';
        PutFloor(out, map.Floors[i]);
    }
    out << "],\"Legends\":[";
    for (std::size_t i = 0; i < map.Legends.size(); ++i) {
        out << (i ? ",{\"Text\":" : "{\"Text\":");
        PutString(out, map.Legends[i].Text);
        // Without the cast a byte-sized value would be streamed as a character, not as a number.
        out << ",\"Flags\":" << int(map.Legends[i].Flags) << '}';
    }
    out << "]}";
}

int VerbDump(TCliContext& context) {
    if (context.Args.size() != 1) return ExitUsage;
    TMorvaneMap map;
    if (!LoadCliMap(context, context.Args[0], map)) return 1;
    PutMap(std::cout, map);
    // The flush comes before the test because a full disk or a closed pipe may show only when
    // buffered output is really written. That failure returns 2, a failed load 1.
    std::cout << "\n" << std::flush;
    if (!std::cout) {
        std::cerr << "qalcli: the JSON could not be written\n";
        return 2;
    }
    return 0;
}

int VerbResave(TCliContext& context) {
    if (context.Args.size() != 2) return ExitUsage;
    TMorvaneMap map;
    if (!LoadCliMap(context, context.Args[0], map)) return 1;
    // Reached only after a successful load, so an unreadable IN returns 1 before OUT is touched; a
    // TFileError while saving gives 2.
    return WriteCliFile([&] { SaveMapFile(map, context.Args[1]); });
}

const TVerbRegistrar dumpRegistrar("dump", "dump MAP", VerbDump);
const TVerbRegistrar resaveRegistrar("resave", "resave IN OUT", VerbResave);
}  // namespace
