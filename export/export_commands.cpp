/*
 * Carries an export from the menu choice to the closing message. Each command checks that there is
 * a map and, where it needs one, a marked area, then asks for the target file, in some cases the
 * floors, and last the parameters. A cancelled file or floors dialog returns before anything is
 * written. The answers gather in Params, which the dialog edits in place, and RunHtml or RunImages
 * turns them into a page or a job. These two call the writer they are given as a lambda and turn
 * its result or exception into one message.
 */
#include "export_commands.h"

#include <new>
#include <stdexcept>

#include "file_io.h"
#include "floor_picture.h"
#include "html_export.h"
#include "ui_text.h"

// Shown through UiTr("ExportCommands", ...), as every text of this file.
const char* const kExportNoAreaHtml = UI_TR_NOOP(
    "ExportCommands",
    "Tato funkce je použitelná pouze tehdy, když pomocí nástroje pro Oblasti\roznačíte část mapy "
    "(místnost, mýtinu, řeku...) jako oblast.\rMomentálně žádnou oblast označenou nemáte.");
const char* const kExportNoAreaImage = UI_TR_NOOP(
    "ExportCommands",
    "Tato funkce vyžaduje, abyste nejprve pomocí nástroje \"Oblasti\"\rvyznačili určitou oblast.");

namespace {
const char* const kHtmlDone = UI_TR_NOOP("ExportCommands", "Export úspěšně proveden.");
const char* const kDone = UI_TR_NOOP("ExportCommands", "Export byl úspěšně proveden.");
const char* const kFailed = UI_TR_NOOP("ExportCommands", "Během exportu došlo k chybě!");
const char* const kNoMemory =
    UI_TR_NOOP("ExportCommands", "Na export není dost paměti. Předchozí soubor zůstal beze změny.");
const char* const kImageFailed =
    UI_TR_NOOP("ExportCommands", "Export selhal (V případě GIFu: Příliš mnoho barev!)!");
const char* const kImageRaisedArea = UI_TR_NOOP(
    "ExportCommands",
    "Během exportu došlo k chybě, zkuste zvolit vhodnější název souboru (bez diakritiky atd.)");
const char* const kCancelled = UI_TR_NOOP("ExportCommands", "Export zrušen.");
}  // namespace

TExportCommands::TExportCommands(TEditorState& editor, UserDialogs& dialogs, TExportHost& host,
                                 const TConfig& config, const TFolders& folders)
    : m_editor(editor), m_dialogs(dialogs), m_host(host), m_config(config), m_folders(folders) {}

// Needs an open map with at least one floor. Otherwise the result is false even if the user then
// creates a map or a floor through the host, so the command has to be started again.
bool TExportCommands::MapReady(bool beepInExpertMode) {
    if (m_editor.MapOpen && m_editor.HasFloors && !m_editor.CurrentMap.Floors.empty()) return true;
    // The beep replaces the question only for a caller that asks for it, which is ImageAreaOnly.
    if (beepInExpertMode && m_editor.ExpertMode)
        m_dialogs.Beep();
    else if (!m_editor.MapOpen)
        m_host.AskForCreatingMap();
    else
        m_host.AskForCreatingFloor();
    return false;
}

// The host signals a missing area through Left alone, so Left is what gets compared with the
// floor's width. The arguments may be overwritten even when the result is false; use them only
// after true.
bool TExportCommands::AreaMarked(int& floor, TRect& rect) {
    m_host.Area(floor, rect);
    const TFloor* current = m_editor.Floor();
    return current && rect.Left >= 0 && rect.Left < current->Width() && floor >= 0 &&
           floor < static_cast<int>(m_editor.CurrentMap.Floors.size());
}

std::optional<std::string> TExportCommands::AskHtmlFile() {
    TFileDialogSetup setup;
    setup.Title = UiTr("ExportCommands", "Uložit do souboru?");
    setup.Filter = UiTr("ExportCommands", "HTML page|*.htm; *.html");
    setup.DefaultExtension = "htm";
    setup.StartFolder = m_folders.ExportFolder.string();
    setup.AskOverwrite = true;
    return m_dialogs.SaveFile(setup);
}

// No default extension is set here: a name that comes back without one gets ".bmp" in
// SplitPictureFileName.
TFileDialogSetup TExportCommands::PictureFileDialog() const {
    TFileDialogSetup setup;
    setup.Title = UiTr("ExportCommands", "Uložit do kterého souboru?");
    setup.Filter = "BMP|*.bmp|JPEG|*.jpg;*.jpeg|GIF|*.gif";
    setup.StartFolder = m_folders.ExportFolder.string();
    setup.AskOverwrite = true;
    return setup;
}

bool TExportCommands::AskPictureFile(std::string& base, std::string& extension) {
    const auto file = m_dialogs.SaveFile(PictureFileDialog());
    if (!file) return false;
    SplitPictureFileName(*file, base, extension);
    return true;
}

// Translates the dialog's answer into the floor argument of the writers. RenderVisibleImages takes
// any negative floor as all floors, so a caller must stop on -2 itself; passed on, a cancelled
// export would write every floor.
int TExportCommands::AskFloors() {
    const int answer = m_host.RunFloorQuery();
    if (answer == kFloorQueryAll) return -1;
    if (answer == kFloorQueryCurrent) return m_editor.CurrentFloor;
    if (m_editor.ExpertMode)
        m_dialogs.Beep();
    else
        m_dialogs.Info(UiTr("ExportCommands", kCancelled));
    return -2;
}

// The dialog reports no cancel, so an export goes on after it whatever the user did there. Nothing
// here raises GridMinimum again afterwards.
void TExportCommands::CollectParams() {
    Params.GridMinimum = 0;
    m_host.RunParams(Params);
}

