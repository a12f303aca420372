/*
 * Lets the user choose how a floor is printed, shows the resulting sheets and sends the pages to a
 * printer. Run fills the widgets through Load, waits for the user and copies the values back
 * through Store if the dialog was accepted. Changes that affect the sheets or the page count go
 * through Update, which computes a new layout and hands it to the preview; the count text reads it
 * back from there. PrintOnPrinter works apart from the dialog: it asks for a printer, then paints
 * the document while a callback may stop it. TPrintProgress keeps a window whose Step tells
 * whether to go on.
 */
#include "print_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "colors.h"

// ---- TSheetPreview ----

TSheetPreview::TSheetPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PrintPreview"));
    setMinimumSize(240, 200);
}

// Both values are kept because painting happens later: update() merely schedules it. The stored
// layout is also what CountText reads through Sheets().
void TSheetPreview::SetSheets(const TSheetLayout& layout, const QImage& floor) {
    m_layout = layout;
    m_floor = floor;
    update();
}

void TSheetPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QSizeF floorMm = m_layout.FloorMm;
    // Keeps the scale below from dividing by zero. A preview that has not been given a layout
    // stops here too, as a default QSizeF counts as empty.
    if (floorMm.isEmpty()) return;
    const QRectF inner = QRectF(rect()).adjusted(6, 6, -6, -6);
    // The smaller ratio makes both sides fit. A 508 x 381 mm floor in a 240 x 200 widget has 228 x
    // 188 pixels inside the border; the ratios are 0.449 and 0.493, so it is drawn 228 pixels wide
    // and about 171 high.
    const double scale =
        std::min(inner.width() / floorMm.width(), inner.height() / floorMm.height());
    const QRectF floorRect(inner.left(), inner.top(), floorMm.width() * scale,
                           floorMm.height() * scale);
    // Without a picture a grey area stands for the floor, so the sheets can still be judged.
    if (m_floor.isNull())
        p.fillRect(floorRect, QColor(200, 200, 200));
    else
        p.drawImage(floorRect, m_floor);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    for (int row = 0; row < m_layout.Rows; ++row)
        for (int column = 0; column < m_layout.Columns; ++column) {
            // Windows of neighbouring sheets share the overlap, so their red frames cross and the
            // glued strip shows between them.
            const QRectF w = m_layout.SheetWindowMm(column, row);
            const QRectF box(floorRect.left() + w.left() * scale, floorRect.top() + w.top() * scale,
                             w.width() * scale, w.height() * scale);
            p.setPen(QPen(QColor(220, 0, 0), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            const QString number = QString::number(m_layout.SheetNumber(column, row));
            QRectF label = p.fontMetrics().boundingRect(number).adjusted(-3, -1, 3, 1);
            // The text bounds are measured around the origin; moving their centre puts the number
            // in the middle of the sheet. The white patch keeps it readable over the picture.
            label.moveCenter(box.center());
            p.fillRect(label, Qt::white);
            p.drawText(label, Qt::AlignCenter, number);
        }
}

// ---- TQALprintDialog ----

TQALprintDialog::TQALprintDialog(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("QALprintDialog"));
    setWindowTitle(tr("Tisk v měřítku figurek"));
    auto* form = new QFormLayout;

    m_square = new QDoubleSpinBox(this);
    m_square->setObjectName(QStringLiteral("PrintSquareMm"));
    // The spin box clamps what Load sets to this range and rounds it to one decimal, so Store can
    // return another size than was loaded: 60 comes back as 50.
    m_square->setRange(kMinSquareMm, kMaxSquareMm);
    m_square->setDecimals(1);
    m_square->setSingleStep(0.1);
    m_square->setSuffix(QStringLiteral(" mm"));
    m_square->setToolTip(tr("Velikost jednoho políčka na papíře (25,4 mm = jeden palec)"));
    form->addRow(tr("Políčko:"), m_square);

    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("PrintPaper"));
    // The items must keep the order of TPaper, since Update casts the index straight to it.
    m_paper->addItems({QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("A3")});
    form->addRow(tr("Papír:"), m_paper);

    m_orientation = new QComboBox(this);
    m_orientation->setObjectName(QStringLiteral("PrintOrientation"));
    // Same order as TSheetOrientation, for the same cast.
    m_orientation->addItems({tr("Na výšku"), tr("Na šířku"), tr("Podle menšího počtu listů")});
    form->addRow(tr("Orientace:"), m_orientation);

    m_overlap = new QDoubleSpinBox(this);
    m_overlap->setObjectName(QStringLiteral("PrintOverlapMm"));
    m_overlap->setRange(0, kMaxOverlapMm);
    m_overlap->setDecimals(1);
    m_overlap->setSuffix(QStringLiteral(" mm"));
    m_overlap->setToolTip(tr("O kolik se sousední listy překrývají, aby šly slepit"));
    form->addRow(tr("Překryv listů:"), m_overlap);

    auto* grid = new QHBoxLayout;
    m_gridWidth = new QDoubleSpinBox(this);
    m_gridWidth->setObjectName(QStringLiteral("PrintGridWidthMm"));
    m_gridWidth->setRange(0, 2);
    m_gridWidth->setDecimals(1);
    m_gridWidth->setSingleStep(0.1);
    m_gridWidth->setSuffix(QStringLiteral(" mm"));
    m_gridWidth->setToolTip(tr("Tloušťka čar sítě; 0 = bez sítě"));
    m_gridColorButton = new QPushButton(tr("Barva..."), this);
    m_gridColorButton->setObjectName(QStringLiteral("PrintGridColor"));
    grid->addWidget(m_gridWidth);
    grid->addWidget(m_gridColorButton);
    form->addRow(tr("Síť:"), grid);

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("PrintFilter"));
    // The index itself is stored as the filter. A new item also needs the upper limit of 3 in Load
    // raised, or it could be chosen but not restored.
    m_filter->addItems({tr("Všechny dlaždice (mapa pro PJ)"), tr("Jen \"Kreslené normálně\""),
                        tr("Jen \"Kreslené tužkou\""), tr("Kreslené tužkou i normálně")});
    form->addRow(tr("Co tisknout:"), m_filter);

    m_legends = new QComboBox(this);
    m_legends->setObjectName(QStringLiteral("PrintLegends"));
    // Stored by index like the filter, with a limit of 2 in Load.
    m_legends->addItems({tr("Bez legend"), tr("Pouze text (bez příznaků)"), tr("Text s příznaky")});
    m_legends->setToolTip(tr("Délka, směr a písma legend jsou ty z parametrů exportu do obrázku"));
    form->addRow(tr("Legendy:"), m_legends);

    m_overview = new QCheckBox(tr("Na první stránce přehled listů"), this);
    m_overview->setObjectName(QStringLiteral("PrintOverview"));
    form->addRow(m_overview);
    m_areaOnly = new QCheckBox(tr("Jen označená oblast"), this);
    m_areaOnly->setObjectName(QStringLiteral("PrintAreaOnly"));
    form->addRow(m_areaOnly);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("PrintCount"));
    m_preview = new TSheetPreview(this);
    auto* right = new QVBoxLayout;
    right->addWidget(m_preview, 1);
    right->addWidget(m_count);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form);
    columns->addLayout(right, 1);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("Tisknout..."), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("PrintOk"));
    m_ok->setDefault(true);
    buttons->addButton(tr("Storno"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("PrintCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // Connected last, because filling the combo boxes and setting ranges above can already emit
    // these signals, and Update needs the preview and the label to exist. Grid, filter and legends
    // are left out, as they change neither the layout nor the count.
    for (QDoubleSpinBox* spin : {m_square, m_overlap})
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this] { Update(); });
    for (QComboBox* combo : {m_paper, m_orientation})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { Update(); });
    connect(m_overview, &QCheckBox::toggled, this, [this] { Update(); });
    connect(m_areaOnly, &QCheckBox::toggled, this, [this] { Update(); });
    connect(m_gridColorButton, &QPushButton::clicked, this, [this] { ChooseGridColor(); });
}

