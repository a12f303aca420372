#pragma once
// What every program of the family sets on its QApplication at start.

class QApplication;

// Hints show 100 ms after the pointer rests and stay 10 s.
void SetHintDelays(QApplication& app);
// The standard dialogs (file dialogs above all) speak Czech when Qt's translation is installed.
void InstallCzechTranslation(QApplication& app);
