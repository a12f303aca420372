/*
 * Builds the column of thread controls and turns clicks in it into two signals, one with a list
 * index and one with a status value. The constructor creates the widgets and wires them once;
 * FillThreadList later replaces the list entries and records whether they stand for real threads.
 * That record decides whether a choice in the list is passed on. The three buttons are not
 * connected here, only exposed by getters.
 */
#include "thread_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cp1250_qt.h"
#include "elided_views.h"
#include "map_model.h"

namespace {
// Indexed by radio button id, so the order must match the captions in the constructor: id 1 is
// "Tužka" and gives ssPencil.
constexpr int Statuses[4] = {ssHidden, ssPencil, ssNormal, StatusUnchanged};
}

// Both widgets must be non-null. They become children of the fill group, which then deletes them
// with itself.
TThreadPanel::TThreadPanel(QWidget* schemeCombo, QWidget* tileTable, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ThreadPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // As narrow as the caption: the style's least button width would widen the whole panel.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        buttons->addWidget(b);
        return b;
    };
    m_create = button("btnCreateThread", tr("Nové"));
    m_create->setToolTip(tr("Zavře vaši mapu a zobrazí Editor vláken (prázdný)"));
    m_load = button("btnLoadThread", tr("Načti"));
    m_save = button("btnSaveThread", tr("Ulož"));
    layout->addLayout(buttons);

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("ThreadList"));
    ElideComboBox(m_list);
    layout->addWidget(m_list);
    // The activated signal comes only from the user, not from setCurrentIndex. Without the
    // m_hasThreads test, picking the placeholder item would report index 0 although no thread
    // exists.
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        if (!m_filling && m_hasThreads && index >= 0) emit threadChosen(index);
    });

    m_statusGroup = new QGroupBox(tr("Stav"), this);
    m_statusGroup->setObjectName(QStringLiteral("ThreadStatusRadio"));
    auto* statusLayout = new QGridLayout(m_statusGroup);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    m_status = new QButtonGroup(this);
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up.
    const char* const captions[4] = {QT_TR_NOOP("Skryté"), QT_TR_NOOP("Tužka"),
                                     QT_TR_NOOP("Normální"), QT_TR_NOOP("Neměnit")};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(tr(captions[i]), m_statusGroup);
        radio->setObjectName(QStringLiteral("ThreadStatusRadio%1").arg(i));
        m_status->addButton(radio, i);
        // Two per row: id 2 lands in row 1, column 0.
        statusLayout->addWidget(radio, i / 2, i % 2);
    }
    // Id 2 is ssNormal, the same start value as TThreadTool::Status. idClicked reports clicks
    // only, so this sends no statusChosen.
    m_status->button(2)->setChecked(true);
    connect(m_status, &QButtonGroup::idClicked, this,
            [this](int id) { emit statusChosen(Statuses[id]); });
    layout->addWidget(m_statusGroup);

    m_fillGroup = new QGroupBox(tr("Vyplňování vlákna"), this);
    m_fillGroup->setObjectName(QStringLiteral("ThreadFillGroup"));
    auto* fill = new QVBoxLayout(m_fillGroup);
    fill->setContentsMargins(4, 2, 4, 4);
    schemeCombo->setParent(m_fillGroup);
    tileTable->setParent(m_fillGroup);
    fill->addWidget(schemeCombo);
    fill->addWidget(tileTable, 1);
    layout->addWidget(m_fillGroup, 1);
    // The panel is sized while the palette is hidden; it must still leave room for it.
    QSizePolicy keepRoom = m_fillGroup->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_fillGroup->setSizePolicy(keepRoom);
    m_fillGroup->hide();
    // Keeps the buttons, the list and the status at the top while the palette is hidden.
    layout->addStretch(0);
}

// Items keep the order of threads, so the index in threadChosen is valid only for the list last
// passed here.
void TThreadPanel::FillThreadList(const TKnownThreads& threads) {
    m_filling = true;
    m_list->clear();
    m_hasThreads = !threads.empty();
    for (const TThreadDef& t : threads) m_list->addItem(QStringFromCp1250(t.Name));
    if (!m_hasThreads) m_list->addItem(tr("Žádná Vlákna k dispozici"));
    ElideComboItems(m_list);
    // Selects the first entry without emitting threadChosen.
    m_list->setCurrentIndex(0);
    m_filling = false;
}

void TThreadPanel::ClearThreadChoice() {
    m_list->setCurrentIndex(-1);
}

int TThreadPanel::ThreadStatus() const {
    const int id = m_status->checkedId();
    // checkedId() is -1 when no button is checked; ssNormal then stands in.
    return id >= 0 && id < 4 ? Statuses[id] : ssNormal;
}