// m_gridColor stays RRGGBB, so the colour is swapped on the way out and back again: 0xFF8000 is
// passed as 0x0080FF. An empty answer keeps the old colour.
void TQALprintDialog::ChooseGridColor() {
    // The colour dialog speaks 0x00BBGGRR.
    if (const auto chosen = m_dialogs.ChooseColor(SwapRedBlue(m_gridColor)))
        m_gridColor = SwapRedBlue(*chosen);
    ShowGridColor();
}

// The button's text has the grid colour.
void TQALprintDialog::ShowGridColor() {
    QPalette pal = m_gridColorButton->palette();
    pal.setColor(QPalette::ButtonText, QColor::fromRgb(0xFF000000 | m_gridColor));
    m_gridColorButton->setPalette(pal);
}

void TQALprintDialog::Load(const TPrintChoice& choice, const TPrintScope& scope) {
    // Set before the widgets, since the Update at the end reads the floor and area sizes from it.
    m_scope = scope;
    // The blockers hold until the function returns. Without them Update would run after single
    // values, laying out a mix of old and new settings.
    const QSignalBlocker blocks[] = {QSignalBlocker(m_square),      QSignalBlocker(m_paper),
                                     QSignalBlocker(m_orientation), QSignalBlocker(m_overlap),
                                     QSignalBlocker(m_overview),    QSignalBlocker(m_areaOnly)};
    m_square->setValue(choice.SquareMm);
    // An index outside the list would leave the combo box with no selection and -1 as its index,
    // which Update would then cast to a paper. Clamping picks the nearest item instead: 7 becomes
    // 2, A3.
    m_paper->setCurrentIndex(std::clamp(choice.Paper, 0, 2));
    m_orientation->setCurrentIndex(std::clamp(choice.Orientation, 0, 2));
    m_overlap->setValue(choice.OverlapMm);
    m_gridWidth->setValue(choice.GridWidthMm);
    m_gridColor = choice.GridColor & 0xFFFFFFu;
    ShowGridColor();
    m_filter->setCurrentIndex(std::clamp(choice.Filter, 0, 3));
    m_legends->setCurrentIndex(std::clamp(choice.Legends, 0, 2));
    m_overview->setChecked(choice.Overview);
    m_areaOnly->setEnabled(scope.AreaAvailable);
    // The tick needs an available area, so a remembered wish for the area falls back to the whole
    // floor when there is none.
    m_areaOnly->setChecked(scope.AreaAvailable && scope.AreaOnly);
    // The signals are still blocked, so the preview and the count have to be refreshed by hand.
    Update();
}

