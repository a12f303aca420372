/*
 * Fills the main window's debug menu with items that hand their work to one command object, and
 * keeps the ticks of the two password-guarded items equal to that object's unlocked state.
 * Unguarded items start their command straight from the click, while guarded ones pass their
 * action to RunLocked as a callback. The thread tool and the exporter arrive through setters after
 * construction, so the handlers look at those pointers at click time and cope with null.
 */
#include "debug_menu.h"

#include <QAction>

#include "export_commands.h"
#include "main_window.h"
#include "qal_gfx.h"
#include "thread_tool.h"
#include "tile_catalogue.h"

TDebugMenu::TDebugMenu(TQALmain& win, TQALgfx& tileWindow)
    : QObject(&win),
      m_win(win),
      m_commands(win.Dialogs(), win.Config(), win.Folders().ProgramFolder) {
    Add("QALmenuitemDebugPassword", "Enter Debug password", [this] {
        m_commands.EnterPassword();
        TickLocked();
    });
    // The handler keeps a reference to the tile window, so that window must outlive the use of
    // this item.
    m_showTiles = AddLocked("QALmenuitemDebugShowTiles", "DBG Show Tile window",
                            [&tileWindow] { tileWindow.exec(); });
    m_reportTiles = AddLocked("QALmenuitemDebugReportTiles", "DBG Report tiles", [this] {
        static const TTileCatalogue empty;
        m_commands.ReportTiles(m_win.Catalogue() ? *m_win.Catalogue() : empty);
    });
    // The standard picture of the tile the viewer shows.
    Add("QALmenuitemDebugTestImageSaving", "Test image saving", [this, &tileWindow] {
        const TTileCatalogue* tiles = m_win.Catalogue();
        const int index = tileWindow.CurrentIndex();
        const QImage picture = tiles && index >= 0 && index < int(tiles->TileList.size())
                                   ? tiles->TileList[index]
                                   : QImage();
        // Without an exporter the click does nothing; with one, a missing or out-of-range tile is
        // passed on as a null picture.
        if (m_export)
            m_commands.TestImageSaving(picture, m_export->PictureFileDialog(),
                                       m_export->Params.JpegQuality);
    });
    Add("QALmenuitemDebugDumpHistory", "Dump history",
        [this] { m_commands.DumpHistory(m_win.Editor()); });
    Add("QALmenuitemDebugShowConfig", "Show CONFIG", [this] { m_commands.ShowConfig(); });
    Add("QALmenuitemDebugReportConns", "DBG Report Conns", [this] {
        static const TConnectionMap none;
        const TConnectionMap& map = m_threadTool ? m_threadTool->ConnectionMap() : none;
        m_commands.ReportConns(map.Width(), map.Height(),
                               [&map](int c, int r) { return map.At(c, r); });
    });
}

QAction* TDebugMenu::Add(const char* name, const char* caption, const std::function<void()>& run) {
    QAction* item = m_win.AddMenuItem(TMainMenu::Debug, name, QString::fromUtf8(caption));
    connect(item, &QAction::triggered, this, run);
    return item;
}

QAction* TDebugMenu::AddLocked(const char* name, const char* caption,
                               const std::function<void()>& run) {
    QAction* item = m_win.AddMenuItem(TMainMenu::Debug, name, QString::fromUtf8(caption));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, run] {
        // Qt toggles the tick on every click; the tick means "unlocked" here.
        TickLocked();
        // The ticks are set again inside the callback because run() may block, as the tile
        // window's exec() does, and they must be right meanwhile.
        m_commands.RunLocked([this, run] {
            TickLocked();
            run();
        });
        TickLocked();
    });
    return item;
}

void TDebugMenu::TickLocked() {
    // setChecked emits toggled but not triggered, so correcting the ticks cannot start the
    // handlers again.
    for (QAction* item : {m_showTiles, m_reportTiles})
        if (item) item->setChecked(m_commands.Unlocked());
}
