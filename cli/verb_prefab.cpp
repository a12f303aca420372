// qalcli prefab FILE: a prefab file as JSON.
// qalcli prefab-write IN.json OUT.apf: a prefab given as that JSON written as a prefab file.
// qalcli place MAP OUT --prefab FILE --floor N --rect L,T,R,B [--status 0..3]: a placement as
//   the area tool's release makes it, printing the rectangle's placement kind first.
// qalcli copy MAP OUT.apf --floor N --rect L,T,R,B [--hotspot X,Y] [--name T] [--author T]:
//   a rectangle of a floor written as a prefab file.

#include <algorithm>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli.h"
#include "cli_maps.h"
#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"
#include "prefab_file.h"
#include "text_helpers.h"

namespace {
using TJson = nlohmann::ordered_json;

TJson PrefabJson(const TPrefab& p) {
    return {{"PrefabName", Cp1250ToUtf8(p.PrefabName)},
            {"PrefabAuthor", Cp1250ToUtf8(p.PrefabAuthor)},
            {"HotspotX", p.HotspotX},
            {"HotspotY", p.HotspotY},
            {"PrefabTiles", p.PrefabTiles}};
}

// A JSON whole number that fits in 32 bits.
std::optional<int32_t> Int32(const TJson& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= uint64_t(INT32_MAX) ? std::optional<int32_t>(v.get<int32_t>())
                                                        : std::nullopt;
    if (!v.is_number_integer()) return std::nullopt;
    const int64_t n = v.get<int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX ? std::optional<int32_t>(int32_t(n)) : std::nullopt;
}

// The prefab of a JSON text in the shape PrefabJson makes: a full rectangle of tile numbers
// (0..65535) and -1. False for anything else.
bool PrefabFromJson(const std::string& text, TPrefab& p) {
    const TJson json = TJson::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    const auto string = [&](const char* key, std::string& out) {
        if (!json.contains(key) || !json[key].is_string()) return false;
        out = CutTo(Utf8ToCp1250(json[key].get<std::string>()), MaxNameLength);
        return true;
    };
    const auto integer = [&](const char* key, int32_t& out) {
        const std::optional<int32_t> v = json.contains(key) ? Int32(json[key]) : std::nullopt;
        if (v) out = *v;
        return v.has_value();
    };
    // The author may be left out (empty), the hotspot too (none).
    const auto optional = [&](const char* key, auto read) {
        return !json.contains(key) || read(key);
    };
    if (!string("PrefabName", p.PrefabName) ||
        !optional("PrefabAuthor", [&](const char* k) { return string(k, p.PrefabAuthor); }) ||
        !optional("HotspotX", [&](const char* k) { return integer(k, p.HotspotX); }) ||
        !optional("HotspotY", [&](const char* k) { return integer(k, p.HotspotY); }) ||
        !json.contains("PrefabTiles") || !json["PrefabTiles"].is_array())
        return false;
    for (const TJson& column : json["PrefabTiles"]) {
        if (!column.is_array()) return false;
        std::vector<int32_t> values;
        for (const TJson& v : column) {
            const std::optional<int32_t> value = Int32(v);
            if (!value || *value < -1 || *value > 65535) return false;
            values.push_back(*value);
        }
        p.PrefabTiles.push_back(std::move(values));
    }
    for (const auto& column : p.PrefabTiles)
        if (column.size() != p.PrefabTiles[0].size()) return false;
    return true;
}

// "A,B" or "A,B,C,D" as whole numbers; throws std::invalid_argument (usage) otherwise.
std::vector<int> Numbers(const std::string& text, std::size_t count) {
    std::vector<int> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const std::optional<int32_t> v = ParseInt(part);
        if (!v) throw std::invalid_argument(text);
        values.push_back(*v);
    }
    if (values.size() != count) throw std::invalid_argument(text);
    return values;
}

// The floor and rectangle options shared by place and copy.
void TakeFloorAndRect(std::vector<std::string>& args, int& floor, TRect& rect) {
    std::string floorText, rectText;
    if (!TakeOption(args, "--floor", floorText) || !TakeOption(args, "--rect", rectText))
        throw std::invalid_argument("--floor and --rect are needed");
    floor = Numbers(floorText, 1)[0];
    // Any two opposite corners, in either order, as a drag of the area tool gives them.
    const std::vector<int> r = Numbers(rectText, 4);
    rect = {std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]), std::max(r[1], r[3])};
}

// The floor exists and the rectangle lies inside it.
bool CheckFloorAndRect(const TMorvaneMap& map, int floor, const TRect& rect) {
    if (!CheckCliFloor(map, floor)) return false;
    const TFloor& f = map.Floors[floor];
    if (!f.Contains(rect.Left, rect.Top) || !f.Contains(rect.Right, rect.Bottom)) {
        std::cerr << "qalcli: the rectangle does not lie inside floor " << floor << "\n";
        return false;
    }
    return true;
}

