/*
 * Shows the export's settings dialog, the question which floors to export, and the progress with
 * its cancel button. TQALexportparams works on a copy of the settings, m_values: Run loads the
 * caller's settings into it and into the widgets, shows the dialog and stores the result back.
 * Colours and fonts change in m_values as they are chosen; the other settings stay in the widgets
 * until Store reads them. TExportProgress builds its dialog at the first step and answers each
 * step with whether to go on.
 */
#include "export_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "colors.h"
#include "export_commands.h"
#include "qt_dialogs.h"

namespace {

// The settings hold red in the lowest byte, while Qt wants it in the highest of the three:
// 0x0000FF is red here and becomes 0xFF0000.
QColor FromBgr(uint32_t bgr) {
    return QColor::fromRgb(SwapRedBlue(bgr));
}

void Hint(QWidget* w, const QString& text) {
    w->setToolTip(DialogText(text));
}

// A group of radio buttons in columns of `rows`; the button group's ids are the item indexes.
QButtonGroup* RadioGroup(QGroupBox* box, const char* name, const std::vector<const char*>& items,
                         int rows) {
    box->setObjectName(QString::fromUtf8(name));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // A free function has no tr(), so the translation context is named outright; callers mark
        // their captions with QT_TR_NOOP.
        auto* radio = new QRadioButton(
            QCoreApplication::translate("TQALexportparams", items[static_cast<std::size_t>(i)]),
            box);
        radio->setObjectName(QStringLiteral("%1Item%2").arg(QString::fromUtf8(name)).arg(i));
        // Fills column by column: with 3 rows, item 5 goes to row 2 of column 1, both counted from
        // 0.
        grid->addWidget(radio, i % rows, i / rows);
        // Load and Store use this id as the stored value, so reordering a caption list changes
        // what saved settings mean.
        group->addButton(radio, i);
    }
    return group;
}

QFont ButtonFont(const TFontChoice& f) {
    QFont font(QString::fromStdString(f.Name));
    // Qt does not accept a point size of 0 or less.
    font.setPointSize(std::max(1, f.Size));
    return font;
}

}  // namespace

