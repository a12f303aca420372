/*
 * Builds the tile-set editor's window and passes its button clicks to TSetEditor. A command goes
 * through Run, which copies the widgets into the editor, executes the command and redraws the
 * roots and lists from the result; between commands the widgets hold the user's input. The BMP and
 * web halves share one builder and differ by TListKind. The root check takes the same path, when
 * the window first appears and when the application becomes active.
 */
#include "main_window.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "cp1250_field.h"

// Build order matters: the editor comes first because its values fill the fields, and FromEditor
// runs after MakeSide has created the lists and root fields it writes to.
TQALSEmain::TQALSEmain(TSetsDialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QWidget(parent), m_editor(dialogs, programFolder) {
    setObjectName(QStringLiteral("QALSEmain"));
    setWindowTitle(QStringLiteral("QAL Vovozi Ror"));

    m_author = new QLineEdit(m_editor.Author, this);
    m_author->setObjectName(QStringLiteral("AuthNameEdit"));
    m_setName = new QLineEdit(m_editor.SetName, this);
    m_setName->setObjectName(QStringLiteral("SetNameEdit"));
    m_start = new QSpinBox(this);
    m_start->setObjectName(QStringLiteral("SpinEdit1"));
    m_start->setRange(TSetEditor::MinStart, TSetEditor::MaxStart);  // at most 5 digits
    m_start->setSingleStep(TSetEditor::StartStep);
    m_start->setValue(m_editor.Start);
    m_start->setToolTip(tr("Vaše dlaždice budou postupně číslovány od tohoto čísla výš"));
    m_save = new QPushButton(tr("Uložit!"), this);
    m_save->setObjectName(QStringLiteral("saveSetButton"));
    QFont bold = m_save->font();
    bold.setBold(true);
    m_save->setFont(bold);
    connect(m_save, &QPushButton::clicked, this, [this] { Run([this] { m_editor.Save(); }); });

    m_importSheet =
        new QPushButton(QCoreApplication::translate("qalsets", "Importovat arch dlaždic..."), this);
    m_importSheet->setObjectName(QStringLiteral("importSheetButton"));
    m_importSheet->setToolTip(QCoreApplication::translate(
        "qalsets", "Rozřeže obrázek s mřížkou dlaždic (PNG, BMP, JPEG) a buňky převede na "
                   "dlaždice 40 x 40 ve složce sady v kořeni BMP"));
    connect(m_importSheet, &QPushButton::clicked, this,
            [this] { Run([this] { m_editor.ImportSheet(); }); });

    auto* fields = new QFormLayout;
    fields->addRow(tr("Jméno autora:"), m_author);
    fields->addRow(tr("Název sady:"), m_setName);
    fields->addRow(tr("Číslovat od:"), m_start);
    // The control file holds cp1250: what it cannot hold is replaced at once, with a warning.
    m_cp1250Warning = NewCp1250WarningLabel(this);
    for (QLineEdit* edit : {m_author, m_setName}) InstallCp1250Guard(edit, m_cp1250Warning);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    auto* actions = new QVBoxLayout;
    actions->addWidget(m_importSheet);
    actions->addWidget(m_save);
    top->addLayout(actions);
    top->setAlignment(actions, Qt::AlignBottom);
    auto* sides = new QHBoxLayout;
    sides->addWidget(MakeSide(TListKind::Bmp));
    sides->addWidget(MakeSide(TListKind::Web));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_cp1250Warning);
    layout->addLayout(sides, 1);
    FromEditor();

    resize(760, 520);
    setFixedSize(size());
    // rect().center() is the middle measured from the window's own corner. At 760 x 520 it is
    // (379, 259), so on a free area of 1920 x 1080 starting at (0, 0), with its centre at (959,
    // 539), the corner goes to (580, 280).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The roots are checked when the program is activated from outside, not at every return
    // from its own dialogs (those would ask again and again while a root stays unset).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Not while one of its own dialogs is open: the questions would stack on top of it.
        if (s == Qt::ApplicationActive && isVisible() && !QApplication::activeModalWidget())
            Activated();
    });
}

