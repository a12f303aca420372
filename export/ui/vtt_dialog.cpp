/*
 * Builds a modal form for a tabletop export and moves a TVttDialogValues struct into its widgets
 * and back. RunVttDialog drives it: Load fills the widgets, exec waits for the user, and Store
 * copies the choices out after an accepted dialog. A private copy of the values, m_values, lets
 * the pixel size label be worked out again while the user changes the scope or the square size.
 * Thread rows are matched by position, so the table and the Threads vector must keep the same
 * order.
 */
#include "vtt_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cp1250.h"

namespace {

// Names arrive as CP1250 bytes; they go through UTF-8 because that is what QString::fromStdString
// expects, and Czech letters would be garbled without the step.
QString FromCp1250(const std::string& bytes) {
    return QString::fromStdString(Cp1250ToUtf8(bytes));
}

// The flags leave out editing and selecting, so a click can change nothing but the tick. The item
// has no owner until setItem hands it to the table.
QTableWidgetItem* CheckItem(bool checked) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

// Widgets get the dialog or a group box as parent, so Qt deletes them with it. No radio button is
// checked and the table has no rows until Load runs.
TQALvttDialog::TQALvttDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TQALvttDialog"));
    setWindowTitle(tr("Export pro virtuální stůl (Universal VTT)"));
    auto* layout = new QVBoxLayout(this);

    m_floor = new QLabel(this);
    m_floor->setObjectName(QStringLiteral("VttFloorLabel"));
    layout->addWidget(m_floor);

    auto* scope = new QGroupBox(tr("Co exportovat:"), this);
    auto* scopeLayout = new QVBoxLayout(scope);
    m_area = new QRadioButton(scope);
    m_area->setObjectName(QStringLiteral("VttAreaRadio"));
    m_whole = new QRadioButton(tr("Celé patro"), scope);
    m_whole->setObjectName(QStringLiteral("VttWholeRadio"));
    scopeLayout->addWidget(m_area);
    scopeLayout->addWidget(m_whole);
    layout->addWidget(scope);

    auto* pixelsRow = new QHBoxLayout;
    auto* pixelsLabel = new QLabel(tr("Pixelů na čtverec:"), this);
    m_pixels = new QSpinBox(this);
    m_pixels->setObjectName(QStringLiteral("VttPixelsSpin"));
    m_pixels->setRange(kVttMinPixels, kVttMaxPixels);
    m_pixels->setSingleStep(10);
    pixelsLabel->setBuddy(m_pixels);
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("VttSizeLabel"));
    pixelsRow->addWidget(pixelsLabel);
    pixelsRow->addWidget(m_pixels);
    pixelsRow->addWidget(m_size);
    pixelsRow->addStretch();
    layout->addLayout(pixelsRow);

    auto* status = new QGroupBox(tr("Které čtverce:"), this);
    auto* statusLayout = new QVBoxLayout(status);
    m_status = new QButtonGroup(this);
    m_status->setObjectName(QStringLiteral("VttStatusRadio"));
    const QString statusTexts[] = {tr("Všechny dlaždice (mapa pro PJ)"),
                                   tr("Jen \"Kreslené normálně\""), tr("Jen \"Kreslené tužkou\""),
                                   tr("Kreslené tužkou i normálně")};
    // The button ids 0 to 3 are the StatusItem numbers that Load and Store exchange and that
    // TVttCommand::Run casts to StatusFilter, so the order of the texts must follow that enum.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(statusTexts[i], status);
        radio->setObjectName(QStringLiteral("VttStatus%1").arg(i));
        m_status->addButton(radio, i);
        statusLayout->addWidget(radio);
    }
    layout->addWidget(status);

    auto* threadsLabel = new QLabel(tr("Vlákna, která jsou zdi a dveře:"), this);
    layout->addWidget(threadsLabel);
    m_threads = new QTableWidget(0, 3, this);
    m_threads->setObjectName(QStringLiteral("VttThreadTable"));
    m_threads->setHorizontalHeaderLabels({tr("Vlákno"), tr("Zeď"), tr("Dveře")});
    m_threads->verticalHeader()->hide();
    m_threads->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_threads->setSelectionMode(QAbstractItemView::NoSelection);
    m_threads->setMinimumHeight(140);
    layout->addWidget(m_threads);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Exportovat"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("VttExportButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Zrušit"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("VttCancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The picture's size in pixels follows the scope and the square size.
    auto showSize = [this] {
        // Both edges of a TRect are inclusive, hence the -1 for the whole floor here and the +1 in
        // the sizes below.
        const TRect r = m_area->isChecked()
                            ? m_values.Area
                            : TRect{0, 0, m_values.FloorWidth - 1, m_values.FloorHeight - 1};
        // The 1LL widens the product to 64 bits before it is multiplied. Columns 3 to 12 are 10
        // squares, which at 70 pixels each give a width of 700.
        const long long w = (r.Right - r.Left + 1LL) * m_pixels->value();
        const long long h = (r.Bottom - r.Top + 1LL) * m_pixels->value();
        m_size->setText(tr("obrázek %1 x %2 pixelů").arg(w).arg(h));
    };
    connect(m_pixels, &QSpinBox::valueChanged, this, showSize);
    // The two scope buttons share a parent and exclude each other, so choosing the whole floor
    // also toggles m_area and one connection covers both.
    connect(m_area, &QRadioButton::toggled, this, showSize);
}

