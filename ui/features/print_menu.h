#pragma once
// The items "Tisk..." and "Tisk do PDF..." of the "Soubor" menu: the windows' side of printing a
// floor at table scale.

#include <QObject>
#include <memory>

#include "print_commands.h"
#include "print_dialog.h"

class TQALmain;

class TPrintMenu : public QObject, public TPrintHost {
    Q_OBJECT
  public:
    // Adds the items to the window; the dialog lives as long as the window.
    TPrintMenu(TQALmain& win, UserDialogs& dialogs);
    ~TPrintMenu() override;

    void SetCatalogue(const TTileCatalogue* catalogue);
    TPrintCommands& Commands() { return m_commands; }
    TQALprintDialog* Dialog() const { return m_dialog; }
    TPrintProgress& ProgressWindow() { return *m_progress; }
    // Chooses the printer; Qt's print dialog unless a test puts another here.
    TPrinterQuestion AskPrinter;

    // ---- TPrintHost ----
    void AskForCreatingMap() override;
    void AskForCreatingFloor() override;
    void Area(int& floor, TRect& rect) override;
    TSavedSettings ExportSettings() override;
    bool RunPrintDialog(TPrintChoice& choice, TPrintScope& scope, bool toPrinter) override;
    std::optional<std::string> PrintOnPrinter(const TPrintDocument& document,
                                              const TPageProgress& progress) override;
    bool Progress(int done, int total) override;
    void ProgressDone() override;

  private:
    QImage FloorThumbnail(const TRect& rect) const;

    TQALmain& m_win;
    TPrintCommands m_commands;
    const TTileCatalogue* m_catalogue = nullptr;
    TQALprintDialog* m_dialog = nullptr;
    std::unique_ptr<TPrintProgress> m_progress;
};
