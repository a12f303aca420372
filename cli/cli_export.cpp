/*
 * Turns a verb's command line into checked values and loads what an export draws from. The option
 * readers take their option out of args, fall back to a default when it is absent and throw
 * std::invalid_argument on a bad value. LoadInput then fills one TExportInput with map,
 * configuration and tile catalogue, while TextApplication supplies the Qt application object.
 */
#include "cli_export.h"

#include <QGuiApplication>
#include <algorithm>
#include <iostream>

#include "cli_maps.h"
#include "file_io.h"
#include "folders.h"
#include "font_substitutions.h"
#include "text_helpers.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

int IntOption(std::vector<std::string>& args, const std::string& name, int lo, int hi, int def) {
    std::string text;
    if (!TakeOption(args, name, text)) return def;
    const auto n = ParseInt(text);
    if (!n || *n < lo || *n > hi)
        throw std::invalid_argument(name + " takes " + std::to_string(lo) + ".." +
                                    std::to_string(hi));
    return *n;
}

// Returns 0 when the option is absent, so the caller can't tell that from an explicit 000000.
uint32_t ColorOption(std::vector<std::string>& args) {
    std::string text;
    if (!TakeOption(args, "--grid-color", text)) return 0;
    bool ok = text.size() == 6;
    uint32_t rgb = 0;
    for (char c : text) {
        const int d = (c >= '0' && c <= '9')   ? c - '0'
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                               : -1;
        ok = ok && d >= 0;
        // Each digit shifts the earlier ones up by four bits: FF8000 ends as 0xFF8000. A bad digit
        // counts as 0 here and is rejected after the loop.
        rgb = rgb * 16 + static_cast<uint32_t>(std::max(d, 0));
    }
    if (!ok) throw std::invalid_argument("--grid-color takes RRGGBB");
    return rgb;
}

bool RectOption(std::vector<std::string>& args, TRect& out) {
    std::string rect;
    if (!TakeOption(args, "--rect", rect)) return false;
    int v[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth number runs to the end of the text, so a further comma lands inside it.
        const std::size_t comma = i < 3 ? rect.find(',', start) : rect.size();
        if (comma == std::string::npos) throw std::invalid_argument("--rect takes L,T,R,B");
        const auto n = ParseInt(rect.substr(start, comma - start));
        if (!n) throw std::invalid_argument("--rect takes L,T,R,B");
        v[i] = *n;
        start = comma + 1;
    }
    if (start != rect.size() + 1) throw std::invalid_argument("--rect takes L,T,R,B");
    // The corners in either order.
    out = {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
    return true;
}

// The map comes first: if it fails, the result is false and the other members of in stay
// untouched.
bool LoadInput(const TCliContext& context, const std::string& mapPath, TExportInput& in) {
    if (!LoadCliMap(context, mapPath, in.Map)) return false;
    LoadStartupConfig(in.Config, context.ProgramFolder, {});
    const TFolders program(context.ProgramFolder);
    std::error_code ec;
    // With ec, a folder that can't be created does not throw, and loading goes on.
    fs::create_directories(program.PencilDrawingFolder, ec);
    LoadTileSets(in.Catalogue,
                 {program.ProgramFolder, program.TilesFolder, program.PencilDrawingFolder});
    return true;
}

std::unique_ptr<QGuiApplication> TextApplication() {
    // Qt picks its platform plugin during construction, so this must come before it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // stderr carries the verb's own failure line only, not Qt's remarks about the session.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "qalcli: " << text.toStdString() << "\n";
    });
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both must
    // outlive this function.
    static int argc = 1;
    static char name[] = "qalcli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    SubstituteFonts();  // as in the editor
    return app;
}
