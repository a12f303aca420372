/*
 * Builds the export menu and its two toolbar buttons, and serves as the host through which the
 * export commands reach the windows. A click runs a method of the command object, which calls back
 * here for the marked area, the parameter dialog, the floor query and the progress display. The
 * export parameters live in the command object; the window's settings signals load them and
 * collect them again. The constructor must therefore connect before the window's first activation,
 * or the saved values are missed.
 */
#include "export_menu.h"

#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "export_dialogs.h"
#include "main_window.h"
#include "qt_dialogs.h"
#include "vtt_menu.h"

namespace {

// Toolbar pictures: a framed landscape for pictures, a page with angle brackets for HTML.
QIcon ExportIcon(bool html) {
    QPixmap pix(24, 24);
    // A new pixmap has undefined content, so it is cleared before painting; what the shapes leave
    // uncovered stays transparent.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
    p.setBrush(QColor(0xFF, 0xF8, 0xE4));
    p.drawRect(3, 3, 17, 17);
    if (html) {
        p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 2));
        p.drawPolyline(QPolygon({QPoint(10, 7), QPoint(6, 11), QPoint(10, 15)}));
        p.drawPolyline(QPolygon({QPoint(14, 7), QPoint(18, 11), QPoint(14, 15)}));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x90, 0x40));
        p.drawPolygon(QPolygon(
            {QPoint(4, 19), QPoint(10, 10), QPoint(15, 16), QPoint(19, 12), QPoint(19, 19)}));
        p.setBrush(QColor(0xE0, 0xB0, 0x20));
        p.drawEllipse(QPoint(15, 8), 2, 2);
    }
    return QIcon(pix);
}

}  // namespace