int VerbPrefab(TCliContext& context) {
    if (context.Args.size() != 1) return ExitUsage;
    TPrefab prefab;
    if (!ReadPrefabFile(prefab, context.Args[0])) {
        std::cerr << "qalcli: \"" << context.Args[0] << "\" is not a valid prefab file\n";
        return 1;
    }
    std::cout << PrefabJson(prefab).dump() << "\n";
    return 0;
}

int VerbPrefabWrite(TCliContext& context) {
    if (context.Args.size() != 2) return ExitUsage;
    std::string text;
    try {
        text = ReadWholeFile(context.Args[0]);
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    TPrefab prefab;
    if (!PrefabFromJson(text, prefab)) {
        std::cerr << "qalcli: \"" << context.Args[0] << "\" is not a prefab in JSON\n";
        return 1;
    }
    return WriteCliFile([&] { WritePrefabFile(prefab, context.Args[1]); });
}

int VerbPlace(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    std::string prefabFile, statusText;
    if (!TakeOption(args, "--prefab", prefabFile)) return ExitUsage;
    int status = StatusUnchanged;
    if (TakeOption(args, "--status", statusText)) {
        status = Numbers(statusText, 1)[0];
        if (status < 0 || status > 3) return ExitUsage;
    }
    int floor = 0;
    TRect rect;
    TakeFloorAndRect(args, floor, rect);
    if (args.size() != 2) return ExitUsage;
    TEditorState editor;
    if (!LoadCliMap(context, args[0], editor.CurrentMap)) return 1;
    if (!CheckFloorAndRect(editor.CurrentMap, floor, rect)) return 1;
    TPrefab prefab;
    if (!ReadPrefabFile(prefab, prefabFile)) {
        std::cerr << "qalcli: \"" << prefabFile << "\" is not a valid prefab file\n";
        return 1;
    }
    // As the area tool sees the drag: one square, or a static prefab, is a static placement.
    const int tw = rect.Right - rect.Left + 1;
    const int th = rect.Bottom - rect.Top + 1;
    const uint8_t kind = (tw == 1 && th == 1) || !CanPlaceDynamically(prefab)
                             ? pkStatic
                             : ClassifyPlacement(tw, th, prefab.Width(), prefab.Height());
    std::cout << TJson{{"PlaceKind", PlaceKindName(kind)}}.dump() << "\n" << std::flush;
    if (!PlacePrefab(editor, floor, prefab, status, rect)) {
        std::cerr << "qalcli: the prefab cannot be placed over this rectangle\n";
        return 3;
    }
    return WriteCliFile([&] { SaveMapFile(editor.CurrentMap, args[1]); });
}

int VerbCopy(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    std::string hotspotText, name, author;
    const bool hotspotGiven = TakeOption(args, "--hotspot", hotspotText);
    const bool named = TakeOption(args, "--name", name);
    TakeOption(args, "--author", author);
    int floor = 0;
    TRect rect;
    TakeFloorAndRect(args, floor, rect);
    // Without a hotspot the area's top-left square, as "Kopíruj" takes it.
    TPoint hotspot{rect.Left, rect.Top};
    if (hotspotGiven) {
        const std::vector<int> h = Numbers(hotspotText, 2);
        hotspot = {h[0], h[1]};
    }
    if (args.size() != 2) return ExitUsage;
    TMorvaneMap map;
    if (!LoadCliMap(context, args[0], map)) return 1;
    if (!CheckFloorAndRect(map, floor, rect)) return 1;
    if (!PointInRect(hotspot, rect)) {
        std::cerr << "qalcli: the hotspot does not lie inside the rectangle\n";
        return 1;
    }
    TPrefab prefab;
    ExtractPrefab(map.Floors[floor], rect, hotspot.X, hotspot.Y, prefab);
    // A prefab file needs a name; without one the name the extraction offers.
    if (!named)
        name = "Prefabrikát " + std::to_string(prefab.Width()) + " x " +
               std::to_string(prefab.Height());
    prefab.PrefabName = CutTo(Utf8ToCp1250(name), MaxNameLength);
    prefab.PrefabAuthor = CutTo(Utf8ToCp1250(author), MaxNameLength);
    return WriteCliFile([&] { WritePrefabFile(prefab, args[1]); });
}

const TVerbRegistrar prefabRegistrar("prefab", "prefab FILE", VerbPrefab);
const TVerbRegistrar prefabWriteRegistrar("prefab-write", "prefab-write IN.json OUT.apf",
                                          VerbPrefabWrite);
const TVerbRegistrar placeRegistrar(
    "place", "place MAP OUT --prefab FILE --floor N --rect L,T,R,B [--status 0..3]", VerbPlace);
const TVerbRegistrar copyRegistrar(
    "copy", "copy MAP OUT.apf --floor N --rect L,T,R,B [--hotspot X,Y] [--name T] [--author T]",
    VerbCopy);
}  // namespace
