#pragma once
// The questions qalgif asks go through this seam: real dialogs in the window program, queues
// in tests.

#include <QString>
#include <QStringList>

enum class TGifMessage { Information, Warning };

class TGifDialogs {
  public:
    virtual ~TGifDialogs() = default;
    virtual void Message(TGifMessage kind, const QString& text) = 0;
    // The BMP files chosen with "Procházet" in the dialog's order; empty when cancelled.
    virtual QStringList OpenBitmaps(const QString& startFolder) = 0;
};

// The real dialogs: a message box with "OK", and Qt's own file dialog with the filters
// "Bitmap Files (*.bmp)" and "All Files (*.*)", several existing files at once.
class QWidget;
class TQtGifDialogs : public TGifDialogs {
  public:
    void SetParent(QWidget* parent) { m_parent = parent; }
    void Message(TGifMessage kind, const QString& text) override;
    QStringList OpenBitmaps(const QString& startFolder) override;

  private:
    QWidget* m_parent = nullptr;
};
