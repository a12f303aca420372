#pragma once
// The splash window shown while the program starts: a logo, the version, a progress bar and a
// waiting text for the slow pencil-picture step.

#include <QWidget>

class QLabel;
class QProgressBar;

enum class TSplashLook { Own, Morvane, Ulmar };

// MORVANEMODE wins over ULMARMODE; without either, the program's own look.
TSplashLook SplashLookFor(bool morvaneMode, bool ulmarMode);

class TQALsplash : public QWidget {
    Q_OBJECT
  public:
    explicit TQALsplash(TSplashLook look, QWidget* parent = nullptr);

    void SetProgressMax(int maximum);
    // Advances the bar by one and repaints at once.
    void Advance();
    void ShowWaitingText(bool shown);
    // Paints the window now (the start-up work runs before the event loop).
    void PaintNow();

    QProgressBar* Progress() const { return m_progress; }
    QLabel* WaitingLabel() const { return m_waiting; }
    QLabel* VersionLabel() const { return m_version; }
    QLabel* Picture() const { return m_picture; }
    TSplashLook Look() const { return m_look; }

  private:
    TSplashLook m_look;
    QLabel* m_picture;
    QLabel* m_version;
    QLabel* m_waiting;
    QProgressBar* m_progress;
};
