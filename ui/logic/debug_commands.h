#pragma once
// The commands of the Debug menu without widgets: the password prompt with the two locked
// items, and the reports written into the program folder. The window wires the hooks.

#include <filesystem>
#include <functional>
#include <string>

#include "debug_reports.h"
#include "user_dialogs.h"

class QImage;
class TConfig;
class TTileCatalogue;
struct TEditorState;

class TDebugCommands {
  public:
    TDebugCommands(UserDialogs& dialogs, const TConfig& config, std::filesystem::path programFolder)
        : m_dialogs(dialogs), m_config(config), m_programFolder(std::move(programFolder)) {}

    // "Enter Debug password": true when the locked items are (now) unlocked.
    bool EnterPassword();
    // The two locked items are ticked once the password was given; they stay so for the run.
    bool Unlocked() const { return m_unlocked; }
    // Runs action when unlocked, asking for the password first when not.
    void RunLocked(const std::function<void()>& action);

    // The reports; a write failure shows the error and leaves the old report. True on success.
    bool ReportTiles(const TTileCatalogue& catalogue);
    bool DumpHistory(const TEditorState& editor);
    bool ShowConfig();
    bool ReportConns(int columns, int rows, const TConnectionAt& connection);

    // "Test image saving": the picture export's save dialog, the chosen name to confirm, then
    // the picture written by the export's writer; "Failure!" or "Success.".
    void TestImageSaving(const QImage& picture, const TFileDialogSetup& saveDialog,
                         int jpegQuality);

  private:
    bool Write(const char* fileName, const std::string& text);

    UserDialogs& m_dialogs;
    const TConfig& m_config;
    std::filesystem::path m_programFolder;
    bool m_unlocked = false;
};