TQALexportparams::TQALexportparams(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("QALexportparams"));
    setWindowTitle(tr("Parametry exportu"));
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns);

    // ---- common settings ----
    auto* common = new QGroupBox(tr("Společná nastavení"), this);
    auto* c = new QVBoxLayout(common);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(new QLabel(tr("Tloušťka čar sítě:"), common));
    m_grid = new QSpinBox(common);
    m_grid->setObjectName(QStringLiteral("gridSizespin"));
    // The lower bound is only a start value; Load replaces it with GridMinimum.
    m_grid->setRange(1, 3);
    m_grid->setValue(2);
    if (auto* edit = m_grid->findChild<QLineEdit*>()) edit->setReadOnly(true);  // arrows only
    Hint(m_grid,
         tr("Pomocí zobáčků nastavte tloušťku čtvercové sítě\rPozor! při HTML exportu volba 0 "
            "způsobí, že nebudou zvýrazněna políčka s legendou!"));
    gridRow->addWidget(m_grid);
    gridRow->addStretch();
    c->addLayout(gridRow);

    auto* status = new QGroupBox(tr("Co exportovat:"), common);
    // StatusItem by position: 0 all squares, 1 normal, 2 pencil, 3 normal and pencil.
    m_status = RadioGroup(
        status, "StatusRestrictionRadio",
        {QT_TR_NOOP("Všechny dlaždice (mapa pro PJ)"), QT_TR_NOOP("Jen \"Kreslené normálně\""),
         QT_TR_NOOP("Jen \"Kreslené tužkou\""), QT_TR_NOOP("Kreslené tužkou i normálně")},
        4);
    Hint(
        status,
        tr("Toto nastavení se týká pouze funkce \"Exportuj viditelné oblasti\".\rUmožňuje vám "
           "určit, zda se mají exportovat: \r(1) Všechny čtverce ,\r(2) pouze čtverce, které "
           "hrdinové viděli (normální),\r(3) pouze čtverce, které hrdinové neviděli, ale znají "
           "(tužka).\r(4) pouze čtverce, které hrdinové viděli nebo znají (tzn. kromě skrytých)."));
    c->addWidget(status);

    auto* size = new QGroupBox(tr("Rozměry dlaždic"), common);
    // SizeItem by position: 0 to 3 for 10, 20, 30 and 40 pixels.
    m_size = RadioGroup(size, "ImageSizeRadio",
                        {QT_TR_NOOP("Miniaturní (10x10 pixelů)"), QT_TR_NOOP("Malé (20x20 pixelů)"),
                         QT_TR_NOOP("Střední (30x30 pixelů)"), QT_TR_NOOP("Velké (40x40 pixelů)")},
                        4);
    Hint(
        size,
        tr("Upozornění: Použití jiné velikosti než 40x40 znamená VĚTŠÍ exportní soubor.\rMapa se "
           "tudíž bude o něco déle načítat.\rPři menší velikosti než 40x40 nemusí některé dlaždice "
           "vypadat hezky."));
    c->addWidget(size);

    auto* colour = new QGroupBox(tr("Barva sítě"), common);
    auto* colourRow = new QHBoxLayout(colour);
    auto* paletteBox = new QWidget(colour);
    paletteBox->setObjectName(QStringLiteral("ColGrid"));
    Hint(paletteBox, tr("Zvolte barvu sítě mezi políčky mapy"));
    auto* paletteGrid = new QGridLayout(paletteBox);
    paletteGrid->setSpacing(2);
    paletteGrid->setContentsMargins(0, 0, 0, 0);
    // Exclusive by default, which ShowOtherColor has to lift for a moment.
    m_palette = new QButtonGroup(this);
    for (int i = 0; i < 16; ++i) {
        auto* b = new QToolButton(paletteBox);
        b->setObjectName(QStringLiteral("ColGrid%1").arg(i));
        b->setCheckable(true);
        b->setFixedSize(18, 18);
        b->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:1px solid gray}"
                                        "QToolButton:checked{border:2px solid #E00000}")
                             .arg(FromBgr(kGridPalette[static_cast<std::size_t>(i)]).name()));
        // Two rows of eight: entry 10 takes the third place in the second row.
        paletteGrid->addWidget(b, i / 8, i % 8);
        m_palette->addButton(b, i);
    }
    colourRow->addWidget(paletteBox);
    m_other = new QPushButton(tr("Jiná..."), colour);
    m_other->setObjectName(QStringLiteral("btnOtherGridColor"));
    Hint(m_other,
         tr("Po kliknutí na toto tlačítko můžete pro barvu sítě zvolit jakoukoliv barvu."));
    colourRow->addWidget(m_other);
    c->addWidget(colour);

    m_floorName = new QCheckBox(tr("Vypisovat názvy pater"), common);
    m_floorName->setObjectName(QStringLiteral("cbDispFloorName"));
    Hint(m_floorName, tr("Má program nad každé patro vypsat jeho název?"));
    m_bigger = new QCheckBox(tr("...větší"), common);
    m_bigger->setObjectName(QStringLiteral("cbBiggerFloorName"));
    Hint(m_bigger, tr("Má být vypsaný název napsán větším písmem?"));
    m_coords = new QCheckBox(tr("Přidat souřadnice"), common);
    m_coords->setObjectName(QStringLiteral("cbDispCoordSystem"));
    Hint(m_coords, tr("Chcete mít nad a vlevo od mapy souřadnice (sloupce 1...; řádky A...)?"));
    m_relative = new QCheckBox(tr("...relativní"), common);
    m_relative->setObjectName(QStringLiteral("cbRelativeCoordSystem"));
    Hint(m_relative, tr("...Má mít levý horní roh vždy souřadnice [A1]?"));
    // Puts each main box beside the one that depends on it; EnableDependents greys the second
    // while the first is off.
    for (auto [a, b] : {std::pair{m_floorName, m_bigger}, std::pair{m_coords, m_relative}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        row->addStretch();
        c->addLayout(row);
    }
    columns->addWidget(common);

    // ---- picture settings ----
    auto* picture = new QGroupBox(tr("Nastavení pro Export do obrázku"), this);
    auto* p = new QVBoxLayout(picture);
    m_legends = new QCheckBox(tr("Vypisovat legendy"), picture);
    m_legends->setObjectName(QStringLiteral("cbWriteLegends"));
    Hint(m_legends, tr("Mají se do obrázku vypisovat legendy?"));
    p->addWidget(m_legends);
    m_simple = new QCheckBox(tr("Pouze text (bez příznaků)"), picture);
    m_simple->setObjectName(QStringLiteral("cbSimpleLegends"));
    Hint(
        m_simple,
        tr("Tato volba způsobí vypisování legend v jednoduchém stylu (bez barev, velikostí atd.)"));
    p->addWidget(m_simple);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(tr("Počet vypisovaných znaků:"), picture));
    m_length = new QLineEdit(QStringLiteral("10"), picture);
    m_length->setObjectName(QStringLiteral("LegDispLengthEdit"));
    m_length->setMaxLength(3);
    m_length->setFixedWidth(40);
    Hint(m_length, tr("Kolik znaků legendy vypisovat? (1 - 128;)"));
    lengthRow->addWidget(m_length);
    lengthRow->addStretch();
    p->addLayout(lengthRow);
    auto* direction = new QGroupBox(tr("Legendy vypisovat směrem:"), picture);
    // Nine items in columns of three form a compass: the first column is north-west, west,
    // south-west, and item 4, the X, is the centre.
    m_direction =
        RadioGroup(direction, "LegendDirectionRadio",
                   {QT_TR_NOOP("SZ"), QT_TR_NOOP("Z"), QT_TR_NOOP("JZ"), QT_TR_NOOP("S"), "X",
                    QT_TR_NOOP("J"), QT_TR_NOOP("SV"), QT_TR_NOOP("V"), QT_TR_NOOP("JV")},
                   3);
    Hint(direction, tr("Kterým směrem od středu políčka se má nacházet text legendy?"));
    p->addWidget(direction);
    auto* fontsRow = new QHBoxLayout;
    const char* fontHints[2] = {
        QT_TR_NOOP("Normální písmo Legend.\rChcete-li, můžete pro vypisování normálních legend "
                   "použít jiné "
                   "písmo.\rPoznámka: Neměňte BARVU ani ŘEZ (tučné, kurzíva) - tyto parametry mění "
                   "program "
                   "sám."),
        QT_TR_NOOP(
            "Ruční písmo Legend.\rChcete-li, můžete pro vypisování \"ručních\" legend použít jiné "
            "písmo.\rPoznámka: Neměňte BARVU ani ŘEZ (tučné, kurzíva) - tyto parametry mění "
            "program "
            "sám.")};
    for (int i = 0; i < 2; ++i) {
        m_fonts[i] = new QPushButton(tr("Písmo"), picture);
        m_fonts[i]->setObjectName(QStringLiteral("btnFont%1").arg(i));
        Hint(m_fonts[i], tr(fontHints[i]));
        fontsRow->addWidget(m_fonts[i]);
        // i is captured by value, as the loop variable is gone by the time of a click. 0 is the
        // normal font, 1 the handwritten one.
        connect(m_fonts[i], &QPushButton::clicked, this, [this, i] { ChooseFontOf(i); });
    }
    p->addLayout(fontsRow);
    m_quality = new QSlider(Qt::Horizontal, picture);
    m_quality->setObjectName(QStringLiteral("JPGqualityBar"));
    // A loaded quality outside this range is moved to the nearer end by the slider, and Store then
    // returns that value.
    m_quality->setRange(50, 100);
    m_quality->setPageStep(5);
    m_quality->setTickInterval(5);
    m_quality->setTickPosition(QSlider::TicksBelow);
    m_quality->setValue(75);
    Hint(m_quality,
         tr("Pokud exportujete do JPG, můžete zde nastavit kvalitu obrazu (vlevo nejhorší, vpravo "
            "nejlepší)"));
    p->addWidget(m_quality);
    p->addStretch();
    columns->addWidget(picture);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // idClicked comes from the user's clicks and not from setChecked, so ShowOtherColor can set
    // the buttons without starting this again.
    connect(m_palette, &QButtonGroup::idClicked, this, [this](int id) {
        ChoosePaletteEntry(m_values, id);
        ShowOtherColor();
    });
    connect(m_other, &QPushButton::clicked, this, [this] {
        // An empty result leaves the colour and the palette selection as they were.
        if (const auto chosen = m_dialogs.ChooseColor(m_values.OtherColor)) {
            ChooseOtherColor(m_values, *chosen);
            ShowOtherColor();
        }
    });
    // Runs when the field loses the focus or Enter is pressed, not at each key, so a number half
    // typed is left alone.
    connect(m_length, &QLineEdit::editingFinished, this, [this] {
        m_length->setText(
            QString::fromStdString(LegendLengthOnLeave(m_length->text().toStdString())));
    });
    for (QCheckBox* box : {m_floorName, m_coords, m_legends})
        connect(box, &QCheckBox::toggled, this, &TQALexportparams::EnableDependents);

    // Shows the initial settings, so the radio groups have a checked item from the start. The size
    // is fixed only afterwards, because button fonts set in Load can change the space needed.
    Load(m_values);
    adjustSize();
    setFixedSize(sizeHint());
}

