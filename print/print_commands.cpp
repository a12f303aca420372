/*
 * Runs the two print commands from the first question to the closing message. Both go through
 * Prepare, which turns back without a map or a floor, shows the print dialog and settles the
 * rectangle; then they build a document from the editor's map and hand it to the PDF writer or to
 * the host's printer. Choice is shared by both, so what the dialog writes into it is passed to the
 * next job's dialog. File and export errors end as messages, after the progress window is closed.
 */
#include "print_commands.h"

#include <algorithm>

#include "export_params.h"
#include "export_scope.h"
#include "file_io.h"
#include "ui_text.h"

TPrintParams PrintParamsOf(const TPrintChoice& choice, const TSavedSettings& exportSettings) {
    TExportParams exported;
    ApplySavedSettings(exported, exportSettings);
    TPrintParams p;
    p.SquareMm = choice.SquareMm;
    // Clamped before the cast because the choice holds plain numbers: a Paper of 7 becomes 2 and
    // -1 becomes 0, so PageLayout can use the value as an index into its three page sizes.
    p.Paper = static_cast<TPaper>(std::clamp(choice.Paper, 0, 2));
    p.Orientation = static_cast<TSheetOrientation>(std::clamp(choice.Orientation, 0, 2));
    p.OverlapMm = choice.OverlapMm;
    p.GridWidthMm = choice.GridWidthMm;
    p.GridColor = choice.GridColor & 0xFFFFFFu;
    p.Overview = choice.Overview;
    p.Picture.Filter = static_cast<StatusFilter>(std::clamp(choice.Filter, 0, 3));
    p.Picture.LegendMode = std::clamp(choice.Legends, 0, 2);
    // Set before exported is passed on, so that LegendLengthOf sees the legends chosen for the
    // print and not those of the picture export.
    exported.WriteLegends = p.Picture.LegendMode != 0;
    p.Picture.LegendLength = LegendLengthOf(exported);
    LegendDirectionOfItem(exported.DirectionItem, p.Picture.LegendHorizontal,
                          p.Picture.LegendVertical);
    p.Picture.NormalFont = {exported.NormalFont.Name, exported.NormalFont.Size};
    p.Picture.HandwrittenFont = {exported.HandwrittenFont.Name, exported.HandwrittenFont.Size};
    return p;
}

TPrintCommands::TPrintCommands(TEditorState& editor, UserDialogs& dialogs, TPrintHost& host,
                               const TConfig& config, const TFolders& folders)
    : m_editor(editor), m_dialogs(dialogs), m_host(host), m_config(config), m_folders(folders) {}

bool TPrintCommands::Prepare(bool toPrinter, int& floor, TRect& rect) {
    const TFloor* current = m_editor.Floor();
    if (!m_editor.MapOpen) {
        m_host.AskForCreatingMap();
        return false;
    }
    if (!m_editor.HasFloors || !current) {
        m_host.AskForCreatingFloor();
        return false;
    }
    TPrintScope scope;
    scope.Columns = current->Width();
    scope.Rows = current->Height();
    int areaFloor = -1;
    TRect area;
    m_host.Area(areaFloor, area);
    scope.AreaAvailable = areaFloor == m_editor.CurrentFloor && area.Left >= 0 &&
                          area.Left < current->Width() && area.Right >= area.Left &&
                          area.Bottom >= area.Top;
    if (scope.AreaAvailable) {
        // Both edges of the rectangle belong to it: columns 2 to 5 are 5 - 2 + 1 = 4 columns.
        scope.AreaColumns = area.Right - area.Left + 1;
        scope.AreaRows = area.Bottom - area.Top + 1;
    }
    // A marked area is preselected; the dialog may change this, and the rectangle below follows
    // its answer.
    scope.AreaOnly = scope.AreaAvailable;
    if (!m_host.RunPrintDialog(Choice, scope, toPrinter)) return false;
    floor = m_editor.CurrentFloor;
    rect = scope.AreaOnly && scope.AreaAvailable ? area : WholeFloorRect(*current);
    return true;
}

void TPrintCommands::PrintToPdf() {
    int floor = 0;
    TRect rect;
    if (!Prepare(false, floor, rect)) return;
    TFileDialogSetup setup;
    setup.Title = UiTr("TPrintCommands", "Uložit tisk do souboru PDF");
    setup.Filter = "PDF|*.pdf";
    setup.DefaultExtension = "pdf";
    setup.StartFolder = m_folders.ExportFolder.string();
    const auto file = m_dialogs.SaveFile(setup);
    if (!file) return;
    // The document keeps a reference to its catalogue, so the empty one used when none is set must
    // outlive it.
    static const TTileCatalogue none;
    try {
        const TPrintDocument document(m_editor.CurrentMap, m_catalogue ? *m_catalogue : none,
                                      m_config, PrintParamsOf(Choice, m_host.ExportSettings()),
                                      floor, rect);
        // False means that progress stopped the job, which the user already knows, so no message
        // follows; a failed write arrives as an exception instead.
        const bool written = WritePrintPdf(
            document, *file, [this](int done, int total) { return m_host.Progress(done, total); });
        m_host.ProgressDone();
        if (written) m_dialogs.Info(UiTr("TPrintCommands", "Tisk byl uložen do souboru PDF."));
    } catch (const TFileError& e) {
        m_host.ProgressDone();
        m_dialogs.Error(UiTr("TPrintCommands", "Soubor PDF se nepodařilo zapsat:\r") + e.what());
    } catch (const TExportError& e) {
        m_host.ProgressDone();
        m_dialogs.Error(UiTr("TPrintCommands", "Tisk nelze připravit:\r") + e.what());
    }
}

void TPrintCommands::PrintToPrinter() {
    int floor = 0;
    TRect rect;
    if (!Prepare(true, floor, rect)) return;
    static const TTileCatalogue none;
    try {
        const TPrintDocument document(m_editor.CurrentMap, m_catalogue ? *m_catalogue : none,
                                      m_config, PrintParamsOf(Choice, m_host.ExportSettings()),
                                      floor, rect);
        const auto result = m_host.PrintOnPrinter(
            document, [this](int done, int total) { return m_host.Progress(done, total); });
        m_host.ProgressDone();
        // A cancelled job (no value) and a printed one (empty text) both pass silently.
        if (result && !result->empty())
            m_dialogs.Error(UiTr("TPrintCommands", "Tisk se nezdařil:\r") + *result);
    } catch (const TExportError& e) {
        m_host.ProgressDone();
        m_dialogs.Error(UiTr("TPrintCommands", "Tisk nelze připravit:\r") + e.what());
    }
}
