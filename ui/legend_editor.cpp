/*
 * Lets the user compose a legend in a modal dialog, with the text field doubling as a preview of
 * font and colour. Run optionally loads a legend into the controls, waits for the dialog to close
 * and, on OK, packs the controls back into a TLegend. The controls hold the text and flags being
 * edited; the preview is derived from them by UpdatePreviewFont and by ApplyColorClass, which
 * passes its colour to UpdatePreviewPalette through m_textColor. The button ids of the two radio
 * groups are the size and colour values that go into the flags.
 */
#include "legend_editor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "colors.h"
#include "cp1250_field.h"
#include "cp1250_qt.h"
#include "qt_dialogs.h"

namespace {

// Configured colours keep red in the low byte, while QColor wants it in the third: 0x0000FF is
// pure red and has to become 0xFF0000.
QColor ToQColor(uint32_t bgr) {
    return QColor::fromRgb(SwapRedBlue(bgr));
}

// The caption is shown untranslated, whereas the hint must arrive already translated.
QToolButton* StyleButton(QWidget* parent, const char* caption, const QString& hint,
                         const QFont& font) {
    auto* b = new QToolButton(parent);
    b->setText(QString::fromUtf8(caption));
    b->setCheckable(true);
    b->setFixedSize(43, 43);
    b->setFont(font);
    b->setToolTip(DialogText(hint));
    return b;
}

}  // namespace