template <typename Write>
void TExportCommands::RunHtml(const char* success, Write write) {
    // Used while no catalogue is set. Being static it outlives the page, and choosing between the
    // two catalogues copies neither.
    static const TTileCatalogue none;
    THtmlExport page{m_editor.CurrentMap, m_catalogue ? *m_catalogue : none, m_config};
    // The default item 3 gives code 4; ImageParamsOf makes squares of 40 pixels from the same
    // item.
    page.SquareSizeCode = Params.SizeItem + 1;
    page.GridColor = HtmlGridColorOf(Params);
    page.GridWidth = Params.GridWidth;
    page.TitleKind = TitleKindOf(Params);
    page.Filter = static_cast<StatusFilter>(Params.StatusItem);
    page.CoordMode = CoordModeOf(Params);
    try {
        write(page);
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler must stay first or the general text
        // would replace this one. The text promises that the previous file is unchanged, which the
        // page writers have to uphold.
        m_dialogs.Error(UiTr("ExportCommands", kNoMemory));
        return;
    } catch (const std::exception&) {
        m_dialogs.Error(UiTr("ExportCommands", kFailed));
        return;
    }
    m_dialogs.Info(UiTr("ExportCommands", success));
}

void TExportCommands::HtmlWholeMap() {
    if (!MapReady(false)) return;
    const auto file = AskHtmlFile();
    if (!file) return;
    // Comes after the save dialog, so cancelling that one leaves Params as they were.
    CollectParams();
    RunHtml(kHtmlDone, [&](const THtmlExport& page) { WriteMapHtml(page, *file); });
}

void TExportCommands::HtmlAreaOnly() {
    if (!MapReady(false)) return;
    int floor = 0;
    TRect rect;
    // Checked before the dialogs, so that nobody picks a file for an export that cannot run.
    if (!AreaMarked(floor, rect)) {
        m_dialogs.Info(UiTr("ExportCommands", kExportNoAreaHtml));
        return;
    }
    const auto file = AskHtmlFile();
    if (!file) return;
    CollectParams();
    RunHtml(kDone, [&](const THtmlExport& page) { WriteFloorHtml(page, *file, floor, rect); });
}

void TExportCommands::HtmlVisibleOnly() {
    if (!MapReady(false)) return;
    const auto file = AskHtmlFile();
    if (!file) return;
    const int floor = AskFloors();
    // Returns silently because AskFloors has already told the user.
    if (floor == -2) return;
    CollectParams();
    RunHtml(kDone, [&](const THtmlExport& page) { WriteVisibleHtml(page, *file, 1, floor); });
}

template <typename Run>
void TExportCommands::RunImages(const std::string& base, const std::string& extension,
                                const char* raisedText, Run run) {
    static const TTileCatalogue none;
    TImageJob job{m_editor.CurrentMap,
                  m_catalogue ? *m_catalogue : none,
                  m_config,
                  ImageParamsOf(Params),
                  base,
                  extension,
                  {},
                  {},
                  {}};
    job.Options.JpegQuality = Params.JpegQuality;
    // The progress callback gets only band counts, so the floor travels through this local:
    // RenderFloorImage calls FloorStarted before it writes, and Progress then reads the value.
    // Both lambdas hold a reference to it, so the job must not outlive this call.
    int floor = 0;
    job.FloorStarted = [&floor](int f) { floor = f; };
    job.Options.Progress = [this, &floor](int done, int total) {
        return m_host.Progress(floor, done, total);
    };
    int result = 0;
    try {
        result = run(job);
    } catch (const std::exception&) {
        // Progress has to end on this path too, and before the message appears.
        m_host.ProgressDone();
        m_dialogs.Error(UiTr("ExportCommands", raisedText));
        return;
    }
    m_host.ProgressDone();
    // Tested before the sign, so that a cancel is not reported as a failure.
    if (result == kPictureCancelled) {
        m_dialogs.Info(UiTr("ExportCommands", kCancelled));
    } else if (result < 0) {
        // A picture too large for its format says why.
        std::string text = UiTr("ExportCommands", kImageFailed);
        if (result == kPictureTooLarge) text += "\r" + job.Error;
        m_dialogs.Error(text);
    } else {
        m_dialogs.Info(UiTr("ExportCommands", kDone));
    }
}

void TExportCommands::ImageAreaOnly() {
    if (!MapReady(true)) return;
    int floor = 0;
    TRect rect;
    if (!AreaMarked(floor, rect)) {
        m_dialogs.Error(UiTr("ExportCommands", kExportNoAreaImage));
        return;
    }
    std::string base, extension;
    if (!AskPictureFile(base, extension)) return;
    CollectParams();
    RunImages(base, extension, kImageRaisedArea,
              [&](TImageJob& job) { return RenderFloorImage(job, floor, rect, false); });
}

void TExportCommands::ImageVisibleOnly() {
    if (!MapReady(false)) return;
    std::string base, extension;
    if (!AskPictureFile(base, extension)) return;
    const int floor = AskFloors();
    if (floor == -2) return;
    CollectParams();
    RunImages(base, extension, kFailed,
              [&](TImageJob& job) { return RenderVisibleImages(job, floor); });
}

void TExportCommands::ImageWholeMap() {
    if (!MapReady(false)) return;
    std::string base, extension;
    if (!AskPictureFile(base, extension)) return;
    CollectParams();
    // The status filter does not shrink the pictures here; squares it rejects come out black.
    RunImages(base, extension, kFailed, [&](TImageJob& job) { return RenderMapImages(job); });
}
