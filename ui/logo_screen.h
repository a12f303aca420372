#pragma once
// The about screen: a borderless black window over the whole screen with the program's name,
// its purpose and its authors. The "x" button at the top right or a click anywhere closes it.

#include <QDialog>

class QLabel;
class QPushButton;

class TQALlogoScreen : public QDialog {
    Q_OBJECT
  public:
    explicit TQALlogoScreen(QWidget* parent = nullptr);

    // Shows the screen maximised and modal.
    int Run();

    QPushButton* CloseButton() const { return m_close; }
    QLabel* TitleLabel() const { return m_title; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPushButton* m_close = nullptr;
    QLabel* m_title = nullptr;
};