TQALlegendEditor::TQALlegendEditor(const TConfig& config, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Editor legendy:"));
    // These flags replace the ones QDialog sets by default, so the title bar offers just the
    // system menu and the close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    LegendTextEdit = new QLineEdit(this);
    LegendTextEdit->setObjectName("LegendTextEdit");
    LegendTextEdit->setMaxLength(static_cast<int>(MaxLegendLength));
    LegendTextEdit->setFixedSize(529, 37);
    LegendTextEdit->setText(tr("( - text legendy - )"));

    RemainingCharsLabel = new QLabel(QString::number(MaxLegendLength), this);
    RemainingCharsLabel->setObjectName("RemainingCharsLabel");
    RemainingCharsLabel->setToolTip(
        DialogText(tr("Zde vidíte, kolik znaků ještě můžete do textu legendy napsat. ")));
    UnsupportedCharsLabel = NewCp1250WarningLabel(this);
    InstallCp1250Guard(LegendTextEdit, UnsupportedCharsLabel);

    QFont times("Times New Roman", 18);
    QFont italic = times;
    italic.setItalic(true);
    QFont bold = times;
    bold.setBold(true);
    QFont under = times;
    under.setUnderline(true);
    QFont symbol("Symbol", 18);
    symbol.setBold(true);
    btnItalic = StyleButton(this, "I", tr("Legenda se bude vypisovat kurzívou"), italic);
    btnBold = StyleButton(this, "B", tr("Legenda se bude vypisovat tučně"), bold);
    btnUnderline = StyleButton(this, "U", tr("Legenda se bude vypisovat podtrženě"), under);
    btnHandwritten = StyleButton(
        this, "b", tr("Legenda se bude vypisovat alternativním (\"rukopisným\") fontem"), symbol);

    auto* sizeBox = new QGroupBox(tr("Velikost:"), this);
    sizeBox->setToolTip(
        DialogText(tr("1) Možnosti jsou uvedeny v \"podivném\", nicméně správném "
                      "pořadí.\r2) Základní velikost je \"Normální\", zbývající možnosti "
                      "znamenají \"změnu\"")));
    auto* sizeLayout = new QGridLayout(sizeBox);
    sizeLayout->setContentsMargins(6, 2, 6, 2);
    sizeLayout->setVerticalSpacing(0);
    LegendSizeFlagRadio = new QButtonGroup(this);
    // The index becomes the button id and so the size value in the flags: 1 is "Menší", 2 "Hodně
    // velká" and 3 "Velká". Sorting the names by size would change the meaning of stored legends.
    const char* const sizeNames[] = {QT_TR_NOOP("Normální"), QT_TR_NOOP("Menší"),
                                     QT_TR_NOOP("Hodně velká"), QT_TR_NOOP("Velká")};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(tr(sizeNames[i]), sizeBox);
        LegendSizeFlagRadio->addButton(r, i);
        sizeLayout->addWidget(r, i, 0);
    }
    // With one button checked at the start, the exclusive group cannot be emptied by clicking.
    LegendSizeFlagRadio->button(0)->setChecked(true);

    auto* colorBox = new QGroupBox(tr("Barva:"), this);
    colorBox->setToolTip(
        DialogText(tr("Aktuální přiřazení barev vidíte v okýnkách vedle možností,\r"
                      "počítejte nicméně s tím, že správci serveru mohou provést změnu.")));
    auto* colorLayout = new QGridLayout(colorBox);
    colorLayout->setContentsMargins(6, 2, 6, 2);
    colorLayout->setVerticalSpacing(0);
    LegendColorFlagRadio = new QButtonGroup(this);
    // The index is again the value in the flags, and it also selects the entry in m_swatches and
    // ShowColor, so names, swatches and configured colours must keep the same order.
    const char* const colorNames[] = {QT_TR_NOOP("Základní"), QT_TR_NOOP("Přátelská"),
                                      QT_TR_NOOP("Varovná"), QT_TR_NOOP("Nebezpečná")};
    const char* const swatchNames[] = {"ShowColorBasic", "ShowColorFriendly", "ShowColorWarning",
                                       "ShowColorDanger"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(tr(colorNames[i]), colorBox);
        LegendColorFlagRadio->addButton(r, i);
        m_swatches[i] = LegendSwatchColor(config, i);
        auto* swatch = new QLabel(colorBox);
        swatch->setObjectName(swatchNames[i]);
        swatch->setFixedSize(13, 13);
        // A class without a configured colour gets an empty swatch but can still be chosen.
        if (m_swatches[i]) {
            QPixmap fill(13, 13);
            fill.fill(ToQColor(*m_swatches[i]));
            swatch->setPixmap(fill);
        }
        ShowColor[i] = swatch;
        colorLayout->addWidget(swatch, i, 0);
        colorLayout->addWidget(r, i, 1);
    }
    LegendColorFlagRadio->button(0)->setChecked(true);

    btnOk = new QPushButton("OK", this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Zrušit"), this);

    auto* styles = new QHBoxLayout;
    styles->setSpacing(2);
    for (QToolButton* b : {btnItalic, btnBold, btnUnderline, btnHandwritten}) styles->addWidget(b);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(RemainingCharsLabel, 0, Qt::AlignRight);
    auto* row = new QHBoxLayout;
    row->addLayout(styles);
    row->addWidget(sizeBox);
    row->addWidget(colorBox);
    row->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->addWidget(LegendTextEdit);
    main->addLayout(row);
    main->addWidget(UnsupportedCharsLabel);
    // The dialog follows its layout's size hint and cannot be resized by hand, so it adapts when
    // the warning label appears or disappears.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(LegendTextEdit, &QLineEdit::textChanged, this, [this](const QString&) {
        // Counts the text as cp1250 bytes, the form in which CurrentLegend returns it. Both
        // operands are signed, so the difference cannot wrap around.
        const auto used = static_cast<int>(LineEditCp1250(LegendTextEdit).size());
        RemainingCharsLabel->setText(QString::number(static_cast<int>(MaxLegendLength) - used));
    });
    // toggled also fires when LoadLegend changes a button, whereas idClicked below reports only
    // clicks by the user. LoadLegend therefore has to refresh the preview itself.
    for (QToolButton* b : {btnItalic, btnBold, btnUnderline, btnHandwritten})
        connect(b, &QToolButton::toggled, this, [this] { UpdatePreviewFont(); });
    connect(LegendSizeFlagRadio, &QButtonGroup::idClicked, this,
            [this](int) { UpdatePreviewFont(); });
    connect(LegendColorFlagRadio, &QButtonGroup::idClicked, this,
            [this](int id) { ApplyColorClass(id); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    UpdatePreviewFont();
    UpdatePreviewPalette();
}

void TQALlegendEditor::UpdatePreviewFont() {
    QFont f(btnHandwritten->isChecked() ? "Comic Sans MS" : "Arial");
    // checkedId() is -1 when nothing is checked; max turns that into size 0, the normal one.
    f.setPointSize(LegendPreviewPointSize(std::max(0, LegendSizeFlagRadio->checkedId())));
    f.setItalic(btnItalic->isChecked());
    f.setBold(btnBold->isChecked());
    f.setUnderline(btnUnderline->isChecked());
    LegendTextEdit->setFont(f);
}

void TQALlegendEditor::ApplyColorClass(int colorClass) {
    // A class without a configured colour previews black, as the export would fall back to.
    m_textColor = m_swatches[colorClass & 3].value_or(0);
    UpdatePreviewPalette();
}

void TQALlegendEditor::UpdatePreviewPalette() {
    const QColor text = ToQColor(m_textColor);
    // Black text on the black preview would hide what is being typed: dark colours get a light
    // background instead.
    const bool dark = text.lightness() < 60;
    // Starting from the field's current palette leaves its other colour roles as they are.
    QPalette p = LegendTextEdit->palette();
    p.setColor(QPalette::Base, dark ? QColor(0xE0, 0xE0, 0xE0) : Qt::black);
    p.setColor(QPalette::Text, text);
    LegendTextEdit->setPalette(p);
}

void TQALlegendEditor::LoadLegend(const TLegend& legend) {
    // The cut is made on cp1250 bytes, one per character, so it cannot split a character. Setting
    // a different text also updates the remaining count through textChanged.
    LegendTextEdit->setText(QStringFromCp1250(CutTo(legend.Text, MaxLegendLength)));
    // Comes after setText, so that a warning left from earlier typing or raised by the new text is
    // not on show when editing begins.
    UnsupportedCharsLabel->setVisible(false);
    btnItalic->setChecked(legend.Flags & lfItalic);
    btnBold->setChecked(legend.Flags & lfBold);
    btnUnderline->setChecked(legend.Flags & lfUnderline);
    btnHandwritten->setChecked(legend.Flags & lfHandwritten);
    // button() returns null for an unknown id, so LegendSize and LegendColor must yield 0 to 3,
    // the ids given in the constructor.
    LegendSizeFlagRadio->button(LegendSize(legend.Flags))->setChecked(true);
    LegendColorFlagRadio->button(LegendColor(legend.Flags))->setChecked(true);
    // Needed even though the style buttons refresh the font: when only the size differs from
    // before, no toggled signal is sent.
    UpdatePreviewFont();
    ApplyColorClass(LegendColor(legend.Flags));
}

// The reverse of what LoadLegend does with the flags: the four style states and both radio ids are
// packed into one byte.
uint8_t TQALlegendEditor::CurrentFlags() const {
    return MakeLegendFlags(btnItalic->isChecked(), btnBold->isChecked(), btnUnderline->isChecked(),
                           btnHandwritten->isChecked(),
                           std::max(0, LegendSizeFlagRadio->checkedId()),
                           std::max(0, LegendColorFlagRadio->checkedId()));
}

TLegend TQALlegendEditor::CurrentLegend() const {
    return {CutTo(LineEditCp1250(LegendTextEdit), MaxLegendLength), CurrentFlags()};
}

std::optional<TLegend> TQALlegendEditor::Run(const TLegend* loadFirst) {
    // With null the controls keep what they hold, which on a repeated Run is the state the last
    // one left, even if it was cancelled.
    if (loadFirst) LoadLegend(*loadFirst);
    LegendTextEdit->setFocus();
    // exec() blocks until the dialog closes. Cancel, Esc and the close button all count as
    // rejection and give nullopt, so the caller can tell them from an accepted empty text.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return CurrentLegend();
}