void TQALexportparams::ShowOtherColor() {
    QPalette pal = m_other->palette();
    // The button's caption serves as the colour sample, so it must be redrawn whenever OtherColor
    // changes.
    pal.setColor(QPalette::ButtonText, FromBgr(m_values.OtherColor));
    m_other->setPalette(pal);
    // No entry is shown selected when the colour is none of the palette's.
    m_palette->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, hence the switch off before
    // this loop and on after it.
    for (QAbstractButton* b : m_palette->buttons())
        b->setChecked(m_palette->id(b) == m_values.PaletteIndex);
    m_palette->setExclusive(true);
}

void TQALexportparams::ChooseFontOf(int which) {
    // A reference into m_values, so the choice is kept there at once and reaches the caller
    // through Store.
    TFontChoice& font = which == 0 ? m_values.NormalFont : m_values.HandwrittenFont;
    const auto chosen = m_dialogs.ChooseFont(font);
    if (!chosen) return;
    font = *chosen;
    // The program sets styles and colour of each legend itself.
    font.Bold = font.Italic = font.Underline = false;
    font.Color = 0;
    // A size of 24 becomes 16, and one of 8 becomes 10.
    font.Size = std::clamp(font.Size, 10, 16);
    m_fonts[which]->setFont(ButtonFont(font));
}

