/*
 * Steps through a tile catalogue by one index, m_index, and redraws the pictures that belong to
 * it. The arrow buttons, the number field, a new catalogue, and showing or activating the window
 * all end in DisplayTile, which stores the index, rebuilds the images and fills the labels. The
 * buttons and the field get their target index from the Viewer functions, which are given the
 * current tile count. The catalogue pointer is borrowed: nothing here deletes it, so it must stay
 * valid until SetCatalogue replaces it or the window is gone.
 */
#include "qal_gfx.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "tile_catalogue.h"
#include "tile_schemes.h"

namespace {

QLabel* PictureLabel(int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFixedSize(size, size);
    l->setFrameStyle(QFrame::NoFrame);
    return l;
}

// A null image empties the label, so the picture of the previous tile does not stay on screen.
void Show(QLabel* label, const QImage& img) {
    if (img.isNull())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(img));
}

}  // namespace

// Builds the widgets but draws no tile; the first pictures appear through showEvent, or earlier if
// SetCatalogue is called.
TQALgfx::TQALgfx(const TTileCatalogue* catalogue, QWidget* parent)
    : QDialog(parent), m_catalogue(catalogue) {
    setWindowTitle(tr("Dlaždice"));
    m_hlpTIMG40 = PictureLabel(40, this);
    m_hlpTIMG20 = PictureLabel(20, this);
    m_hlpTIMG10 = PictureLabel(10, this);
    m_hlpTIMG80 = PictureLabel(80, this);
    m_maskingImg = PictureLabel(40, this);
    m_handImg = PictureLabel(40, this);
    m_indexLabel = new QLabel(this);
    m_previous = new QPushButton(QStringLiteral("<---"), this);
    m_next = new QPushButton(QStringLiteral("--->"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter in the number field would
    // also click an arrow and move off the chosen tile.
    m_previous->setAutoDefault(false);
    m_next->setAutoDefault(false);
    m_jump = new QLineEdit(QStringLiteral("0"), this);
    m_jump->setObjectName(QStringLiteral("JumpToTileEdit"));
    m_jump->setMaxLength(5);
    m_jump->setToolTip(tr("Zadejte číslo dlaždice, kterou chcete vidět, a stiskněte Enter."));
    m_known = new QCheckBox(QStringLiteral("Known?"), this);
    m_seen = new QCheckBox(QStringLiteral("... and Seen?"), this);

    auto* pictures = new QHBoxLayout;
    for (QLabel* l : {m_hlpTIMG80, m_hlpTIMG40, m_hlpTIMG20, m_hlpTIMG10, m_maskingImg, m_handImg})
        pictures->addWidget(l, 0, Qt::AlignTop);
    pictures->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addWidget(m_jump);
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_known);
    checks->addWidget(m_seen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addWidget(m_indexLabel);
    layout->addLayout(buttons);
    layout->addLayout(checks);
    setFixedSize(380, 200);

    connect(m_next, &QPushButton::clicked, this,
            [this] { DisplayTile(ViewerNextIndex(m_index, Count())); });
    connect(m_previous, &QPushButton::clicked, this,
            [this] { DisplayTile(ViewerPreviousIndex(m_index, Count())); });
    connect(m_jump, &QLineEdit::returnPressed, this, &TQALgfx::Jump);
}

void TQALgfx::SetCatalogue(const TTileCatalogue* catalogue) {
    m_catalogue = catalogue;
    DisplayTile(0);
}

// A null catalogue counts as empty, so the range check in DisplayTile also keeps it from being
// dereferenced.
int TQALgfx::Count() const {
    return m_catalogue ? static_cast<int>(m_catalogue->TileList.size()) : 0;
}

void TQALgfx::DisplayTile(int index) {
    // Stored before the range check, so an index out of range stays current while the labels are
    // blank.
    m_index = index;
    const int count = Count();
    if (index < 0 || index >= count) {
        m_img40 = m_img20 = m_img10 = m_img80 = m_masking = m_hand = QImage();
    } else {
        m_img40 = m_catalogue->TileList[index].scaled(40, 40);
        // Fast scaling picks existing pixels and blends no new colours: 20 keeps one pixel of each
        // 2 x 2 block, 80 repeats each pixel as 2 x 2.
        m_img20 = m_img40.scaled(20, 20, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_img10 = m_img40.scaled(10, 10, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_img80 = m_img40.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_masking = m_catalogue->TileList[index];
        // The same index in both lists: they match only while every tile has a pencil picture.
        m_hand = index < (int)m_catalogue->HandDrawnList.size() ? m_catalogue->HandDrawnList[index]
                                                                : QImage();
    }
    Show(m_hlpTIMG40, m_img40);
    Show(m_hlpTIMG20, m_img20);
    Show(m_hlpTIMG10, m_img10);
    Show(m_hlpTIMG80, m_img80);
    Show(m_maskingImg, m_masking);
    Show(m_handImg, m_hand);
    // The index counts from 0, so the last of 300 tiles reads "299 / 300".
    m_indexLabel->setText(QStringLiteral("%1 / %2").arg(index).arg(count));
}

void TQALgfx::Jump() {
    const int index = ViewerJumpIndex(m_jump->text().toStdString(), Count());
    if (index == 0) m_jump->setText(QStringLiteral("0"));
    DisplayTile(index);
}

void TQALgfx::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    DisplayTile(m_index);
}

bool TQALgfx::event(QEvent* event) {
    // Redrawing on activation picks up pictures that changed in the catalogue while another window
    // was in use.
    if (event->type() == QEvent::WindowActivate) DisplayTile(m_index);
    return QDialog::event(event);
}
