// qalcli vtt: one floor (or a rectangle of it) as a Universal VTT file for virtual tabletops,
// the walls and doors from the thread files given.

#include <iostream>

#include "cli.h"
#include "cli_export.h"
#include "cli_maps.h"
#include "export_scope.h"
#include "vtt_export.h"

namespace {

const char* const kUsage =
    "vtt MAP OUT.dd2vtt --floor N [--rect L,T,R,B] [--ppg 50..300] [--filter 0..3] "
    "[--walls FILE.atf]... [--doors FILE.atf]...";

// Exit codes of the verb: bad arguments (a rectangle outside the floor included) and an output
// that cannot be written.
constexpr int kBadArguments = 1;
constexpr int kNotWritten = 2;

// Repeated options come back in the order TakeOption yields them; an option that is not given
// leaves the list empty.
std::vector<std::string> TakeAll(std::vector<std::string>& args, const std::string& name) {
    std::vector<std::string> values;
    std::string value;
    while (TakeOption(args, name, value)) values.push_back(value);
    return values;
}

// Options are taken out of the arguments first, so that exactly MAP and OUT must remain when the
// count is checked. The list is a reference, so context.Args shrinks too.
int VerbVtt(TCliContext& context) {
    std::vector<std::string>& args = context.Args;
    TVttParams params;
    int floor = -1;
    TRect rectValue{};
    bool hasRect = false;
    std::vector<std::string> walls, doors;
    try {
        // The default -1 lies outside 0..65535, so a negative floor later can only mean that the
        // option was missing.
        floor = IntOption(args, "--floor", 0, 65535, -1);
        hasRect = RectOption(args, rectValue);
        params.PixelsPerGrid = IntOption(args, "--ppg", kVttMinPixels, kVttMaxPixels, 100);
        params.Filter = static_cast<StatusFilter>(IntOption(args, "--filter", 0, 3, sfKnown));
        walls = TakeAll(args, "--walls");
        doors = TakeAll(args, "--doors");
        if (floor < 0) throw std::invalid_argument("--floor is needed");
        if (args.size() != 2) throw std::invalid_argument("MAP and OUT are needed");
    } catch (const std::invalid_argument& e) {
        std::cerr << "qalcli: " << e.what() << "\nusage: qalcli [--home DIR] " << kUsage << "\n";
        return kBadArguments;
    }
    // Each option's files go to their own list in params, in the given order. The first unreadable
    // file ends the verb before the map is loaded.
    for (const auto& [files, threads] : {std::pair{&walls, &params.Walls}, {&doors, &params.Doors}})
        for (const std::string& file : *files) {
            TThreadDef thread;
            if (!ReadCliThread(file, thread)) return kBadArguments;
            threads->push_back(thread);
        }

    const auto app = TextApplication();
    TExportInput in;
    // The floor check must come before the indexing below; it runs only once the map has loaded.
    if (!LoadInput(context, args[0], in) || !CheckCliFloor(in.Map, floor))
        return kBadArguments;
    const TFloor& f = in.Map.Floors[static_cast<std::size_t>(floor)];
    const TRect area = hasRect ? rectValue : WholeFloorRect(f);
    // Right and Bottom belong to the area, so 5,5,5,5 is one square. Two opposite corners inside
    // the floor put the whole rectangle inside.
    if (area.Left > area.Right || area.Top > area.Bottom || !f.Contains(area.Left, area.Top) ||
        !f.Contains(area.Right, area.Bottom)) {
        std::cerr << "qalcli: the rectangle " << area.Left << "," << area.Top << "," << area.Right
                  << "," << area.Bottom << " is not inside floor " << floor << " (" << f.Width()
                  << " x " << f.Height() << ")\n";
        return kBadArguments;
    }
    std::string error;
    // Any result but kPictureWritten counts as failure, with a general message when error stays
    // empty.
    if (WriteVttFile(in.Map, in.Catalogue, in.Config, floor, area, params, args[1], {}, &error) !=
        kPictureWritten) {
        std::cerr << "qalcli: " << (error.empty() ? "the file was not written" : error) << "\n";
        return kNotWritten;
    }
    return 0;
}

const TVerbRegistrar vttRegistrar("vtt", kUsage, VerbVtt);

}  // namespace
