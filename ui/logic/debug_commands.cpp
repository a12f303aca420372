/*
 * Connects the Debug menu's actions to the dialogs, the configuration and the report builders.
 * Each report method builds its text through a free function and hands it to Write, where a file
 * error turns into a dialog and a false result. The unlocked flag starts false, is set in
 * EnterPassword and decides whether RunLocked has to ask first.
 */
#include "debug_commands.h"

#include "config.h"
#include "file_io.h"
#include "floor_picture.h"
#include "map_model.h"
#include "picture_writers.h"
#include "ui_text.h"

bool TDebugCommands::EnterPassword() {
    const auto typed = m_dialogs.InputBox("Request", "Enter password:", "-cptoej-");
    // Cancel and an empty answer return the current state without a beep, so an earlier unlock is
    // kept.
    if (!typed || typed->empty()) return m_unlocked;
    // No password configured: nothing unlocks.
    if (DebugPasswordMatches(m_config.ConfigValue(DebugPasswordKey), *typed)) {
        m_unlocked = true;
    } else {
        m_dialogs.Beep();
    }
    // A wrong password does not lock again: once set, the flag is still returned as true here.
    return m_unlocked;
}

void TDebugCommands::RunLocked(const std::function<void()>& action) {
    if (!m_unlocked && !EnterPassword()) return;
    action();
}

// Catches TFileError alone; an exception of another type passes on to the caller.
bool TDebugCommands::Write(const char* fileName, const std::string& text) {
    try {
        WriteReport(m_programFolder, fileName, text);
        return true;
    } catch (const TFileError& e) {
        m_dialogs.Error(FailureText(
            UiFormat(UiTr("DebugCommands",
                          "Hlášení \"%1\" se nepodařilo zapsat do složky programu \"%2\"."),
                     {fileName, m_programFolder.string()}),
            e));
        return false;
    }
}

bool TDebugCommands::ReportTiles(const TTileCatalogue& catalogue) {
    return Write(TilesReportFileName, TilesReportText(catalogue));
}

bool TDebugCommands::DumpHistory(const TEditorState& editor) {
    return Write(HistoryReportFileName, HistoryReportText(editor.UndoHistory, editor.CurrentMap));
}

bool TDebugCommands::ShowConfig() {
    return Write(ConfigReportFileName, ConfigDumpText(m_config));
}

bool TDebugCommands::ReportConns(int columns, int rows, const TConnectionAt& connection) {
    return Write(ConnsReportFileName, ConnsReportText(columns, rows, connection));
}

void TDebugCommands::TestImageSaving(const QImage& picture, const TFileDialogSetup& saveDialog,
                                     int jpegQuality) {
    const std::optional<std::string> chosen = m_dialogs.SaveFile(saveDialog);
    if (!chosen) return;
    // A name without an extension becomes a bitmap, as in the picture commands.
    std::string base, extension;
    SplitPictureFileName(*chosen, base, extension);
    const std::string file = base + extension;
    // The name shown is the one after the extension was settled, so the user confirms the file
    // that will really be written.
    if (m_dialogs.Message(TDlgKind::Confirmation, file, TDlgButtons::OkCancel) != TDlgResult::Ok)
        return;
    // Zero from the writer means success.
    if (SaveExportImage(picture, std::filesystem::path(file), jpegQuality) != 0)
        m_dialogs.Error("Failure!");
    else
        m_dialogs.Info("Success.");
}
