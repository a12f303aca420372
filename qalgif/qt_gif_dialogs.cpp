/*
 * Shows the converter's messages and its file choice as modal Qt dialogs over the parent window;
 * both calls block until the user closes the dialog.
 */
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "gif_dialogs.h"

void TQtGifDialogs::Message(TGifMessage kind, const QString& text) {
    const bool info = kind == TGifMessage::Information;
    QString lines = text;
    // Callers separate lines with '\r', which the plain-text box is given as '\n'.
    lines.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(info ? QMessageBox::Information : QMessageBox::Warning,
                    info ? QCoreApplication::translate("qalgif", "Informace")
                         : QCoreApplication::translate("qalgif", "Varování"),
                    lines, QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    // A button with its own fixed text keeps the label "OK" in either language.
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

QStringList TQtGifDialogs::OpenBitmaps(const QString& startFolder) {
    QFileDialog dialog(m_parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(
        {QStringLiteral("Bitmap Files (*.bmp)"), QStringLiteral("All Files (*)")});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (!startFolder.isEmpty()) dialog.setDirectory(startFolder);
    // Cancelling gives an empty list.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}