// The command object is initialised before the dialogs and already receives this object as its
// host. Its constructor must not call the host, since the windows behind those calls do not exist
// yet.
TExportMenu::TExportMenu(TQALmain& win, UserDialogs& dialogs)
    : QObject(&win),
      m_win(win),
      m_commands(win.Editor(), dialogs, *this, win.Config(), win.Folders()),
      m_params(new TQALexportparams(dialogs, &win)),
      m_floors(new TQALexportFloorQuery(&win)),
      m_progress(std::make_unique<TExportProgress>(&win)) {
    QMenu* menu = win.Menu(TMainMenu::Export);
    struct TItem {
        const char* name;
        void (TExportCommands::*command)();
    };
    auto submenu = [&](const QString& title, const char* name, const char* hint,
                       std::initializer_list<TItem> items) {
        QMenu* sub = menu->addMenu(title);
        sub->setObjectName(QString::fromUtf8(name));
        sub->menuAction()->setObjectName(QString::fromUtf8(name) + QStringLiteral("Item"));
        if (hint) sub->menuAction()->setToolTip(tr(hint));
        // Captions are matched to items by position, so each list must run area, visible parts,
        // whole map and hold no more than three entries.
        const char* captions[] = {QT_TR_NOOP("Pouze tuto oblast"),
                                  QT_TR_NOOP("Pouze viditelné části"), QT_TR_NOOP("Celá mapa")};
        int i = 0;
        for (const TItem& item : items) {
            auto* action = new QAction(tr(captions[i++]), &win);
            action->setObjectName(QString::fromUtf8(item.name));
            sub->addAction(action);
            // The method pointer is copied into the handler because the item list is gone once the
            // submenu has been built.
            connect(action, &QAction::triggered, this,
                    [this, command = item.command] { (m_commands.*command)(); });
        }
        return sub;
    };
    QMenu* html = submenu(tr("Do HTML (Morvane)"), "QALsubmenuHtml", nullptr,
                          {{"QALmenuitemAreaOnly", &TExportCommands::HtmlAreaOnly},
                           {"QALmenuitemVisibleAreasOnly", &TExportCommands::HtmlVisibleOnly},
                           {"QALmenuitemWholeMap", &TExportCommands::HtmlWholeMap}});
    QMenu* image = submenu(tr("Do obrázku"), "QALsubmenuImage", QT_TR_NOOP("Export do obrázku"),
                           {{"QALmenuitemAreaOnlyIMG", &TExportCommands::ImageAreaOnly},
                            {"QALmenuitemVisibleAreasOnlyIMG", &TExportCommands::ImageVisibleOnly},
                            {"QALmenuitemWholeMapIMG", &TExportCommands::ImageWholeMap}});
    QAction* params =
        win.AddMenuItem(TMainMenu::Export, "QALmenuitemExportParams", tr("Parametry..."));
    connect(params, &QAction::triggered, this, [this] { m_commands.ShowParams(); });
    m_vtt = new TVttMenu(win, dialogs, *this, params);
    menu->setToolTipsVisible(true);
    win.UpdateMenuBar();

    // The buttons stand after "Kresli tužkou", before the ULMAR button.
    QToolBar* bar = win.FastRunBar();
    // If no ULMAR button is found this stays null and the new buttons go to the end of the bar.
    QAction* before = nullptr;
    for (QAction* a : bar->actions())
        if (bar->widgetForAction(a) &&
            bar->widgetForAction(a)->objectName() == QStringLiteral("FastRunUlmar"))
            before = a;
    // The button's main part opens the parameters and its arrow opens the export submenu. Each
    // call inserts directly in front of the ULMAR button, so the order of the calls is the order
    // on the bar: picture, HTML, ULMAR.
    auto button = [&](const char* name, QMenu* sub, bool htmlIcon, const char* hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromUtf8(name));
        b->setIcon(ExportIcon(htmlIcon));
        b->setToolTip(DialogText(tr(hint)));
        b->setMenu(sub);
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setFixedSize(43, 30);
        connect(b, &QToolButton::clicked, this, [this] { m_commands.ShowParams(); });
        QAction* a = before ? bar->insertWidget(before, b) : bar->addWidget(b);
        a->setObjectName(QString::fromUtf8(name) + QStringLiteral("Action"));
    };
    button("FastRunImage", image, false,
           QT_TR_NOOP(
               "Tlačítko: Nastavit Parametry Exportu\rNabídka: Vybrat typ Exportu do obrázku."));
    button(
        "FastRunHtml", html, true,
        QT_TR_NOOP("Tlačítko: Nastavit Parametry Exportu\rNabídka: Vybrat typ Exportu do HTML (Pro "
                   "Morvane)"));

    // The configuration's initial values at the first activation, and back at the end.
    connect(&win, &TQALmain::settingsRead, this, [this](const TSavedSettings& s) {
        ApplySavedSettings(m_commands.Params, s);
        m_vtt->Command().Settings = ReadVttSettings(m_win.Config());
    });
    // The handler fills the sender's object through a reference, so it has to run while the signal
    // is being emitted, as a direct connection within one thread does.
    connect(&win, &TQALmain::settingsWriting, this, [this](TSavedSettings& s) {
        StoreSavedSettings(m_commands.Params, s);
        const auto vtt = VttSettingsLines(m_vtt->Command().Settings);
        // The virtual table settings travel as extra configuration lines; they are appended so
        // that lines already there are kept.
        s.ExtraLines.insert(s.ExtraLines.end(), vtt.begin(), vtt.end());
    });
}

// Defined here because the unique_ptr needs the complete TExportProgress to delete it, and the
// header only declares that class.
TExportMenu::~TExportMenu() = default;

// Both command objects must get the same catalogue, so a change of tiles has to come through here
// rather than through Commands() alone.
void TExportMenu::SetCatalogue(const TTileCatalogue* catalogue) {
    m_commands.SetCatalogue(catalogue);
    m_vtt->Command().SetCatalogue(catalogue);
}

void TExportMenu::AskForCreatingMap() {
    m_win.AskForCreatingMap();
}
void TExportMenu::AskForCreatingFloor() {
    m_win.AskForCreatingFloor();
}

// The floor and the rectangle are output arguments, filled in by the window.
void TExportMenu::Area(int& floor, TRect& rect) {
    m_win.MarkedArea(floor, rect);
}

void TExportMenu::RunParams(TExportParams& params) {
    m_params->Run(params);
}
int TExportMenu::RunFloorQuery() {
    return m_floors->Run();
}
bool TExportMenu::Progress(int floor, int band, int bands) {
    return m_progress->Step(floor, band, bands);
}
void TExportMenu::ProgressDone() {
    m_progress->Done();
}
