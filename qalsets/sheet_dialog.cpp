/*
 * Shows a tile sheet with its cutting grid and turns the settings into a TSheetImportChoice.
 * LoadSheet reads the picture; Update hands the spin boxes' grid to the preview, then sets the OK
 * button and the status line from Choice. Clicks in the preview toggle marks and come back to the
 * dialog through MarksChanged. Both classes get their cells from SheetCells, so the drawn grid and
 * the returned cells follow one calculation. The marks live only in the preview, and the dialog
 * reads them when it builds a choice.
 */
#include "sheet_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "regular_qfile.h"

namespace {

void PaintSwatch(QPushButton* button, const QColor& colour) {
    QPixmap swatch(28, 14);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

}  // namespace

TSheetPreview::TSheetPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 160);
    setCursor(Qt::PointingHandCursor);
}

// The grid in use is laid over the new sheet. m_sheet has to be set first, as SetGrid works the
// cells out from its size.
void TSheetPreview::SetSheet(const QImage& sheet) {
    m_sheet = sheet;
    SetGrid(m_grid);
}

// SheetCells returns a message when the grid does not fit; then there are no cells and all marks
// go too. MarksChanged is not emitted for dropped marks, so Update can call this without being
// called back.
void TSheetPreview::SetGrid(const TSheetGrid& grid) {
    m_grid = grid;
    if (m_sheet.isNull() || SheetCells(m_sheet.size(), grid, m_cells)) m_cells.clear();
    // Marks of cells the new grid no longer has go.
    QSet<QPoint> kept;
    // Marks go by column and row, not by pixels: without margin or spacing, a mark on column 1
    // moves from x 32 to x 16 when the tile width changes from 32 to 16.
    for (const TSheetCell& c : m_cells)
        if (m_marked.contains(QPoint(c.Column, c.Row))) kept.insert(QPoint(c.Column, c.Row));
    m_marked = kept;
    update();
}

void TSheetPreview::ClearMarks() {
    m_marked.clear();
    update();
}

// The largest scale that fits both ways, at most 4. A 256 x 256 sheet in a 480 x 320 widget gets
// min(1.875, 1.25, 4) = 1.25. Without a sheet it is 1, which avoids dividing by zero.
double TSheetPreview::Scale() const {
    if (m_sheet.isNull()) return 1.0;
    return std::min({double(width()) / m_sheet.width(), double(height()) / m_sheet.height(),
                     4.0});
}

// Computed in QRectF because QRect::center() rounds to whole pixels: a 32 px cell at 0 has its
// centre at 16, not 15. (-1, -1) when the grid has no such cell.
QPoint TSheetPreview::CellCentre(int column, int row) const {
    for (const TSheetCell& c : m_cells)
        if (c.Column == column && c.Row == row) {
            const QPointF centre = QRectF(c.Rect).center() * Scale();
            return centre.toPoint();
        }
    return {-1, -1};
}

void TSheetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_sheet.isNull()) return;
    const double scale = Scale();
    // A chequerboard shows where the sheet is transparent.
    const QRectF sheetRect(0, 0, m_sheet.width() * scale, m_sheet.height() * scale);
    // x and y go in steps of 8, so (x + y) / 8 changes between odd and even from one square to the
    // next. Squares that reach past the sheet are cut to it.
    for (int y = 0; y < sheetRect.height(); y += 8)
        for (int x = 0; x < sheetRect.width(); x += 8)
            painter.fillRect(QRectF(x, y, 8, 8).intersected(sheetRect),
                             ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(255, 255, 255));
    // Smoothed only when shrunk; an enlarged sheet keeps its pixel edges sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    painter.drawImage(sheetRect, m_sheet);
    for (const TSheetCell& c : m_cells) {
        const QRectF r(c.Rect.x() * scale, c.Rect.y() * scale, c.Rect.width() * scale,
                       c.Rect.height() * scale);
        if (m_marked.contains(QPoint(c.Column, c.Row)))
            painter.fillRect(r, QColor(0, 120, 215, 90));
        painter.setPen(QPen(QColor(255, 0, 160), 1));
        // A 1 px pen draws a rectangle one pixel wider and higher than its size, so one is taken
        // off to keep the line inside the cell.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// The click is taken back to sheet pixels by the scale used for painting. A click in the margin or
// the spacing hits no cell and changes nothing.
void TSheetPreview::mousePressEvent(QMouseEvent* event) {
    const double scale = Scale();
    const QPointF at = event->position() / scale;
    for (const TSheetCell& c : m_cells) {
        if (!QRectF(c.Rect).contains(at)) continue;
        const QPoint cell(c.Column, c.Row);
        // remove() returns false when the cell was not marked, and then it is marked.
        if (!m_marked.remove(cell)) m_marked.insert(cell);
        update();
        emit MarksChanged();
        return;
    }
}

// Signals are connected only after all widgets exist and have their first values, because Update
// reads nearly all of them. The last call to Update sets the first status text and disables OK.
TQALSEsheet::TQALSEsheet(const QString& startFolder, const QColor& background, QWidget* parent)
    : QDialog(parent), m_startFolder(startFolder), m_background(background) {
    setWindowTitle(tr("Importovat arch dlaždic"));
    m_file = new QLineEdit(this);
    m_file->setReadOnly(true);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setFixedWidth(32);
    auto spin = [this](int min, int value) {
        auto* box = new QSpinBox(this);
        box->setRange(min, 4096);
        box->setValue(value);
        box->setSuffix(QStringLiteral(" px"));
        return box;
    };
    m_width = spin(1, 32);
    m_height = spin(1, 32);
    m_margin = spin(0, 0);
    m_spacing = spin(0, 0);
    m_all = new QRadioButton(tr("všechny buňky"), this);
    m_markedOnly = new QRadioButton(tr("jen buňky označené kliknutím"), this);
    m_all->setChecked(true);
    m_skipEmpty =
        new QCheckBox(tr("Vynechat prázdné buňky (zcela průhledné nebo jednobarevné)"), this);
    m_colour = new QPushButton(tr("Pozadí průhledných míst..."), this);
    PaintSwatch(m_colour, m_background);
    m_preview = new TSheetPreview(this);
    m_status = new QLabel(this);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Zrušit"), QDialogButtonBox::RejectRole);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(tr("Arch:"), fileRow);
    auto* size = new QHBoxLayout;
    size->addWidget(m_width);
    size->addWidget(new QLabel(QStringLiteral("x"), this));
    size->addWidget(m_height);
    form->addRow(tr("Dlaždice:"), size);
    form->addRow(tr("Okraj:"), m_margin);
    form->addRow(tr("Mezera:"), m_spacing);
    auto* which = new QHBoxLayout;
    which->addWidget(m_all);
    which->addWidget(m_markedOnly);
    form->addRow(tr("Vzít:"), which);
    form->addRow(QString(), m_skipEmpty);
    form->addRow(QString(), m_colour);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &TQALSEsheet::Browse);
    for (QSpinBox* box : {m_width, m_height, m_margin, m_spacing})
        connect(box, &QSpinBox::valueChanged, this, &TQALSEsheet::Update);
    // The two radio buttons exclude each other, so m_all toggles on a change either way and one
    // connection is enough.
    connect(m_all, &QRadioButton::toggled, this, &TQALSEsheet::Update);
    connect(m_skipEmpty, &QCheckBox::toggled, this, &TQALSEsheet::Update);
    connect(m_preview, &TSheetPreview::MarksChanged, this, [this] {
        // The first mark switches to "marked only". Update is still called below, since setChecked
        // emits nothing when the button is already on.
        if (!m_preview->Marked().isEmpty()) m_markedOnly->setChecked(true);
        Update();
    });
    connect(m_colour, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_background, this, m_colour->text());
        // An invalid colour means the colour dialog was cancelled; the old background stays.
        if (!chosen.isValid()) return;
        m_background = chosen;
        PaintSwatch(m_colour, chosen);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, 600);
    Update();
}