// Options that are greyed here keep their values in the widgets, and Store still reads them.
void TQALexportparams::EnableDependents() {
    m_bigger->setEnabled(m_floorName->isChecked());
    m_relative->setEnabled(m_coords->isChecked());
    // The direction box is not kept as a member; it is the parent of its radio buttons, and
    // disabling it disables them all.
    for (QWidget* w : {static_cast<QWidget*>(m_simple), static_cast<QWidget*>(m_length),
                       m_direction->buttons().first()->parentWidget()})
        w->setEnabled(m_legends->isChecked());
}

void TQALexportparams::Load(const TExportParams& v) {
    // Comes first, because ShowOtherColor below reads m_values. The constructor passes m_values
    // itself, which makes this a harmless self-assignment.
    m_values = v;
    // Comes before the value: a width of 0 would be raised to 1 while the constructor's minimum
    // still held.
    m_grid->setMinimum(v.GridMinimum);
    m_grid->setValue(v.GridWidth);
    // The status and size items must be 0 to 3, the ids given in the constructor, since button()
    // returns null for an id it does not know.
    m_status->button(v.StatusItem)->setChecked(true);
    m_size->button(v.SizeItem)->setChecked(true);
    ShowOtherColor();
    m_floorName->setChecked(v.FloorNames);
    m_bigger->setChecked(v.BiggerFloorName);
    m_coords->setChecked(v.Coordinates);
    m_relative->setChecked(v.RelativeCoordinates);
    m_legends->setChecked(v.WriteLegends);
    m_simple->setChecked(v.SimpleLegends);
    m_length->setText(QString::fromStdString(v.LegendLengthText));
    if (QAbstractButton* b = m_direction->button(v.DirectionItem)) b->setChecked(true);
    m_fonts[0]->setFont(ButtonFont(v.NormalFont));
    m_fonts[1]->setFont(ButtonFont(v.HandwrittenFont));
    m_quality->setValue(v.JpegQuality);
    // Called outright, because toggled is not sent for a box that already had the loaded state.
    EnableDependents();
}

