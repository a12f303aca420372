// The main menu, the toolbar "Rychlý panel" and the display-mode commands of TQALmain.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>

#include "edit_grid.h"
#include "main_window.h"
#include "qt_dialogs.h"
#include "text_helpers.h"
#include "undo_arrow.h"
#include "undo_commands.h"

namespace {

// Builds the main menu and the quick toolbar and carries out the commands that switch display
// modes. BuildMenus creates the actions under object names; BuildToolBar finds them again by those
// names and shares the size menu, so it has to run second. A mode setter stores its value in
// m_window or m_editor, brings the check item into line and updates whatever depends on it. Menu
// clicks and ApplyConfiguration go through the same setters, which keeps state, ticks and toolbar
// in agreement.
enum class TIcon {
    NewMap,
    OpenMap,
    SaveMap,
    CloseMap,
    Undo,
    Grid,
    Pencil,
    Floors,
    Legends,
    Export
};

// The toolbar pictures are our own, drawn once: 24 x 24 on a transparent ground.
QIcon MakeIcon(TIcon kind) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(40, 40, 40), 1.2);
    // Draws a sheet with its top right corner folded, the fold spanning x 15 to 20 and y 2 to 7.
    // It leaves its own pen and brush set in the painter, so each case that uses it sets a new pen
    // before drawing its sign.
    auto page = [&](const QColor& fill) {
        QPainterPath path;
        path.moveTo(5, 2);
        path.lineTo(15, 2);
        path.lineTo(20, 7);
        path.lineTo(20, 22);
        path.lineTo(5, 22);
        path.closeSubpath();
        p.setPen(outline);
        p.setBrush(fill);
        p.drawPath(path);
        p.drawLine(QPointF(15, 2), QPointF(15, 7));
        p.drawLine(QPointF(15, 7), QPointF(20, 7));
    };
    switch (kind) {
        case TIcon::NewMap:
            page(Qt::white);
            p.setPen(QPen(QColor(0, 128, 0), 2));
            p.drawLine(9, 15, 16, 15);
            p.drawLine(12.5, 11.5, 12.5, 18.5);
            break;
        case TIcon::OpenMap: {
            p.setPen(outline);
            p.setBrush(QColor(230, 190, 80));
            p.drawRect(QRectF(2, 6, 19, 15));
            p.setBrush(QColor(250, 215, 110));
            QPolygonF flap;
            flap << QPointF(5, 10) << QPointF(23, 10) << QPointF(20, 21) << QPointF(2, 21);
            p.drawPolygon(flap);
            break;
        }
        case TIcon::SaveMap:
            p.setPen(outline);
            p.setBrush(QColor(60, 90, 170));
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(6, 14, 12, 7));
            break;
        case TIcon::CloseMap:
            page(Qt::white);
            p.setPen(QPen(QColor(200, 0, 0), 2.4));
            p.drawLine(9, 11, 17, 19);
            p.drawLine(17, 11, 9, 19);
            break;
        case TIcon::Undo:
            DrawUndoArrow(p);
            break;
        case TIcon::Grid:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 128, 0));
            p.drawRect(QRectF(2, 2, 20, 5));
            p.drawRect(QRectF(2, 2, 5, 20));
            p.setPen(QPen(QColor(40, 40, 40), 1));
            // i takes 2, 7, 12, 17 and 22: five lines each way around four cells of 5. They are
            // drawn after the green bars, so the bars read as a filled first row and first column.
            for (int i = 2; i <= 22; i += 5) {
                p.drawLine(QPointF(i, 2), QPointF(i, 22));
                p.drawLine(QPointF(2, i), QPointF(22, i));
            }
            break;
        case TIcon::Pencil: {
            // With the origin moved to the centre, the pencil is drawn upright around (0, 0) and
            // the painter turns it. The tip at (0, 11) lands near (4, 20), the lower left of the
            // picture.
            p.translate(12, 12);
            p.rotate(45);
            p.setPen(outline);
            p.setBrush(QColor(240, 200, 40));
            p.drawRect(QRectF(-3, -10, 6, 15));
            p.setBrush(QColor(235, 200, 160));
            QPolygonF tip;
            tip << QPointF(-3, 5) << QPointF(3, 5) << QPointF(0, 11);
            p.drawPolygon(tip);
            p.setBrush(QColor(230, 120, 140));
            p.drawRect(QRectF(-3, -12, 6, 3));
            break;
        }
        case TIcon::Floors:
            // Three floors stacked above each other.
            p.setPen(outline);
            for (int i = 0; i < 3; ++i) {
                p.setBrush(QColor(120 + 40 * i, 160, 90));
                QPolygonF slab;
                // y runs 15, 9.5, 4, so the slabs are painted from the lowest floor up and each
                // covers part of the one below. They span y 3 to 22 and stay inside the pixmap.
                const double y = 15 - 5.5 * i;
                slab << QPointF(2, y + 3) << QPointF(12, y - 1) << QPointF(22, y + 3)
                     << QPointF(12, y + 7);
                p.drawPolygon(slab);
            }
            break;
        case TIcon::Legends:
            p.setPen(QPen(QColor(0, 0, 128), 1));
            p.setBrush(QColor(255, 255, 0));
            p.drawRect(QRectF(12, 2, 9, 9));
            p.setPen(QPen(QColor(40, 40, 40), 1.6));
            // The first line stops at x = 10 because the yellow square begins at 12; the two below
            // it run the full width to 21.
            for (int y : {8, 13, 18}) p.drawLine(QPointF(3, y), QPointF(y == 8 ? 10 : 21, y));
            break;
        case TIcon::Export:
            page(QColor(230, 240, 255));
            p.setPen(QPen(QColor(0, 128, 0), 2.2));
            p.drawLine(QPointF(8, 15), QPointF(18, 15));
            p.drawLine(QPointF(14, 11), QPointF(18, 15));
            p.drawLine(QPointF(14, 19), QPointF(18, 15));
            break;
    }
    return QIcon(pixmap);
}

