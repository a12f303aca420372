#pragma once
// The "Export" menu with its submenus "Do HTML (Morvane)" and "Do obrázku", the item
// "Parametry..." and their two toolbar buttons; the windows' side of the export commands.

#include <QObject>
#include <memory>

#include "export_commands.h"

class TQALmain;
class TQALexportparams;
class TQALexportFloorQuery;
class TExportProgress;
class TVttMenu;
class TTileCatalogue;
class QToolButton;

class TExportMenu : public QObject, public TExportHost {
    Q_OBJECT
  public:
    // Adds the items and buttons to the window; the dialogs live as long as the window.
    TExportMenu(TQALmain& win, UserDialogs& dialogs);
    ~TExportMenu() override;

    void SetCatalogue(const TTileCatalogue* catalogue);
    TExportCommands& Commands() { return m_commands; }
    TQALexportFloorQuery* FloorQuery() const { return m_floors; }
    TVttMenu* Vtt() const { return m_vtt; }

    // ---- TExportHost ----
    void AskForCreatingMap() override;
    void AskForCreatingFloor() override;
    void Area(int& floor, TRect& rect) override;
    void RunParams(TExportParams& params) override;
    int RunFloorQuery() override;
    bool Progress(int floor, int band, int bands) override;
    void ProgressDone() override;

  private:
    TQALmain& m_win;
    TExportCommands m_commands;
    TQALexportparams* m_params = nullptr;
    TQALexportFloorQuery* m_floors = nullptr;
    std::unique_ptr<TExportProgress> m_progress;
    TVttMenu* m_vtt = nullptr;
};
