// qal, the map editor: the start-up sequence under the splash window, the main loop, and
// "qalconfig.cfg" written when the main window closes.

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_setup.h"
#include "area_tools.h"
#include "cell_painter.h"
#include "complex_help.h"
#include "config.h"
#include "debug_menu.h"
#include "export_menu.h"
#include "fatal_error.h"
#include "floor_manager.h"
#include "folders.h"
#include "font_substitutions.h"
#include "grid_controller.h"
#include "heap_policy.h"
#include "help_central.h"
#include "help_menu.h"
#include "language.h"
#include "language_menu.h"
#include "legend_editor.h"
#include "legends_overview.h"
#include "logo_screen.h"
#include "main_window.h"
#include "manager_menu.h"
#include "map_model.h"
#include "new_map_dialog.h"
#include "power_changer.h"
#include "print_menu.h"
#include "qal_gfx.h"
#include "qt_dialogs.h"
#include "recent_maps_menu.h"
#include "recovery.h"
#include "recovery_timer.h"
#include "redo_command.h"
#include "splash_screen.h"
#include "test_script.h"
#include "thread_tools.h"
#include "tile_catalogue.h"
#include "tile_masks.h"
#include "tile_sets.h"
#include "ulmar_menu.h"
#include "wait_windows.h"
#include "zoom_status_bar.h"

namespace {

// What lives for the whole run besides the windows.
struct TProgram {
    TEditorState Editor;
    TConfig Config;
    TFolders Folders;
    TTileCatalogue Catalogue;
    TGridPictures Pictures;
};

int RunEditor(QApplication& app, int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("QAL"));
    SetHintDelays(app);
    SubstituteFonts();

    std::vector<std::string> arguments;
    std::optional<std::string> homeOption;
    for (int i = 1; i < argc; ++i) {
        std::string argument = QString::fromLocal8Bit(argv[i]).toStdString();
        if (argument == "--home" && i + 1 < argc) {
            homeOption = QString::fromLocal8Bit(argv[++i]).toStdString();
            continue;
        }
        arguments.push_back(std::move(argument));
    }
    // "--lang cs|en" is no part of the map name the other arguments make.
    const TLanguageOption languageOption = TakeLanguageOption(arguments);
    if (!languageOption.Error.empty()) {
        std::fprintf(stderr, "qal: %s\n", languageOption.Error.c_str());
        return 2;
    }