void TQALprintDialog::Store(TPrintChoice& choice, TPrintScope& scope) const {
    choice.SquareMm = m_square->value();
    choice.Paper = m_paper->currentIndex();
    choice.Orientation = m_orientation->currentIndex();
    choice.OverlapMm = m_overlap->value();
    choice.GridWidthMm = m_gridWidth->value();
    choice.GridColor = m_gridColor;
    choice.Filter = m_filter->currentIndex();
    choice.Legends = m_legends->currentIndex();
    choice.Overview = m_overview->isChecked();
    // AreaOnly is the one field of scope written here; the sizes and AreaAvailable remain the
    // caller's.
    scope.AreaOnly = m_scope.AreaAvailable && m_areaOnly->isChecked();
}

void TQALprintDialog::Update() {
    // This one flag picks the columns, the rows and the picture, so the layout and the image
    // behind it describe the same rectangle.
    const bool area = m_scope.AreaAvailable && m_areaOnly->isChecked();
    const TSheetLayout layout = LayoutSheets(
        area ? m_scope.AreaColumns : m_scope.Columns, area ? m_scope.AreaRows : m_scope.Rows,
        m_square->value(), static_cast<TPaper>(m_paper->currentIndex()),
        static_cast<TSheetOrientation>(m_orientation->currentIndex()), m_overlap->value());
    // Must come before the count, because CountText takes the layout from the preview.
    m_preview->SetSheets(layout, area ? m_areaPicture : m_floorPicture);
    m_count->setText(CountText());
}

