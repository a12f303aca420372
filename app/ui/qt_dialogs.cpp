/*
 * Carries out the questions of UserDialogs with Qt dialogs that run modally and return once the
 * user has answered. Strings come in and go out as UTF-8 and are converted at this border; message
 * texts and prompts also pass through DialogText() for their line breaks. Captions are looked up
 * in the "TQtDialogs" translation context each time a dialog is built, so a change of language
 * applies from the next dialog on. A cancelled input, file, colour or font dialog gives nullopt.
 */
#include "qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>

#include "colors.h"

namespace {

// The Czech texts are the translation keys; translate() returns the key itself when no translation
// is loaded. Changing a text here therefore also detaches it from its translations.
QString Title(TDlgKind kind) {
    switch (kind) {
        case TDlgKind::Information:
            return QCoreApplication::translate("TQtDialogs", "Informace");
        case TDlgKind::Warning:
            return QCoreApplication::translate("TQtDialogs", "Varování");
        case TDlgKind::Error:
            return QCoreApplication::translate("TQtDialogs", "Chyba");
        case TDlgKind::Confirmation:
            return QCoreApplication::translate("TQtDialogs", "Potvrzení");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QMessageBox::Icon Icon(TDlgKind kind) {
    switch (kind) {
        case TDlgKind::Information:
            return QMessageBox::Information;
        case TDlgKind::Warning:
            return QMessageBox::Warning;
        case TDlgKind::Error:
            return QMessageBox::Critical;
        case TDlgKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

std::string ToStd(const QString& s) {
    return s.toUtf8().toStdString();
}
// The length is passed along, so the conversion does not depend on a terminating zero.
QString FromStd(const std::string& s) {
    return QString::fromUtf8(s.data(), (qsizetype)s.size());
}

// File dialogs are Qt's own so they look the same everywhere and follow Qt's translation of the
// chosen language.
void PrepareFileDialog(QFileDialog& dialog, const TFileDialogSetup& setup) {
    if (!setup.Title.empty()) dialog.setWindowTitle(FromStd(setup.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // QtNameFilters() joins its filters with ";;" and they are split again here. Dropping empty
    // parts turns an empty filter into an empty list instead of one blank entry.
    dialog.setNameFilters(QtNameFilters(setup.Filter).split(";;", Qt::SkipEmptyParts));
    // Qt appends this suffix to a typed name that has none.
    if (!setup.DefaultExtension.empty()) dialog.setDefaultSuffix(FromStd(setup.DefaultExtension));
    if (!setup.StartFolder.empty()) dialog.setDirectory(FromStd(setup.StartFolder));
}

}  // namespace

QString DialogText(const std::string& utf8) {
    return DialogText(FromStd(utf8));
}

QString DialogText(const char* utf8) {
    return DialogText(QString::fromUtf8(utf8));
}

QString DialogText(const QString& source) {
    QString text = source;
    // Pairs go first. If single "\r" were replaced before them, "a\r\nb" would become "a\n\nb",
    // with an empty line in between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString QtNameFilters(const std::string& filter) {
    const QStringList parts = FromStd(filter).split('|');
    QStringList filters;
    // Steps through pairs of label and patterns. "Obrázky|*.bmp;*.gif|Vše|*.*" has four parts, so
    // i is 0 and then 2; a last label without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Both values are filled in by one call, so a "%2" inside a label is not taken for a
        // placeholder.
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

QString PlainToolTip(const QString& text) {
    // Uses the same test as Qt's tool tips, so whatever Qt would read as HTML gets escaped and the
    // rest stays as it is.
    if (!Qt::mightBeRichText(text)) return text;
    // Escaping turns "<b>" into "&lt;b&gt;", and the pre style keeps runs of spaces that HTML
    // would merge into one.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString MenuText(const QString& text) {
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

TDlgResult TQtDialogs::Message(TDlgKind kind, const std::string& text, TDlgButtons buttons) {
    // Created without standard buttons; the ones added below carry captions from this program's
    // own translations.
    QMessageBox box(Icon(kind), Title(kind), QString(), QMessageBox::NoButton, m_parent);
    // Messages quote legend texts, floor names and file names: never read them as HTML.
    box.setTextFormat(Qt::PlainText);
    box.setText(DialogText(text));
    // Buttons that are not part of the chosen set stay null, and the choices after the switch rely
    // on that.
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    switch (buttons) {
        case TDlgButtons::Ok:
            ok = box.addButton(QCoreApplication::translate("TQtDialogs", "OK"),
                               QMessageBox::AcceptRole);
            break;
        case TDlgButtons::YesNo:
            yes = box.addButton(QCoreApplication::translate("TQtDialogs", "Ano"),
                                QMessageBox::YesRole);
            no =
                box.addButton(QCoreApplication::translate("TQtDialogs", "Ne"), QMessageBox::NoRole);
            break;
        case TDlgButtons::YesNoCancel:
            yes = box.addButton(QCoreApplication::translate("TQtDialogs", "Ano"),
                                QMessageBox::YesRole);
            no =
                box.addButton(QCoreApplication::translate("TQtDialogs", "Ne"), QMessageBox::NoRole);
            cancel = box.addButton(QCoreApplication::translate("TQtDialogs", "Storno"),
                                   QMessageBox::RejectRole);
            break;
        case TDlgButtons::YesCancel:
            yes = box.addButton(QCoreApplication::translate("TQtDialogs", "Ano"),
                                QMessageBox::YesRole);
            cancel = box.addButton(QCoreApplication::translate("TQtDialogs", "Storno"),
                                   QMessageBox::RejectRole);
            break;
        case TDlgButtons::OkCancel:
            ok = box.addButton(QCoreApplication::translate("TQtDialogs", "OK"),
                               QMessageBox::AcceptRole);
            cancel = box.addButton(QCoreApplication::translate("TQtDialogs", "Storno"),
                                   QMessageBox::RejectRole);
            break;
    }
    // Each set has either an OK or a yes button, so Enter answers with the affirmative one.
    box.setDefaultButton(ok ? ok : yes);
    // Esc answers the most harmless button.
    box.setEscapeButton(cancel ? cancel : (no ? no : ok));
    // The return value is of no use with custom buttons; the clicked button is asked for instead.
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // With no click recorded, the escape button gives the answer. It was set above, so clicked is
    // not null from here on and cannot match the null pointer of an unused button.
    if (clicked == nullptr) clicked = box.escapeButton();
    if (clicked == ok) return TDlgResult::Ok;
    if (clicked == yes) return TDlgResult::Yes;
    if (clicked == no) return TDlgResult::No;
    return TDlgResult::Cancel;
}

// An accepted but empty field returns an empty string, which callers can tell apart from nullopt
// after "Storno". The initial text is shown without the line break conversion.
std::optional<std::string> TQtDialogs::InputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) {
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(DialogText(caption));
    dialog.setLabelText(DialogText(prompt));
    dialog.setTextValue(FromStd(initial));
    dialog.setOkButtonText(QCoreApplication::translate("TQtDialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("TQtDialogs", "Storno"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ToStd(dialog.textValue());
}

std::optional<std::string> TQtDialogs::OpenFile(const TFileDialogSetup& setup) {
    QFileDialog dialog(m_parent);
    PrepareFileDialog(dialog, setup);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToStd(dialog.selectedFiles().front());
}

std::optional<std::string> TQtDialogs::SaveFile(const TFileDialogSetup& setup) {
    QFileDialog dialog(m_parent);
    PrepareFileDialog(dialog, setup);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is phrased the other way round: AskOverwrite true means Qt does ask before an
    // existing file is chosen.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.AskOverwrite);
    // Proposes a name; with an empty one nothing is preselected.
    if (!setup.FileName.empty()) dialog.selectFile(FromStd(setup.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToStd(dialog.selectedFiles().front());
}

void TQtDialogs::Beep() {
    QApplication::beep();
}

std::optional<uint32_t> TQtDialogs::ChooseColor(uint32_t initial) {
    // Qt keeps red above blue in its colour number, while the caller's value has them the other
    // way round. The swap is therefore made once on the way in and once on the way out.
    const QColor start = QColor::fromRgb(SwapRedBlue(initial));
    const QColor chosen =
        QColorDialog::getColor(start, m_parent, QCoreApplication::translate("TQtDialogs", "Barva"));
    // getColor() reports a cancelled dialog as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return SwapRedBlue(chosen.rgb());
}

// Opens at the family really drawn and translates back afterwards. If "Times New Roman" is drawn
// with Liberation Serif, the dialog starts at Liberation Serif; accepting that returns "Times New
// Roman", while picking another family returns the new name.
std::optional<TFontChoice> TQtDialogs::ChooseFont(const TFontChoice& initial) {
    QFont start(FromStd(initial.Name), initial.Size);
    // The dialog lists installed families only: a name that stands for another one ("Arial"
    // drawn with Liberation Sans) would leave it at the application's font. It opens at the
    // family that is drawn.
    const QString drawn = QFontInfo(start).family();
    start.setFamily(drawn);
    // The styles are set before the dialog opens, so accepting without a change gives them back as
    // they were.
    start.setBold(initial.Bold);
    start.setItalic(initial.Italic);
    start.setUnderline(initial.Underline);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, m_parent,
                                              QCoreApplication::translate("TQtDialogs", "Písmo"));
    if (!ok) return std::nullopt;
    TFontChoice result = initial;  // the character set and colour are not part of the dialog
    // The same family keeps the name it was given, so the settings keep "Arial".
    if (chosen.family() != drawn) result.Name = ToStd(chosen.family());
    // pointSize() is -1 for a font measured in pixels; the given size is kept then.
    result.Size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.Size;
    result.Bold = chosen.bold();
    result.Italic = chosen.italic();
    result.Underline = chosen.underline();
    return result;
}