void TQALSEsheet::Browse() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Arch dlaždic"), m_path.isEmpty() ? m_startFolder : QFileInfo(m_path).path(),
        tr("Obrázky (*.png *.bmp *.jpg *.jpeg)"));
    if (!path.isEmpty()) LoadSheet(path);
}

// Nothing is replaced until the picture has been read, so after a failure the previous sheet, its
// path and its marks are still in use.
bool TQALSEsheet::LoadSheet(const QString& path) {
    QImage sheet;
    QFile file;
    if (OpenRegularQFile(file, path)) sheet = QImageReader(&file).read();
    if (sheet.isNull()) {
        m_status->setText(tr("Arch \"%1\" nelze přečíst.").arg(path));
        return false;
    }
    m_path = path;
    m_sheet = sheet;
    m_file->setText(path);
    // Cleared before SetSheet, which would otherwise carry over marks whose column and row also
    // exist in the new sheet.
    m_preview->ClearMarks();
    m_preview->SetSheet(sheet);
    Update();
    return true;
}

TSheetGrid TQALSEsheet::Grid() const {
    return {m_width->value(), m_height->value(), m_margin->value(), m_spacing->value()};
}

// The preview must get the grid first: SetGrid drops marks of vanished cells, and Choice reads the
// marks that are left.
void TQALSEsheet::Update() {
    m_preview->SetGrid(Grid());
    const std::optional<TSheetImportChoice> choice = Choice();
    m_ok->setEnabled(choice.has_value());
    if (m_sheet.isNull()) {
        if (m_path.isEmpty()) m_status->setText(tr("Zvolte obrázek archu tlačítkem \"...\"."));
        return;
    }
    std::vector<TSheetCell> cells;
    // Choice is also empty when "marked only" is on with no marks. Only a grid that does not fit
    // gives a message here; the other case goes on and shows 0 cells.
    if (const std::optional<QString> problem = SheetCells(m_sheet.size(), Grid(), cells)) {
        m_status->setText(*problem);
        return;
    }
    int columns = 0, rows = 0;
    for (const TSheetCell& c : cells) {
        columns = std::max(columns, c.Column + 1);
        rows = std::max(rows, c.Row + 1);
    }
    // An empty Cells list stands for the whole grid. A 128 x 96 sheet with 32 px tiles gives 4
    // columns, 3 rows and 12 cells, or 3 when three are marked.
    const int taken = choice ? (choice->Import.Cells.isEmpty() ? int(cells.size())
                                                               : int(choice->Import.Cells.size()))
                             : 0;
    m_status->setText(tr("Arch %1 x %2 px: sloupců %3, řad %4, vezme se buněk: %5.")
                          .arg(m_sheet.width())
                          .arg(m_sheet.height())
                          .arg(columns)
                          .arg(rows)
                          .arg(taken));
}

std::optional<TSheetImportChoice> TQALSEsheet::Choice() const {
    std::vector<TSheetCell> cells;
    if (m_sheet.isNull() || SheetCells(m_sheet.size(), Grid(), cells)) return std::nullopt;
    TSheetImportChoice choice;
    choice.Import.Sheet = m_path;
    choice.Import.Grid = Grid();
    choice.Import.SkipEmpty = m_skipEmpty->isChecked();
    choice.Background = m_background;
    if (m_markedOnly->isChecked()) {
        // Row by row, as the import takes them.
        for (const TSheetCell& c : cells)
            if (m_preview->Marked().contains(QPoint(c.Column, c.Row)))
                choice.Import.Cells << QPoint(c.Column, c.Row);
        // An empty list would make the import take every cell, so no marks means no choice.
        if (choice.Import.Cells.isEmpty()) return std::nullopt;
    }
    return choice;
}
