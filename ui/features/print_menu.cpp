/*
 * Adds printing to the window's menu and acts as the host that the print commands call back. A
 * triggered item goes to m_commands, which was built with this object as its TPrintHost and so
 * reaches the window, the dialog, the printer and the progress display through the overrides here.
 * The user's choices sit in m_commands.Choice: they are filled when settings are read, handed back
 * when settings are written, and also steer the preview picture's filter.
 */
#include "print_menu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "export_scope.h"
#include "main_window.h"

// m_commands receives *this before m_dialog and m_progress are constructed, so its constructor
// must not call back into the host.
TPrintMenu::TPrintMenu(TQALmain& win, UserDialogs& dialogs)
    : QObject(&win),
      m_win(win),
      m_commands(win.Editor(), dialogs, *this, win.Config(), win.Folders()),
      m_dialog(new TQALprintDialog(dialogs, &win)),
      m_progress(std::make_unique<TPrintProgress>(&win)) {
    AskPrinter = [this](QPrinter& printer) { return AskPrinterWithDialog(printer, &m_win); };

    // After "Zavřít mapu", before the separator above "Konec".
    QMenu* file = win.Menu(TMainMenu::File);
    QAction* before = nullptr;
    const QList<QAction*> items = file->actions();
    // Without an exit item, or with it in first place, the anchor stays null and Qt appends the
    // new items at the end.
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == QStringLiteral("QALmenuitemExit") && i > 0)
            before = items[i - 1]->isSeparator() ? items[i - 1] : items[i];
    auto add = [&](const char* name, const QString& caption, const QKeySequence& key) {
        auto* action = new QAction(caption, &win);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        file->insertAction(before, action);
        win.addAction(action);
        return action;
    };
    // Each insertion lands directly ahead of the same anchor, so the order of these calls is the
    // order in the menu.
    file->insertSeparator(before);
    connect(add("QALmenuitemPrint", tr("Tisk..."), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { m_commands.PrintToPrinter(); });
    connect(add("QALmenuitemPrintPdf", tr("Tisk do PDF..."), {}), &QAction::triggered, this,
            [this] { m_commands.PrintToPdf(); });

    // The choices live in the configuration beside the export settings.
    connect(&win, &TQALmain::settingsRead, this,
            [this](const TSavedSettings& s) { m_commands.Choice = s.Print; });
    connect(&win, &TQALmain::settingsWriting, this,
            [this](TSavedSettings& s) { s.Print = m_commands.Choice; });
}

TPrintMenu::~TPrintMenu() = default;

// The pointer is not owned: the catalogue must stay valid until another one is set. Until then
// thumbnails come out empty.
void TPrintMenu::SetCatalogue(const TTileCatalogue* catalogue) {
    m_catalogue = catalogue;
    m_commands.SetCatalogue(catalogue);
}

void TPrintMenu::AskForCreatingMap() {
    m_win.AskForCreatingMap();
}
void TPrintMenu::AskForCreatingFloor() {
    m_win.AskForCreatingFloor();
}

void TPrintMenu::Area(int& floor, TRect& rect) {
    m_win.MarkedArea(floor, rect);
}

TSavedSettings TPrintMenu::ExportSettings() {
    return m_win.CurrentSettings();
}

// The floor as the picture export draws it, a few pixels a square, for the preview.
QImage TPrintMenu::FloorThumbnail(const TRect& rect) const {
    const TEditorState& editor = m_win.Editor();
    const TFloor* floor = m_win.Editor().Floor();
    if (!floor || !m_catalogue) return {};
    const int side = std::max(rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1);
    TImageParams params;
    // Aims at about 400 pixels for the longer side: 100 squares get 4 pixels each, 12 would get 33
    // and are held to 10, and 500 would get 0 and are raised to 1.
    params.SquareSize = std::clamp(400 / std::max(side, 1), 1, 10);
    // A floor of thousands of squares a side is shown without its picture.
    const long long pixels = 1LL * (rect.Right - rect.Left + 1) * (rect.Bottom - rect.Top + 1) *
                             params.SquareSize * params.SquareSize;
    // At 1 pixel a square, 2000 x 2000 still passes. The 1LL above keeps the product from
    // overflowing int.
    if (pixels > 4'000'000) return {};
    params.GridWidth = 0;
    params.TitleKind = 0;
    params.LegendMode = 0;
    params.Filter = static_cast<StatusFilter>(std::clamp(m_commands.Choice.Filter, 0, 3));
    try {
        const TFloorPicture picture(editor.CurrentMap, *m_catalogue, m_win.Config(), params,
                                    editor.CurrentFloor, rect);
        // copy() cuts out the work area as an image of its own, which outlives the local picture.
        return picture.Whole().copy(picture.WorkArea());
    } catch (const TExportError&) {
        return {};
    }
}

bool TPrintMenu::RunPrintDialog(TPrintChoice& choice, TPrintScope& scope, bool toPrinter) {
    const TFloor* floor = m_win.Editor().Floor();
    const QImage whole = floor ? FloorThumbnail(WholeFloorRect(*floor)) : QImage();
    QImage area;
    if (scope.AreaAvailable) {
        int f = 0;
        TRect rect;
        Area(f, rect);
        area = FloorThumbnail(rect);
    }
    return m_dialog->Run(choice, scope, toPrinter, whole, area);
}

std::optional<std::string> TPrintMenu::PrintOnPrinter(const TPrintDocument& document,
                                                      const TPageProgress& progress) {
    // The bare name would find this two-argument member, hence the "::". AskPrinter is read at
    // each call, so a replacement counts from the next print.
    return ::PrintOnPrinter(document, progress, AskPrinter);
}

bool TPrintMenu::Progress(int done, int total) {
    return m_progress->Step(done, total);
}
void TPrintMenu::ProgressDone() {
    m_progress->Done();
}
