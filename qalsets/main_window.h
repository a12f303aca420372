#pragma once
// TQALSEmain, the tile-set editor's window: the set's author, name and first number, the BMP
// and web picture lists with their buttons and roots, and "Uložit!". The decisions are
// TSetEditor's; this class copies the fields into it before a command and back after.

#include <QWidget>

#include "set_editor.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class TQALSEmain : public QWidget {
    Q_OBJECT
  public:
    TQALSEmain(TSetsDialogs& dialogs, const QString& programFolder, QWidget* parent = nullptr);

    TSetEditor& Editor() { return m_editor; }
    // The window was activated from outside the program (or shown for the first time).
    void Activated();

    QLineEdit* AuthNameEdit() const { return m_author; }
    QLineEdit* SetNameEdit() const { return m_setName; }
    QSpinBox* SpinEdit1() const { return m_start; }
    QPushButton* SaveSetButton() const { return m_save; }
    // "Importovat arch dlaždic..."
    QPushButton* ImportSheetButton() const { return m_importSheet; }
    QLabel* Cp1250Warning() const { return m_cp1250Warning; }
    QLineEdit* RootEdit(TListKind kind) const { return m_side[int(kind)].Root; }
    QListWidget* List(TListKind kind) const { return m_side[int(kind)].List; }
    // The buttons of a list: "+ Soubor", "+ Složka", "- Soubory", "^", "v", and "..." of its root.
    enum class TButton { AddFile, AddFolder, Remove, Up, Down, Root };
    QPushButton* Button(TListKind kind, TButton button) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct TSide {
        QListWidget* List = nullptr;
        QLineEdit* Root = nullptr;
        QPushButton* Buttons[6] = {};
    };
    QWidget* MakeSide(TListKind kind);
    // Runs a command of the editor between copying the fields in and the result out.
    template <typename F>
    void Run(F command);
    void ToEditor();
    void FromEditor();

    TSetEditor m_editor;
    QLineEdit* m_author;
    QLineEdit* m_setName;
    QSpinBox* m_start;
    QPushButton* m_save;
    QPushButton* m_importSheet;
    QLabel* m_cp1250Warning;
    TSide m_side[2];
    bool m_shown = false;
    bool m_activating = false;
};
