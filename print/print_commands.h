#pragma once
// The commands "Tisk..." and "Tisk do PDF..." without widgets: the settings, the part of the
// floor, the target, the pages and the messages. The windows answer through TPrintHost and
// UserDialogs.

#include <optional>
#include <string>

#include "config.h"
#include "export_commands.h"
#include "folders.h"
#include "print_document.h"
#include "user_dialogs.h"

using TPrintChoice = TSavedSettings::TPrintChoice;

// What the print dialog settles besides the choice: the marked area instead of the floor.
struct TPrintScope {
    bool AreaAvailable = false;  // an area is marked on the current floor
    bool AreaOnly = false;
    int Columns = 0, Rows = 0;  // of the current floor, and of the area when marked
    int AreaColumns = 0, AreaRows = 0;
};

class TPrintHost : public TMapAreaHost {
  public:
    // The export settings of the moment: the legends' length, direction and fonts.
    virtual TSavedSettings ExportSettings() = 0;
    // The print dialog, modal; false when cancelled. toPrinter names its OK button.
    virtual bool RunPrintDialog(TPrintChoice& choice, TPrintScope& scope, bool toPrinter) = 0;
    // The printer's own dialog and the pages on the chosen printer; nullopt when cancelled there,
    // else an empty text when printed, or the reason it failed.
    virtual std::optional<std::string> PrintOnPrinter(const TPrintDocument& document,
                                                      const TPageProgress& progress) = 0;
    // The progress window of a long job: a page done of all pages; false when stopped. Done()
    // closes it.
    virtual bool Progress(int done, int total) = 0;
    virtual void ProgressDone() = 0;
};

// The print parameters of a choice, with the legends' length, direction and fonts of the
// picture export's settings.
TPrintParams PrintParamsOf(const TPrintChoice& choice, const TSavedSettings& exportSettings);

class TPrintCommands {
  public:
    TPrintCommands(TEditorState& editor, UserDialogs& dialogs, TPrintHost& host,
                   const TConfig& config, const TFolders& folders);
    void SetCatalogue(const TTileCatalogue* catalogue) { m_catalogue = catalogue; }

    void PrintToPrinter();  // "Tisk..."
    void PrintToPdf();      // "Tisk do PDF..."

    // Remembered between jobs and in the configuration.
    TPrintChoice Choice;

  private:
    // The floor and rectangle to print after the dialog; false when cancelled.
    bool Prepare(bool toPrinter, int& floor, TRect& rect);

    TEditorState& m_editor;
    UserDialogs& m_dialogs;
    TPrintHost& m_host;
    const TConfig& m_config;
    const TFolders& m_folders;
    const TTileCatalogue* m_catalogue = nullptr;
};