// Fills the m_side entry of one kind and returns the finished half. List, RootEdit and Button read
// that entry, so they give null until this has run.
QWidget* TQALSEmain::MakeSide(TListKind kind) {
    const bool bmp = kind == TListKind::Bmp;
    TSide& side = m_side[int(kind)];
    auto* box = new QWidget(this);
    side.List = new QListWidget(box);
    side.List->setObjectName(bmp ? QStringLiteral("BMPlist") : QStringLiteral("WEBlist"));
    side.List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    side.Root = new QLineEdit(box);
    side.Root->setObjectName(bmp ? QStringLiteral("BMProotEdit") : QStringLiteral("WEBrootEdit"));
    side.Root->setToolTip(
        bmp ? tr("Tato část názvů souborů se nebude do sady zapisovat. Text zde by "
                 "měl končit \"Tiles\\\" ")
            : tr("Tato část názvu WEBových souborů se nebude do sady zapisovat."));
    // Same order as TButton, whose value is the index into texts, names and Buttons, so a new
    // button needs the same place in each. QT_TR_NOOP only marks a text; tr() below looks it up.
    const char* texts[] = {
        QT_TR_NOOP("+ Soubor"), QT_TR_NOOP("+ Složka"), QT_TR_NOOP("- Soubory"), "^", "v", "..."};
    const char* names[] = {"AddFileButton", "AddFolderButton", "RemoveButton",
                           "UpButton",      "DownButton",      "RootButton"};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(tr(texts[i]), box);
        button->setObjectName((bmp ? QStringLiteral("BMP") : QStringLiteral("WEB")) +
                              QLatin1String(names[i]));
        side.Buttons[i] = button;
    }
    // Connects one button. The command is copied into the slot because it must outlive this call;
    // side refers to a member and is used only while connecting.
    auto on = [this, &side](TButton b, auto command) {
        connect(side.Buttons[int(b)], &QPushButton::clicked, this,
                [this, command] { Run(command); });
    };
    on(TButton::AddFile, [this, kind] { m_editor.AddFiles(kind); });
    on(TButton::AddFolder, [this, kind] { m_editor.AddFolder(kind); });
    on(TButton::Remove, [this, kind] { m_editor.RemoveSelected(kind); });
    on(TButton::Up, [this, kind] { m_editor.Move(kind, -1); });
    on(TButton::Down, [this, kind] { m_editor.Move(kind, +1); });
    on(TButton::Root, [this, kind] { m_editor.ChooseRoot(kind); });

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(bmp ? tr("BMP soubory: ") : tr("WEBové soubory:"), box), 0, 0, 1, 4);
    grid->addWidget(side.List, 1, 0, 1, 4);
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) buttons->addWidget(side.Buttons[i]);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 4);
    grid->addWidget(new QLabel(bmp ? tr("BMP kořen:") : tr("WEBOVÝ kořen:"), box), 2, 0);
    grid->addWidget(side.Root, 2, 1, 1, 3);
    side.Buttons[int(TButton::Root)]->setFixedWidth(32);
    grid->addWidget(side.Buttons[int(TButton::Root)], 2, 4);
    return box;
}

QPushButton* TQALSEmain::Button(TListKind kind, TButton button) const {
    return m_side[int(kind)].Buttons[int(button)];
}

// Without ToEditor the command would work on old text and an old selection; without FromEditor its
// result would not show.
template <typename F>
void TQALSEmain::Run(F command) {
    ToEditor();
    command();
    FromEditor();
}

void TQALSEmain::ToEditor() {
    m_editor.Author = m_author->text();
    m_editor.SetName = m_setName->text();
    m_editor.Start = m_start->value();
    m_editor.BmpRoot = RootEdit(TListKind::Bmp)->text();
    m_editor.WebRoot = RootEdit(TListKind::Web)->text();
    // Row i of the widget is item i of the editor, which holds because FromEditor rebuilds the
    // widget after each command. Items added to the editor outside Run would have no row here, and
    // item() would return null.
    for (TListKind kind : {TListKind::Bmp, TListKind::Web}) {
        TPictureList& list = m_editor.List(kind);
        for (qsizetype i = 0; i < list.Items.size(); ++i)
            list.Selected[i] = List(kind)->item(int(i))->isSelected();
    }
}

// Author, set name and start number are not written back, so those fields keep what the user
// typed.
void TQALSEmain::FromEditor() {
    RootEdit(TListKind::Bmp)->setText(m_editor.BmpRoot);
    RootEdit(TListKind::Web)->setText(m_editor.WebRoot);
    for (TListKind kind : {TListKind::Bmp, TListKind::Web}) {
        const TPictureList& list = m_editor.List(kind);
        QListWidget* widget = List(kind);
        // Read before clear(), which resets the current row to -1.
        const int scroll = widget->currentRow();
        widget->clear();
        widget->addItems(list.Items);
        for (qsizetype i = 0; i < list.Items.size(); ++i)
            widget->item(int(i))->setSelected(list.Selected[i]);
        // Brings the first selected item into view. With none selected it goes to the earlier
        // current row, if the list still reaches that far: with row 7 and five items left, nothing
        // is scrolled to.
        const qsizetype selected = list.Selected.indexOf(true);
        if (selected >= 0)
            widget->scrollToItem(widget->item(int(selected)));
        else if (scroll >= 0 && scroll < widget->count())
            widget->scrollToItem(widget->item(scroll));
    }
}

void TQALSEmain::Activated() {
    // Dialogs opened by the check run their own event loop, in which another activation can
    // arrive; it is dropped instead of starting a second round of questions inside the first.
    if (m_activating) return;
    m_activating = true;
    Run([this] { m_editor.Activate(); });
    m_activating = false;
}

void TQALSEmain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events also come when a hidden window is shown again; only the first one starts the
    // check.
    if (m_shown) return;
    m_shown = true;
    // After the window is on screen, so that the questions stand in front of it.
    QTimer::singleShot(0, this, [this] { Activated(); });
}
