#pragma once
// Writes the recovery copy of the open map every two minutes while it has unsaved changes
// (QAL_RECOVERY_INTERVAL_MS sets another interval, for tests), and removes them as soon as the
// map is saved or closed.

#include <QObject>

class QLabel;
class QTimer;
class TQALmain;
class TRecovery;

class TRecoveryTimer : public QObject {
    Q_OBJECT
  public:
    TRecoveryTimer(TQALmain& window, TRecovery& recovery);
    int Interval() const;
    // One round of the timer, also callable directly.
    void Tick();

  private:
    // One status-bar line while "Recovery" is a link or no folder.
    void ShowOff();

    TQALmain& m_window;
    TRecovery& m_recovery;
    QTimer* m_timer = nullptr;
    bool m_failed = false;        // the last round could not write its copy
    QLabel* m_offLine = nullptr;  // says that recovery is off, while it is
};