// Every action button of the toolbar has the size its 24 x 24 pictures were drawn for.
void AddBarAction(QToolBar* bar, QAction* action, QAction* before = nullptr) {
    if (before)
        bar->insertAction(before, action);
    else
        bar->addAction(action);
    // The bar creates the button's widget when the action is inserted, so the size can only be
    // fixed after that.
    if (QWidget* w = bar->widgetForAction(action)) w->setFixedSize(31, 30);
}

// A toolbar button for a menu item, with the item's picture and caption and that caption as its
// hint (the item's own hint names its shortcut, which the button does not have). A click runs
// the item.
void AddItemButton(QToolBar* bar, QAction* item, QAction* before = nullptr) {
    // Picture and caption are copied once, so the item needs its icon before this call. The bar is
    // the parent and deletes the button action with itself.
    auto* button = new QAction(item->icon(), item->text(), bar);
    button->setObjectName(item->objectName() + QStringLiteral("Button"));
    button->setToolTip(item->text());
    button->setEnabled(item->isEnabled());
    // Only the enabled state is followed afterwards. With the button as context object, the
    // connection ends when the button is deleted, so the captured pointer is not used after that.
    QObject::connect(item, &QAction::changed, button,
                     [item, button] { button->setEnabled(item->isEnabled()); });
    QObject::connect(button, &QAction::triggered, item, [item] { item->trigger(); });
    AddBarAction(bar, button, before);
}

}  // namespace

// Creates a menu item with its object name, caption, hint and shortcut.
static QAction* AddItem(QWidget* owner, QMenu* menu, const char* name, const QString& caption,
                        const QString& hint = {}, const QKeySequence& key = {}) {
    // The owner, here the window, deletes the action; a menu or toolbar showing it only refers to
    // it. The object name is what Action() and the toolbar code look it up by, so renaming an item
    // means changing those callers too.
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) action->setToolTip(hint);
    if (!key.isEmpty()) action->setShortcut(key);
    // Shortcuts work while the window has the focus anywhere, also for items in hidden menus.
    action->setShortcutContext(Qt::WindowShortcut);
    // AddMenuItem passes no menu, because it chooses the position itself.
    if (menu) menu->addAction(action);
    // Being attached to the window as well keeps the shortcut independent of whether the menu is
    // shown in the bar.
    owner->addAction(action);
    return action;
}