QString TQALprintDialog::CountText() const {
    const TSheetLayout& l = m_preview->Sheets();
    // The overview is an extra page but not a sheet of the floor: 3 x 2 sheets with it make 6
    // sheets and 7 pages.
    const int pages = l.Sheets() + (m_overview->isChecked() ? 1 : 0);
    // An arg call fills the lowest marker still left, so the calls have to follow the order of the
    // numbers.
    return tr("Listů: %1 (%2 × %3, %4), stran: %5")
        .arg(l.Sheets())
        .arg(l.Columns)
        .arg(l.Rows)
        .arg(l.Landscape ? tr("na šířku") : tr("na výšku"))
        .arg(pages);
}

bool TQALprintDialog::Run(TPrintChoice& choice, TPrintScope& scope, bool toPrinter,
                          const QImage& floor, const QImage& area) {
    // The pictures go in before Load, whose closing Update already passes one of them to the
    // preview.
    m_floorPicture = floor;
    m_areaPicture = area;
    m_ok->setText(toPrinter ? tr("Tisknout...") : tr("Uložit PDF..."));
    Load(choice, scope);
    // Cancelling returns before Store, so choice and scope keep the values they came with.
    if (exec() != QDialog::Accepted) return false;
    Store(choice, scope);
    return true;
}

// ---- TPrintProgress ----

TPrintProgress::~TPrintProgress() {
    // Removes the window when the job ends without a call to Done; after such a call the pointer
    // is null and deleting it does nothing.
    Done();
}

// The first call creates the window and later ones reuse it. False means the user pressed the
// cancel button, and the caller should stop the job.
bool TPrintProgress::Step(int done, int total) {
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("PrintProgress"));
        m_dialog->setWindowTitle(QCoreApplication::translate("TPrintProgress", "Tisk"));
        m_dialog->setCancelButtonText(QCoreApplication::translate("TPrintProgress", "Zastavit"));
        m_dialog->setWindowModality(Qt::WindowModal);
        // A job expected to finish within half a second shows no window.
        m_dialog->setMinimumDuration(500);
        // By default, reaching the maximum would reset and hide the window, and a reset also
        // clears the cancelled state. With both switched off it stays as it is until Done.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // Setting the starting value begins the timing on which the delay above depends.
        m_dialog->setValue(0);
    }
    m_dialog->setMaximum(total);
    m_dialog->setLabelText(
        QCoreApplication::translate("TPrintProgress", "Strana %1 z %2").arg(done).arg(total));
    m_dialog->setValue(done);
    // The job runs in the thread that also serves the windows, so without this the label would not
    // repaint and a click on the cancel button would not arrive. Other pending events are handled
    // here as well, in the middle of the job.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void TPrintProgress::Done() {
    delete m_dialog;
    // Clearing the pointer lets the next Step open a new window and makes a second Done harmless.
    m_dialog = nullptr;
}

// ---- the printer ----

bool AskPrinterWithDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("TPrintProgress", "Tisk"));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> PrintOnPrinter(const TPrintDocument& document,
                                          const TPageProgress& progress,
                                          const TPrinterQuestion& ask) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // Set before the question, so that the dialog starts from the document's paper and
    // orientation.
    printer.setPageLayout(document.PageLayout());
    if (!ask(printer)) return std::nullopt;
    // The squares keep their size only on the paper they were laid out for.
    printer.setFullPage(true);
    printer.setPageLayout(document.PageLayout());
    bool stopped = false;
    const bool painted = document.Paint(printer, [&](int done, int total) {
        // A missing progress callback counts as permission to go on. The flag remembers a stop by
        // the user, which the result of Paint alone could not tell from a failure.
        stopped = progress && !progress(done, total);
        return !stopped;
    });
    // Tested before the failure check, so a stopped job is aborted and gives an empty text instead
    // of an error message.
    if (stopped) {
        printer.abort();
        return std::string();
    }
    // The printer can be in an error state although Paint reported success, so both are checked.
    if (!painted || printer.printerState() == QPrinter::Error)
        return QCoreApplication::translate("TPrintProgress", "Tiskárna stránky nepřijala.")
            .toStdString();
    return std::string();
}