    TProgram program;
    TQtDialogs dialogs;
    std::unique_ptr<TQALmain> mainWindow;
    std::unique_ptr<TQALgfx> tileWindow;
    std::unique_ptr<TLegendDialogsHost> legendHost;
    TLanguage language = TLanguage::Czech;
    {
        // The splash window is freed when this block ends, also when a step throws.
        program.Folders = TFolders(ProgramFolderOfProcess(homeOption));
        LoadStartupConfig(program.Config, program.Folders.ProgramFolder, arguments);
        const TUserSwitches switches = ReadUserSwitches(program.Config);
        language = languageOption.Language.value_or(
            LanguageFromCode(switches.Language).value_or(TLanguage::Czech));
        InstallLanguage(app, language);
        auto splash =
            std::make_unique<TQALsplash>(SplashLookFor(switches.MorvaneMode, switches.UlmarMode));
        splash->SetProgressMax(15);
        splash->show();
        splash->PaintNow();

        // The windows one after another, the bar advancing after each.
        mainWindow =
            std::make_unique<TQALmain>(program.Editor, dialogs, program.Folders, program.Config);
        dialogs.SetParent(mainWindow.get());
        // First: its submenu closes "Soubor" and its button the toolbar, the others go before.
        new TUlmarMenu(*mainWindow);
        splash->Advance();
        // The bulk changer lists the tiles of the catalogue, which is filled further down.
        auto* powerChanger = new TQALpowerChanger(program.Catalogue, mainWindow.get());
        powerChanger->SetWindowToHide(mainWindow.get());
        splash->Advance();
        new TAboutItem(*mainWindow, *new TQALlogoScreen(mainWindow.get()));
        splash->Advance();
        auto* floorManager = new TQALFloorMng(mainWindow.get());
        splash->Advance();
        mainWindow->SetNewMapDialog(new TQALnewmap(dialogs, mainWindow.get()));
        splash->Advance();
        auto* legendEditor = new TQALlegendEditor(program.Config, mainWindow.get());
        splash->Advance();
        auto* legends = new TQALlegends(*legendEditor, program.Config, mainWindow.get());
        splash->Advance();
        legendHost =
            std::make_unique<TLegendDialogsHost>(*legendEditor, *legends, program.Editor, dialogs);
        auto* grid = new TGridController(*mainWindow->Grid(), program.Editor, mainWindow->Window(),
                                         dialogs, mainWindow.get());
        grid->SetBulkChooser(powerChanger);
        grid->SetLegendHost(legendHost.get());
        grid->SetCatalogue(&program.Catalogue);
        new TManagerMenu(*mainWindow, dialogs, *floorManager, *legends, *grid);
        new TAreaTools(*mainWindow, *grid);
        new TRedoCommand(*mainWindow);
        new TRecentMapsMenu(*mainWindow);
        new TZoomStatusBar(*mainWindow);
        new TLanguageMenu(*mainWindow, program.Folders.ProgramFolder / UserConfigFileName,
                          language);
        auto* loading = new TQALloading(mainWindow.get());
        splash->Advance();
        auto* saving = new TQALsaving(mainWindow.get());
        mainWindow->SetWaitWindows(loading, saving);
        splash->Advance();
        auto* helpCentral = new TQALhelpCentral(HelpFolderFor(program.Folders.HelpFolder, language),
                                                mainWindow.get());
        new TContextHelpItem(*mainWindow, *helpCentral);
        splash->Advance();
        // The picture help draws its pictures from the tiles loaded further down.
        new TPictureHelp(*mainWindow, *grid,
                         *new TQALcomplexHelp(&program.Pictures, mainWindow.get()));
        splash->Advance();
        splash->ShowWaitingText(true);
        auto* exportMenu = new TExportMenu(*mainWindow, dialogs);
        auto* printMenu = new TPrintMenu(*mainWindow, dialogs);
        splash->Advance();  // export parameters

        // The tile window: the catalogue with its scaled and pencil pictures.
        LoadTileSets(program.Catalogue, {program.Folders.ProgramFolder, program.Folders.TilesFolder,
                                         program.Folders.PencilDrawingFolder});
        program.Pictures = {&program.Catalogue, PrepareMasks(), MakeTopLeftImage()};
        tileWindow = std::make_unique<TQALgfx>(&program.Catalogue, mainWindow.get());
        auto* debugMenu = new TDebugMenu(*mainWindow, *tileWindow);
        mainWindow->SetTiles(&program.Catalogue, &program.Pictures);
        exportMenu->SetCatalogue(&program.Catalogue);
        printMenu->SetCatalogue(&program.Catalogue);
        auto* threadTools = new TThreadTools(*mainWindow, *grid, &program.Catalogue,
                                             &program.Pictures, switches.OctaThreads);
        debugMenu->SetThreadTool(&threadTools->Tool());
        debugMenu->SetExport(&exportMenu->Commands());
        splash->ShowWaitingText(false);
        splash->Advance();
        splash->Advance();  // export floor query
    }

    // The first activation applies the configuration and opens the last map; then the copies of
    // maps a killed run left are offered. A clean exit leaves none of this run's.
    TRecovery recovery(program.Folders.ProgramFolder, QCoreApplication::applicationPid());
    new TRecoveryTimer(*mainWindow, recovery);
    mainWindow->show();
    mainWindow->Activate();
    StartTestScriptFromEnvironment(*mainWindow);
    OfferRecovery(recovery, program.Editor, dialogs, *mainWindow);
    const int result = app.exec();
    recovery.RemoveOwn();
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    KeepFreedMemory();
    TQALApplication app(argc, argv);
    // What escapes the start-up or the loop is shown before the program ends.
    try {
        return RunEditor(app, argc, argv);
    } catch (const std::exception& e) {
        ShowFatalError(e.what());
    } catch (...) {
        ShowFatalError("unknown exception");
    }
    return 1;
}
