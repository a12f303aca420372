#pragma once
// Text fields whose text goes into a cp1250 file: a typed character without a cp1250 form is
// replaced by "?" in the field at once, and a warning label says so while the "?" stays.

#include <string>

class QLabel;
class QLineEdit;
class QWidget;

// The hidden red warning label; the caller places it under its field(s).
QLabel* NewCp1250WarningLabel(QWidget* parent);
// Watches the field: replaces what cp1250 cannot store and shows the warning, which hides
// again when no "?" is left in the field (deleted, or the field given a new text).
void InstallCp1250Guard(QLineEdit* edit, QLabel* warning);
// Replaces in the field what cp1250 cannot store and shows the warning (may be null); false when
// the text was fine. The guard does this at every edit; a text set by the program gets it here.
bool ShowCp1250Form(QLineEdit* edit, QLabel* warning);
// The field's text as cp1250 bytes.
std::string LineEditCp1250(const QLineEdit* edit);
