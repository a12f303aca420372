#pragma once
// The new-map dialog "Hlavička nové mapy": author, name and the default floor size, checked on
// "Vytvořit" with the offending fields turned red.

#include <QDialog>
#include <optional>

#include "map_commands.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TQALnewmap : public QDialog {
    Q_OBJECT
  public:
    explicit TQALnewmap(UserDialogs& dialogs, QWidget* parent = nullptr);

    // Fills the fields for a new run: the sizes, the author when the setup has one; red marks
    // are removed.
    void Prepare(const TNewMapSetup& setup);
    // Prepare, show modally; the input after a valid "Vytvořit", nullopt after "Zrušit".
    std::optional<TNewMapInput> Run(const TNewMapSetup& setup);
    // What the fields hold (cp1250).
    TNewMapInput Input() const;

    QLineEdit* AuthorEdit() const { return m_author; }
    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* WidthEdit() const { return m_width; }
    QLineEdit* HeightEdit() const { return m_height; }
    QPushButton* CreateButton() const { return m_create; }
    QPushButton* CancelButton() const { return m_cancel; }
    QLabel* WarningLabel() const { return m_warning; }
    static bool IsRed(const QLineEdit* edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnCreate();
    static void SetRed(QLineEdit* edit, bool red);

    UserDialogs& m_dialogs;
    QLineEdit* m_author;
    QLineEdit* m_name;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QPushButton* m_create;
    QPushButton* m_cancel;
    QLabel* m_warning;
};