void TQALexportparams::Store(TExportParams& v) {
    v = m_values;  // colours and fonts as chosen
    v.GridMinimum = m_grid->minimum();
    v.GridWidth = m_grid->value();
    // checkedId() is -1 when nothing is checked, and that is stored as item 0; the size and
    // direction items follow the same rule.
    v.StatusItem = std::max(0, m_status->checkedId());
    v.SizeItem = std::max(0, m_size->checkedId());
    v.FloorNames = m_floorName->isChecked();
    v.BiggerFloorName = m_bigger->isChecked();
    v.Coordinates = m_coords->isChecked();
    v.RelativeCoordinates = m_relative->isChecked();
    v.WriteLegends = m_legends->isChecked();
    v.SimpleLegends = m_simple->isChecked();
    v.LegendLengthText = m_length->text().toStdString();
    v.DirectionItem = std::max(0, m_direction->checkedId());
    v.JpegQuality = m_quality->value();
}

void TQALexportparams::Run(TExportParams& params) {
    Load(params);
    // The available geometry leaves out task bars. An area of 1920 x 1040 at the origin has its
    // centre at 959, 519 and a dialog of 600 x 400 at 299, 199, so the dialog moves to 660, 320.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The result of exec() is not looked at: leaving the dialog with Esc stores the settings just
    // as OK does.
    exec();
    Store(params);
}

// ---- the floors dialog ----

TQALexportFloorQuery::TQALexportFloorQuery(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QALexportFloorQuery"));
    setWindowTitle(tr("Exportovaná patra"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no close box
    auto* layout = new QHBoxLayout(this);
    // The number becomes the result of exec(). 0 for cancelling equals QDialog::Rejected, so Esc
    // counts as cancelling the export too.
    const std::pair<const char*, int> buttons[] = {
        {QT_TR_NOOP("Všechna patra"), kFloorQueryAll},
        {QT_TR_NOOP("Pouze toto patro"), kFloorQueryCurrent},
        {QT_TR_NOOP("Zrušit export"), 0}};
    for (const auto& [caption, result] : buttons) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(QStringLiteral("FloorQuery%1").arg(result));
        b->setMinimumSize(130, 48);
        layout->addWidget(b);
        // The copy result = result is needed because C++17 does not let a lambda capture a
        // structured binding by name alone.
        connect(b, &QPushButton::clicked, this, [this, result = result] { done(result); });
    }
}

int TQALexportFloorQuery::Run() {
    return exec();
}

// ---- progress ----

TExportProgress::~TExportProgress() {
    Done();
}

bool TExportProgress::Step(int floor, int band, int bands) {
    // Built at the first step, so an export that ends before it creates no dialog. Done() clears
    // the pointer, and a later step would build a new one.
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("ExportProgress"));
        m_dialog->setWindowTitle(
            QCoreApplication::translate("TExportProgress", "Export do obrázku"));
        m_dialog->setCancelButtonText(QCoreApplication::translate("TExportProgress", "Storno"));
        m_dialog->setWindowModality(Qt::WindowModal);
        // In milliseconds: an export expected to take less than half a second ends without the
        // dialog appearing.
        m_dialog->setMinimumDuration(500);
        // Without these two the dialog would reset and hide once the bar is full, which happens at
        // a floor's last band, although the next floor goes on in the same dialog.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setValue(0);
    }
    // The maximum goes before the value, as floors can differ in their number of bands: band 4
    // would lie outside an earlier maximum of 3. The bar starts again with each floor.
    m_dialog->setMaximum(bands);
    m_dialog->setLabelText(QCoreApplication::translate("TExportProgress", "Patro %1, pás %2 z %3")
                               .arg(floor + 1)
                               .arg(band)
                               .arg(bands));
    // For a modal dialog setValue also handles waiting events, which lets a click on the cancel
    // button through while the export runs. Step must therefore be called on the user interface
    // thread.
    m_dialog->setValue(band);
    return !m_dialog->wasCanceled();
}

void TExportProgress::Done() {
    // Deleted here and not left to the parent, so the dialog goes as soon as the export ends.
    // Deleting null does nothing, so the destructor can call this after an earlier Done().
    delete m_dialog;
    m_dialog = nullptr;
}
