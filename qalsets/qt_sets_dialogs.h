#pragma once
// TSetsDialogs with real dialogs: message boxes with Czech buttons, Qt's file dialogs (the BMP
// one with a picture preview) and the folder window TQALSEdir.

#include "sets_dialogs.h"

class QWidget;

class TQtSetsDialogs : public TSetsDialogs {
  public:
    void SetParent(QWidget* parent) { m_parent = parent; }

    bool Message(TSetsMessage kind, const QString& text, bool yesNo) override;
    void Beep() override;
    QStringList OpenFiles(const TSetsFileDialog& setup) override;
    std::optional<QString> SaveFile(const TSetsFileDialog& setup) override;
    std::optional<QString> ChooseFolder(const QString& startFolder, const QString& mask) override;
    std::optional<TSheetImportChoice> ChooseSheet(const QString& startFolder,
                                                  const QColor& background) override;

  private:
    QWidget* m_parent = nullptr;
};

// "GIF|*.gif|JPG|*.jpg;*.jpeg" as Qt name filters: {"GIF (*.gif)", "JPG (*.jpg *.jpeg)"}; a
// description that already ends with its patterns ("Bitmaps (*.bmp)|*.bmp") keeps its text.
QStringList SetsNameFilters(const QString& filter);
