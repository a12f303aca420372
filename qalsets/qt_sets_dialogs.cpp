/*
 * Asks the user through modal Qt dialogs and turns the outcome into plain values for the set
 * editor. Each call builds its dialog on the stack, runs it with exec and returns only when it has
 * closed; an empty list or no value means cancelled. The two file dialogs share one setup step,
 * which also converts the filter text into Qt's form. Dialogs opened here take the stored parent
 * widget, or none if it was not set.
 */
#include "qt_sets_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "folder_window.h"
#include "regular_qfile.h"
#include "sheet_dialog.h"

namespace {

void Prepare(QFileDialog& dialog, const TSetsFileDialog& setup) {
    if (!setup.Title.isEmpty()) dialog.setWindowTitle(setup.Title);
    // Qt's own dialog is needed because AddPreview puts its label into that dialog's grid layout.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(SetsNameFilters(setup.Filter));
    if (!setup.DefaultExtension.isEmpty()) dialog.setDefaultSuffix(setup.DefaultExtension);
    if (!setup.StartFolder.isEmpty()) dialog.setDirectory(setup.StartFolder);
}

// A preview of the picture under the cursor beside the file list of Qt's own dialog.
void AddPreview(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // With any other layout the dialog simply works without a preview.
    if (!grid) return;
    // The dialog owns the label, so both go together.
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(120, 120);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // A new column to the right of the existing ones, as high as all their rows.
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& f) {
        // Read only from a regular file: Qt's reader would wait in a FIFO with the dialog frozen.
        QFile file;
        QPixmap picture;
        if (OpenRegularQFile(file, f)) picture = QPixmap::fromImage(QImageReader(&file).read());
        // An empty pixmap clears the last picture when the cursor is on a folder or an unreadable
        // file. Others are scaled to fit, so 40 x 40 becomes 120 x 120.
        preview->setPixmap(picture.isNull() ? QPixmap()
                                            : picture.scaled(preview->size(), Qt::KeepAspectRatio));
    });
}

}  // namespace

QStringList SetsNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QChar('|'));
    QStringList filters;
    // Takes description and patterns in pairs. A last part without a partner is dropped, so an
    // empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QChar(';'), QChar(' '));
        // A description that already names its patterns ("Bitmaps (*.bmp)") stays as it is.
        const QString named = QStringLiteral("(%1)").arg(patterns);
        filters << (parts[i].endsWith(named) ? parts[i]
                                             : QStringLiteral("%1 %2").arg(parts[i], named));
    }
    return filters;
}

bool TQtSetsDialogs::Message(TSetsMessage kind, const QString& text, bool yesNo) {
    // Icons and titles are both indexed by the value of kind, so they must keep the order of
    // TSetsMessage.
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    static const char* const titles[] = {
        QT_TRANSLATE_NOOP("qalsets", "Informace"), QT_TRANSLATE_NOOP("qalsets", "Varování"),
        QT_TRANSLATE_NOOP("qalsets", "Chyba"), QT_TRANSLATE_NOOP("qalsets", "Potvrzení")};
    QMessageBox box(icons[int(kind)], QCoreApplication::translate("qalsets", titles[int(kind)]),
                    text, QMessageBox::NoButton, m_parent);
    // File names and typed text appear in messages; as plain text, their < or & is not read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = nullptr;
    if (yesNo) {
        yes = box.addButton(QCoreApplication::translate("qalsets", "Ano"), QMessageBox::YesRole);
        QPushButton* no =
            box.addButton(QCoreApplication::translate("qalsets", "Ne"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Esc and closing the window count as no, so a question dismissed that way returns false.
        box.setEscapeButton(no);
    } else {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    box.exec();
    // A plain message is true however it was closed; a question only after the yes button.
    return !yesNo || box.clickedButton() == yes;
}

void TQtSetsDialogs::Beep() {
    QApplication::beep();
}

QStringList TQtSetsDialogs::OpenFiles(const TSetsFileDialog& setup) {
    QFileDialog dialog(m_parent);
    Prepare(dialog, setup);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Lets the user select several files, each of which must exist.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (setup.Preview) AddPreview(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

std::optional<QString> TQtSetsDialogs::SaveFile(const TSetsFileDialog& setup) {
    QFileDialog dialog(m_parent);
    Prepare(dialog, setup);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> TQtSetsDialogs::ChooseFolder(const QString& startFolder,
                                                    const QString& mask) {
    TQALSEdir window(m_parent);
    window.Prepare(startFolder, mask);
    // The folder is read after exec, while the window object still exists.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Folder();
}

std::optional<TSheetImportChoice> TQtSetsDialogs::ChooseSheet(const QString& startFolder,
                                                              const QColor& background) {
    TQALSEsheet dialog(startFolder, background, m_parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}
