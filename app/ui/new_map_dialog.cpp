/*
 * Builds and runs the form that asks for a new map's header. Run() fills the fields through
 * Prepare(), shows the dialog modally and returns Input() if it was accepted. The create button
 * leads to OnCreate(), which first brings the texts into the form the map can store, then marks
 * the wrong fields and closes the dialog only when the input is confirmed. The widgets live as
 * long as the dialog, so typed texts carry over from one run to the next, and a field's red mark
 * is kept nowhere but in its palette.
 */
#include "new_map_dialog.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cp1250_field.h"
#include "cp1250_qt.h"

namespace {

std::string FieldText(const QLineEdit* edit) {
    return LineEditCp1250(edit);
}

}  // namespace

TQALnewmap::TQALnewmap(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("QALnewmapform"));
    setWindowTitle(tr("Hlavička nové mapy"));
    setModal(true);

    m_author = new QLineEdit(this);
    m_name = new QLineEdit(this);
    m_width = new QLineEdit(this);
    m_height = new QLineEdit(this);
    m_author->setMaxLength(int(MaxNameLength));
    m_name->setMaxLength(int(MaxNameLength));
    const QString rangeHint = tr("Povolený rozsah 10 až 80");
    for (QLineEdit* size : {m_width, m_height}) {
        // Two characters are enough for 80, but "9", "ab" and "-1" fit as well, so the range still
        // has to be checked in OnCreate().
        size->setMaxLength(2);
        size->setToolTip(rangeHint);
        size->setFixedWidth(48);
    }
    // A character the map cannot hold is replaced in the field itself, with a warning, so the
    // user sees the "?" that will be stored instead of being surprised later.
    m_warning = NewCp1250WarningLabel(this);
    for (QLineEdit* text : {m_author, m_name}) {
        text->setMinimumWidth(240);
        InstallCp1250Guard(text, m_warning);
    }
    // A red field turns white when it is entered; the height field when its text changes.
    for (QLineEdit* edit : {m_author, m_name, m_width}) edit->installEventFilter(this);
    connect(m_height, &QLineEdit::textChanged, this, [this] { SetRed(m_height, false); });

    auto* form = new QFormLayout;
    form->addRow(tr("Autor:"), m_author);
    form->addRow(tr("Název mapy:"), m_name);
    form->addRow(tr("Výchozí šířka pater (X):"), m_width);
    form->addRow(tr("Výchozí délka pater (Y):"), m_height);

    m_create = new QPushButton(tr("Vytvořit"), this);
    m_cancel = new QPushButton(tr("Zrušit"), this);
    m_create->setDefault(true);
    m_create->setAutoDefault(true);
    // Without auto-default, Enter still means "Vytvořit" while this button has the focus.
    m_cancel->setAutoDefault(false);
    connect(m_create, &QPushButton::clicked, this, &TQALnewmap::OnCreate);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_warning);
    layout->addLayout(buttons);
    // The dialog keeps to its layout's size, so it grows when the warning label appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TQALnewmap::Prepare(const TNewMapSetup& setup) {
    // The fields keep what was typed last time; only the open map's author replaces it.
    if (!setup.Author.empty()) m_author->setText(QStringFromCp1250(setup.Author));
    m_width->setText(QStringFromCp1250(setup.Width));
    m_height->setText(QStringFromCp1250(setup.Height));
    m_width->setEnabled(setup.SizesEnabled);
    m_height->setEnabled(setup.SizesEnabled);
    // Cleared explicitly because setText() with an unchanged text sends no textChanged, and the
    // other fields would wait for the focus.
    for (QLineEdit* edit : {m_author, m_name, m_width, m_height}) SetRed(edit, false);
    m_author->setFocus();
}

std::optional<TNewMapInput> TQALnewmap::Run(const TNewMapSetup& setup) {
    Prepare(setup);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Input();
}

TNewMapInput TQALnewmap::Input() const {
    return {FieldText(m_author), FieldText(m_name), FieldText(m_width), FieldText(m_height)};
}

// Reads the colour back from the palette, so it must test the same role that SetRed() writes.
bool TQALnewmap::IsRed(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base) == QColor(Qt::red);
}

void TQALnewmap::SetRed(QLineEdit* edit, bool red) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, red ? QColor(Qt::red) : QColor(Qt::white));
    edit->setPalette(pal);
}

bool TQALnewmap::eventFilter(QObject* watched, QEvent* event) {
    // Entering means moving into the field, not the dialog getting the focus back after the
    // error box closed.
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) SetRed(edit, false);
    // The event is passed on, so the field still receives its focus normally.
    return QDialog::eventFilter(watched, event);
}

// Runs on each click of the create button. The fields are rewritten first, so validation,
// confirmation and the later Input() of Run() work with the text the user sees.
void TQALnewmap::OnCreate() {
    for (QLineEdit* edit : {m_author, m_name}) ShowCp1250Form(edit, m_warning);
    const TNewMapValidation v = ValidateNewMap(Input());
    // The marks are set before ConfirmNewMap(), which may show the error box and wait; the red
    // fields are then already visible behind it. Fields that have become valid lose their mark
    // here as well.
    SetRed(m_author, v.AuthorRed);
    SetRed(m_name, v.NameRed);
    SetRed(m_width, v.WidthRed);
    SetRed(m_height, v.HeightRed);
    if (ConfirmNewMap(Input(), m_dialogs).Ok()) accept();
}
