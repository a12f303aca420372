#include "cp1250_field.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "cp1250.h"
#include "cp1250_qt.h"

QLabel* NewCp1250WarningLabel(QWidget* parent) {
    auto* label = new QLabel(QCoreApplication::translate("Cp1250Field", Cp1250LossWarning), parent);
    label->setObjectName(QStringLiteral("Cp1250WarningLabel"));
    label->setStyleSheet(QStringLiteral("color: #C00000;"));
    label->setVisible(false);
    return label;
}

bool ShowCp1250Form(QLineEdit* edit, QLabel* warning) {
    const QString text = edit->text();
    bool lossy = false;
    const std::string bytes = QStringToCp1250(text, &lossy);
    if (!lossy) return false;
    // Every cp1250 character is one UTF-16 unit, so the cursor moves back by what the
    // replacement shortened the text before it.
    const QString fixed = QStringFromCp1250(bytes);
    const int cursor = edit->cursorPosition();
    const QString before = QStringFromCp1250(QStringToCp1250(text.left(cursor)));
    edit->setText(fixed);
    edit->setCursorPosition(std::min<int>(before.size(), fixed.size()));
    if (warning) warning->setVisible(true);
    return true;
}

void InstallCp1250Guard(QLineEdit* edit, QLabel* warning) {
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit, warning] { ShowCp1250Form(edit, warning); });
    if (!warning) return;
    // The field's own text, not the signal's: a typed character reports its change after the
    // edit handler above has already replaced it.
    QObject::connect(edit, &QLineEdit::textChanged, warning, [edit, warning] {
        if (!edit->text().contains(QChar('?'))) warning->setVisible(false);
    });
}

std::string LineEditCp1250(const QLineEdit* edit) {
    return QStringToCp1250(edit->text());
}