void TQALvttDialog::Load(const TVttDialogValues& values) {
    // The copy comes first because setChecked and setValue below can fire showSize, which reads
    // m_values.
    m_values = values;
    m_floor->setText(tr("Patro: %1 (%2 x %3 čtverců)")
                         .arg(FromCp1250(values.FloorName))
                         .arg(values.FloorWidth)
                         .arg(values.FloorHeight));
    const TRect& a = values.Area;
    m_area->setText(values.AreaMarked ? tr("Označená oblast (%1 x %2 čtverců)")
                                            .arg(a.Right - a.Left + 1)
                                            .arg(a.Bottom - a.Top + 1)
                                      : tr("Označená oblast (žádná není označena)"));
    // Without a marked area the button is greyed out and the whole floor is selected, even if
    // AreaOnly is set.
    m_area->setEnabled(values.AreaMarked);
    (values.AreaMarked && values.AreaOnly ? m_area : m_whole)->setChecked(true);
    m_pixels->setValue(values.PixelsPerGrid);
    // An unknown StatusItem finds no button, and the present selection stays.
    if (QAbstractButton* b = m_status->button(values.StatusItem)) b->setChecked(true);
    // On a repeated Load the row count shrinks or grows to fit, and setItem deletes the cell items
    // it replaces.
    m_threads->setRowCount(static_cast<int>(values.Threads.size()));
    for (int i = 0; i < m_threads->rowCount(); ++i) {
        const auto& row = values.Threads[static_cast<std::size_t>(i)];
        auto* name = new QTableWidgetItem(FromCp1250(row.Name));
        name->setFlags(Qt::ItemIsEnabled);
        m_threads->setItem(i, 0, name);
        m_threads->setItem(i, 1, CheckItem(row.Wall));
        m_threads->setItem(i, 2, CheckItem(row.Door));
    }
    m_threads->resizeColumnToContents(1);
    m_threads->resizeColumnToContents(2);
    // setValue emits nothing when the number is unchanged, yet the area or the floor may differ,
    // so the signal is sent by hand to refresh the size label.
    emit m_pixels->valueChanged(m_pixels->value());
}

// Writes back just the user's choices; names, floor size and the area rectangle stay as the caller
// set them. The caller's struct must hold the threads in the order given to Load.
void TQALvttDialog::Store(TVttDialogValues& values) const {
    values.AreaOnly = values.AreaMarked && m_area->isChecked();
    values.PixelsPerGrid = m_pixels->value();
    // checkedId is -1 when no button is checked; that becomes 0, the first filter.
    values.StatusItem = std::max(0, m_status->checkedId());
    for (int i = 0; i < m_threads->rowCount() && i < static_cast<int>(values.Threads.size()); ++i) {
        auto& row = values.Threads[static_cast<std::size_t>(i)];
        row.Wall = m_threads->item(i, 1)->checkState() == Qt::Checked;
        row.Door = m_threads->item(i, 2)->checkState() == Qt::Checked;
    }
}

// On cancel the caller's values are left untouched, so false means nothing has changed.
bool TQALvttDialog::RunVttDialog(TVttDialogValues& values) {
    Load(values);
    if (exec() != QDialog::Accepted) return false;
    Store(values);
    return true;
}
