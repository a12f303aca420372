/*
 * Shared steps of the command line verbs: reading a map or thread, checking a floor index, parsing
 * options, gathering an export's input and starting Qt. The loaders build on one another:
 * OpenCliMap and LoadCliExportInput both go through LoadCliMap, and OpenCliMap then asks
 * CheckCliFloor. A failed load or write prints its line on stderr here, so the caller only has to
 * return an exit code, while a malformed option throws std::invalid_argument.
 */
#include "cli_maps.h"

#include <QFont>
#include <iostream>

#include "file_io.h"
#include "folders.h"
#include "map_file.h"
#include "text_helpers.h"
#include "tile_sets.h"

bool LoadCliMap(const TCliContext& context, const std::string& path, TMorvaneMap& map) {
    if (LoadMapFile(path, map, context.ProgramFolder) == 0) return true;
    std::cerr << "qalcli: cannot load the map file \"" << path << "\"\n";
    return false;
}

bool CheckCliFloor(const TMorvaneMap& map, int floor) {
    if (floor >= 0 && floor < int(map.Floors.size())) return true;
    std::cerr << "qalcli: the map has no floor " << floor << "\n";
    return false;
}

bool OpenCliMap(const TCliContext& context, const std::string& path, int floor,
                TEditorState& editor) {
    // The map comes first because the floor index is checked against its floors. When the floor is
    // missing, editor already holds the loaded map, but MapOpen, HasFloors and CurrentFloor are
    // left as they were.
    if (!LoadCliMap(context, path, editor.CurrentMap) || !CheckCliFloor(editor.CurrentMap, floor))
        return false;
    editor.MapOpen = editor.HasFloors = true;
    editor.CurrentFloor = floor;
    return true;
}

bool ReadCliThread(const std::string& path, TThreadDef& thread) {
    if (ReadThreadFile(path, thread)) return true;
    std::cerr << "qalcli: cannot open the thread file \"" << path << "\"\n";
    return false;
}

int WriteCliFile(const std::function<void()>& write) {
    try {
        write();
    } catch (const TFileError& e) {
        // Only a TFileError becomes exit code 2; another exception from write goes on to the
        // caller.
        std::cerr << "qalcli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

int CliIntOption(std::vector<std::string>& args, const std::string& name, int lo, int hi,
                 int def) {
    std::string text;
    if (!TakeOption(args, name, text)) return def;
    const auto n = ParseInt(text);
    // The bounds hold for a given value only. An absent option returned def above unchecked, so
    // def may lie outside lo..hi to mark absence.
    if (!n || *n < lo || *n > hi)
        throw std::invalid_argument(name + " takes " + std::to_string(lo) + ".." +
                                    std::to_string(hi));
    return *n;
}

std::optional<TRect> CliRectOption(std::vector<std::string>& args) {
    std::string rect;
    if (!TakeOption(args, "--rect", rect)) return std::nullopt;
    int v[4];
    std::size_t start = 0;
    // The first three numbers end at a comma, the fourth at the end of the text. "1,2,30,40" is
    // cut at 1, 3, 6 and 9, with start going 0, 2, 4, 7. A fifth number stays in the last piece,
    // as "4,5", for ParseInt to judge.
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? rect.find(',', start) : rect.size();
        if (comma == std::string::npos) throw std::invalid_argument("--rect takes L,T,R,B");
        const auto n = ParseInt(rect.substr(start, comma - start));
        if (!n) throw std::invalid_argument("--rect takes L,T,R,B");
        v[i] = *n;
        start = comma + 1;
    }
    if (start != rect.size() + 1) throw std::invalid_argument("--rect takes L,T,R,B");
    return TRect{v[0], v[1], v[2], v[3]};
}

bool LoadCliExportInput(const TCliContext& context, const std::string& mapPath,
                        TCliExportInput& in) {
    if (!LoadCliMap(context, mapPath, in.Map)) return false;
    LoadStartupConfig(in.Config, context.ProgramFolder, {});
    const TFolders program(context.ProgramFolder);
    // With ec a file system error does not throw, and since ec is not read, a folder that cannot
    // be made does not stop the export.
    std::error_code ec;
    std::filesystem::create_directories(program.PencilDrawingFolder, ec);
    LoadTileSets(in.Catalogue,
                 {program.ProgramFolder, program.TilesFolder, program.PencilDrawingFolder});
    return true;
}

std::unique_ptr<QGuiApplication> CliTextApplication() {
    // Must be set before the application is constructed, as Qt picks its platform plugin there. A
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // stderr carries the verb's own failure line only, not Qt's remarks about the session.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "qalcli: " << text.toStdString() << "\n";
    });
    // QGuiApplication keeps referring to argc and argv as long as it lives, and it outlives this
    // call, so they are static.
    static int argc = 1;
    static char name[] = "qalcli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // The font names of the original platform; Debian's fonts stand in, as in the editor.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    return app;
}
