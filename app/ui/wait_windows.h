#pragma once
// The two wait windows shown while a map is read or written: borderless, centred, one colour,
// a text filling them.

#include <QWidget>

class QLabel;

class TWaitWindow : public QWidget {
    Q_OBJECT
  public:
    TWaitWindow(const QString& caption, const QString& text, const QColor& colour,
                QWidget* parent = nullptr);
    // Shows the window centred and paints it at once (the work follows without the event loop).
    void ShowNow();
    QLabel* Text() const { return m_text; }

  private:
    QLabel* m_text;
};

// "LOADING MAP...", navy.
class TQALloading : public TWaitWindow {
    Q_OBJECT
  public:
    explicit TQALloading(QWidget* parent = nullptr);
};

// "SAVING MAP...", red.
class TQALsaving : public TWaitWindow {
    Q_OBJECT
  public:
    explicit TQALsaving(QWidget* parent = nullptr);
};