void TQALmain::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The order here is both the order in the bar and the index order of m_menus, so it has to
    // stay in step with what Menu() returns for each TMainMenu value.
    const QString titles[7] = {tr("Soubor"), tr("Úpravy"),   tr("Nastavení"), tr("Zobrazení"),
                               tr("Export"), tr("Nápověda"), tr("Debug")};
    for (int i = 0; i < 7; ++i) {
        m_menus[i] = bar->addMenu(titles[i]);
        m_menus[i]->setToolTipsVisible(true);
    }

    // Soubor
    QMenu* file = Menu(TMainMenu::File);
    connect(AddItem(this, file, "QALmenuitemNewMap", tr("Nová mapa"), tr("Nová mapa (Ctrl+N)"),
                    QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &TQALmain::NewMapClick);
    connect(AddItem(this, file, "QALmenuitemSaveMap", tr("Uložit mapu"), tr("Uložit mapu (Ctrl+S)"),
                    QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &TQALmain::SaveMapClick);
    connect(AddItem(this, file, "QALmenuitemSaveAs", tr("Uložit jako..."), {},
                    QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)),
            &QAction::triggered, this, &TQALmain::SaveAsClick);
    connect(AddItem(this, file, "QALmenuitemOpenMap", tr("Otevřít mapu"),
                    tr("Otevřít (načíst) mapu (Ctrl+O)"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &TQALmain::OpenMapClick);
    connect(AddItem(this, file, "QALmenuitemCloseMap", tr("Zavřít mapu"),
                    tr("Zavřít mapu (Ctrl+Q)"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &TQALmain::CloseMapClick);
    file->addSeparator();
    connect(
        AddItem(this, file, "QALmenuitemExit", tr("Konec"), {}, QKeySequence(Qt::CTRL | Qt::Key_X)),
        &QAction::triggered, this, &TQALmain::ExitClick);
    // Starts hidden, with an untranslated caption and no shortcut, so the menu offers no way to
    // it; code can still look it up by name and trigger it.
    QAction* secret = AddItem(this, file, "QALmenuitemSecretSave", QStringLiteral("SecretSave"));
    secret->setVisible(false);
    connect(secret, &QAction::triggered, this, &TQALmain::SecretSaveClick);

    // Úpravy
    connect(AddItem(this, Menu(TMainMenu::Edit), "QALmenuitemUndo", tr("Zpět"),
                    tr("Vrátit poslední změnu (Ctrl+Z)"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, &TQALmain::UndoClick);

    // Nastavení
    QMenu* settings = Menu(TMainMenu::Settings);
    QAction* expert = AddItem(this, settings, "QALmenuitemExpertMode", tr("Expert"));
    expert->setCheckable(true);
    // A click toggles the item first and then hands its new state to the setter. The setter's own
    // setChecked does not emit triggered, so it cannot call itself again; the other check items
    // rely on the same.
    connect(expert, &QAction::triggered, this, &TQALmain::SetExpertMode);
    QAction* fast = AddItem(this, settings, "QALmenuitemFastPanel", tr("Rychlý panel"));
    fast->setCheckable(true);
    connect(fast, &QAction::triggered, this, &TQALmain::SetFastPanel);
    QMenu* width = settings->addMenu(tr("Šířka panelu"));
    // A configured width of 4, 6, 8 or 9 ticks no item, so the group allows none.
    m_panelWidthGroup = new QActionGroup(this);
    // This policy also lets a click on the ticked width untick it. PanelWidthClick then sets the
    // tick again, so choosing 5 twice leaves 5 ticked.
    m_panelWidthGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const int widths[4] = {3, 5, 7, 10};
    const char* widthNames[4] = {"QALmenuitemPanelWidth3", "QALmenuitemPanelWidth5",
                                 "QALmenuitemPanelWidth7", "QALmenuitemPanelWidth10"};
    const QString widthCaptions[4] = {tr("3 dlaždice"), tr("5 dlaždic"), tr("7 dlaždic"),
                                      tr("10 dlaždic")};
    for (int i = 0; i < 4; ++i) {
        QAction* item = AddItem(this, width, widthNames[i], widthCaptions[i]);
        item->setCheckable(true);
        m_panelWidthGroup->addAction(item);
        // Copied into a local so that each lambda keeps its own width: the second item calls
        // PanelWidthClick(5).
        const int columns = widths[i];
        connect(item, &QAction::triggered, this, [this, columns] { PanelWidthClick(columns); });
        m_panelWidthActions[i] = item;
    }
    m_panelWidthActions[0]->setChecked(true);

    // Zobrazení
    QMenu* view = Menu(TMainMenu::View);
    QMenu* grid = view->addMenu(tr("Síť"));
    // The setting is not inherited from the parent menu, so a submenu with hints needs it as well.
    grid->setToolTipsVisible(true);
    QAction* showGrid =
        AddItem(this, grid, "QALmenuitemShowGrid", tr("Zobrazit"),
                tr("Zobrazit/skrýt síť (Ctrl+G)"), QKeySequence(Qt::CTRL | Qt::Key_G));
    showGrid->setCheckable(true);
    showGrid->setChecked(true);
    connect(showGrid, &QAction::triggered, this, &TQALmain::SetShowGrid);
    m_sizeMenu = view->addMenu(tr("Velikost polí"));
    // Exclusive by default: ticking one size unticks the others, so CheckSizeAction never has to
    // clear a tick.
    auto* sizeGroup = new QActionGroup(this);
    const char* sizeNames[4] = {"QALmenuitemSmallSquares", "QALmenuitemMediumSquares",
                                "QALmenuitemSubLargeSquares", "QALmenuitemLargeSquares"};
    const QString sizeCaptions[4] = {tr("Malá (10pix)"), tr("Střední (20 pix)"),
                                     tr("Středně velká (30 pix)"), tr("Velká (40 pix)")};
    const Qt::Key sizeKeys[4] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < 4; ++i) {
        QAction* item = AddItem(this, m_sizeMenu, sizeNames[i], sizeCaptions[i], {},
                                QKeySequence(Qt::CTRL | sizeKeys[i]));
        item->setCheckable(true);
        sizeGroup->addAction(item);
        // Gives 10, 20, 30 and 40 for i = 0 to 3; CheckSizeAction reverses this formula, so the
        // two have to change together.
        const int size = 10 * (i + 1);
        connect(item, &QAction::triggered, this, [this, size] { SetSquareSize(size); });
        m_sizeActions[i] = item;
    }
    m_sizeActions[3]->setChecked(true);
    connect(AddItem(this, view, "QALmenuitemRepaint", tr("Aktualizuj"), {},
                    QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, &TQALmain::RepaintAll);
    QAction* pencil =
        AddItem(this, view, "QALmenuitemPencilDrawing", tr("Kresli tužkou"), tr("Kresli tužkou"));
    pencil->setCheckable(true);
    // BuildToolBar puts this action itself on the bar instead of a copy, so it needs its picture
    // by then.
    pencil->setIcon(MakeIcon(TIcon::Pencil));
    connect(pencil, &QAction::triggered, this, &TQALmain::SetPencilDrawing);
    QAction* hints =
        AddItem(this, view, "QALmenuitemLegendsAsHints", tr("Ukazuj legendy"),
                DialogText(tr(
                    "Je-li \"zaškrtnuto\", při najetí myší nad políčko s legendou se tato legenda "
                    "zobrazí jako \"bublinová nápověda\".")));
    hints->setCheckable(true);
    hints->setChecked(true);
    connect(hints, &QAction::triggered, this, &TQALmain::SetLegendsAsHints);
    view->setToolTipsVisible(true);

    // Export, Nápověda and Debug get their items from the commands that fill them; an empty
    // menu stays out of the bar.
    UpdateMenuBar();
}

// Adds a command from outside the fixed set and returns its action unconnected, so the caller
// attaches the handler. The item goes in front of the one named by before, or to the end when
// before is null or names an item of another menu.
QAction* TQALmain::AddMenuItem(TMainMenu menu, const char* objectName, const QString& caption,
                               const QString& hint, const QKeySequence& key, const char* before) {
    QAction* action = AddItem(this, nullptr, objectName, caption, hint, key);
    QAction* next = before ? Action(before) : nullptr;
    if (next && Menu(menu)->actions().contains(next))
        Menu(menu)->insertAction(next, action);
    else
        Menu(menu)->addAction(action);
    // The first item of an empty Export, Help or Debug menu is what can bring that menu into the
    // bar.
    UpdateMenuBar();
    return action;
}

void TQALmain::AddFastRunButton(QAction* action, const char* before) {
    // An item that already has a picture keeps it. Otherwise the object name decides, Floor before
    // Legend, so a name containing both gets the floors; any other name gets the export picture.
    // This comes first because AddItemButton copies the icon.
    if (action->icon().isNull()) {
        const QString name = action->objectName();
        if (name.contains(QStringLiteral("Floor")))
            action->setIcon(MakeIcon(TIcon::Floors));
        else if (name.contains(QStringLiteral("Legend")))
            action->setIcon(MakeIcon(TIcon::Legends));
        else
            action->setIcon(MakeIcon(TIcon::Export));
    }
    QAction* next = before ? Action(before) : nullptr;
    // A position outside the bar falls back to the end. A copied button is named after its item
    // plus "Button", so "QALmenuitemUndo" names the menu item, which is not in the bar, and would
    // append.
    if (next && !m_fastRunBar->actions().contains(next)) next = nullptr;
    // Check items show their state on the button and menus open from it: those buttons are the
    // actions themselves.
    if (action->isCheckable() || action->menu())
        AddBarAction(m_fastRunBar, action, next);
    else
        AddItemButton(m_fastRunBar, action, next);
}

// Has to run again whenever items are added or DebugMode changes, since nothing here watches for
// that. Qt counts a menu holding only separators or hidden items as empty, so such a menu stays
// out as well.
void TQALmain::UpdateMenuBar() {
    for (TMainMenu m : {TMainMenu::Export, TMainMenu::Help})
        Menu(m)->menuAction()->setVisible(!Menu(m)->isEmpty());
    Menu(TMainMenu::Debug)
        ->menuAction()
        ->setVisible(m_switches.DebugMode && !Menu(TMainMenu::Debug)->isEmpty());
}

void TQALmain::BuildToolBar() {
    m_fastRunBar = new QToolBar(tr("Rychlý panel"), this);
    m_fastRunBar->setObjectName(QStringLiteral("FastRunBar"));
    m_fastRunBar->setIconSize(QSize(24, 24));
    m_fastRunBar->setMovable(false);
    m_fastRunBar->setFloatable(false);
    m_fastRunBar->setFixedHeight(36);
    // Disabled so that Qt's own show/hide entry cannot change the bar behind SetFastPanel, which
    // would leave the tick and m_window.FastPanel wrong.
    m_fastRunBar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, m_fastRunBar);
    // The toolbar follows "Rychlý panel" alone, never the menu bar's context menu.
    setContextMenuPolicy(Qt::NoContextMenu);

    auto button = [this](QAction* action, TIcon icon) {
        // The icon is set on the menu item first, so the menu shows it too and AddItemButton can
        // copy it.
        action->setIcon(MakeIcon(icon));
        AddItemButton(m_fastRunBar, action);
    };
    button(Action("QALmenuitemNewMap"), TIcon::NewMap);
    button(Action("QALmenuitemOpenMap"), TIcon::OpenMap);
    button(Action("QALmenuitemSaveMap"), TIcon::SaveMap);
    button(Action("QALmenuitemCloseMap"), TIcon::CloseMap);
    m_fastRunBar->addSeparator();
    button(Action("QALmenuitemUndo"), TIcon::Undo);
    m_fastRunBar->addSeparator();

    // "Velikost polí": the button toggles the grid, its arrow opens the size menu.
    auto* sizes = new QToolButton(m_fastRunBar);
    sizes->setObjectName(QStringLiteral("FastRunSizes"));
    sizes->setIcon(MakeIcon(TIcon::Grid));
    sizes->setToolTip(DialogText(
        tr("Tlačítko: Zobrazit/Skrýt síť.\rNabídka : Velikost políček (Ctrl+1 - Ctrl+4)")));
    // The same menu object as in the View menu, so its ticks agree in both places. The button does
    // not take ownership of it.
    sizes->setMenu(m_sizeMenu);
    sizes->setPopupMode(QToolButton::MenuButtonPopup);
    sizes->setFixedSize(43, 30);
    // The button holds no state of its own: it inverts the stored flag, and SetShowGrid then
    // updates the menu tick.
    connect(sizes, &QToolButton::clicked, this, [this] { SetShowGrid(!m_window.ShowGrid); });
    // addWidget returns the action that stands for the widget in the bar. Its name lets other
    // buttons be placed before it.
    m_fastRunBar->addWidget(sizes)->setObjectName(QStringLiteral("FastRunSizesAction"));

    // "Kresli tužkou": the check item itself, so the button shows its pressed state.
    AddBarAction(m_fastRunBar, Action("QALmenuitemPencilDrawing"));
}

// ---- display modes and their commands ----

void TQALmain::CheckSizeAction(int size) {
    // Size 10 gives index 0 and 40 gives 3; 5 gives -1 and 50 gives 4, which change no tick.
    // Division drops the remainder, so 25 would tick the 20 pix item.
    const int index = size / 10 - 1;
    if (index >= 0 && index < 4) m_sizeActions[index]->setChecked(true);
}

void TQALmain::CheckPanelWidthAction(int columns) {
    // Cleared first because a width without an item, such as 6, must leave no tick behind from the
    // previous width.
    for (QAction* a : m_panelWidthActions) a->setChecked(false);
    const int widths[4] = {3, 5, 7, 10};
    for (int i = 0; i < 4; ++i)
        if (widths[i] == columns) m_panelWidthActions[i]->setChecked(true);
}

bool TQALmain::SetSquareSize(int size) {
    if (!SquareSizeAllowed(m_editor, m_window, size, m_dialogs)) {
        // The click has already moved the tick to the refused size. m_window.SquareSize still
        // holds the old one, so the tick goes back to it.
        CheckSizeAction(m_window.SquareSize);
        return false;
    }
    CheckSizeAction(size);
    m_window.SquareSize = size;
    // Without an open map the size is only stored, and there is no floor to prepare the grid for.
    if (m_editor.MapOpen) PrepareEditGrid(m_editor.CurrentFloor, size);
    return true;
}

void TQALmain::SetShowGrid(bool shown) {
    m_window.ShowGrid = shown;
    Action("QALmenuitemShowGrid")->setChecked(shown);
    // Asked after ShowGrid is stored, so the line width can follow the new value.
    m_grid->SetLineWidth(m_window.GridLineWidth());
    RepaintAll();
}

void TQALmain::SetPencilDrawing(bool on) {
    m_window.PencilDrawing = on;
    Action("QALmenuitemPencilDrawing")->setChecked(on);
    RepaintAll();
}

void TQALmain::SetExpertMode(bool on) {
    m_editor.ExpertMode = on;
    Action("QALmenuitemExpertMode")->setChecked(on);
}

void TQALmain::SetFastPanel(bool on) {
    m_window.FastPanel = on;
    Action("QALmenuitemFastPanel")->setChecked(on);
    // Needs the toolbar from BuildToolBar, so this setter cannot run before it.
    m_fastRunBar->setVisible(on);
}

void TQALmain::SetLegendsAsHints(bool on) {
    m_window.LegendsAsHints = on;
    Action("QALmenuitemLegendsAsHints")->setChecked(on);
    // Removes a legend hint already set on the grid, which would otherwise remain after the mode
    // is off.
    if (!on) m_grid->SetHintText(QString());
}

void TQALmain::PanelWidthClick(int columns) {
    CheckPanelWidthAction(columns);
    MakePanelWide(columns);
    RepaintAll();
}

void TQALmain::UndoClick() {
    // A refused undo leaves title and drawing as they are; only a successful one refreshes both.
    if (!UndoCommand(m_editor, m_dialogs)) return;  // it beeps
    UpdateTitle();
    RepaintAll();
}

// ---- the configuration, applied once at the first activation ----

void TQALmain::ApplyConfiguration() {
    // Read first, because UpdateMenuBar below depends on DebugMode to decide whether the Debug
    // menu may appear.
    m_switches = ReadUserSwitches(m_config);
    // The partner switches; the partner commands attach from outside (TUlmarMenu).
    m_editor.UlmarMode = m_switches.UlmarMode;
    m_editor.UlmarGuard = m_switches.UlmarGuard;
    UpdateMenuBar();

    ReadSavedSettings(m_config, m_settings);
    // Sent before the setters run, so directly connected receivers get the saved settings before
    // the window applies them.
    emit settingsRead(m_settings);
    SetExpertMode(m_settings.ExpertMode);
    SetPencilDrawing(m_settings.PencilDrawing);
    // Without a ZOOM entry the window keeps its current square size instead of taking the one in
    // m_settings.
    if (m_config.ConfigHas("ZOOM")) SetSquareSize(m_settings.SquareSize);
    SetFastPanel(m_settings.FastPanel);
    // The width is applied even when no menu item offers it: 6 columns widen the panel and leave
    // all four items unticked.
    MakePanelWide(m_settings.TileColumns);
    CheckPanelWidthAction(m_settings.TileColumns);
    // Comes last, so the map opens with the modes, square size and panel width already in place.
    m_commands->OpenLastMap(m_config);
}
