/*
 * Runs the recovery's Tick on the window's editor at a regular interval and turns an exception
 * from it into one status bar message per run of failures.
 */
#include "recovery_timer.h"

#include <QStatusBar>
#include <QTimer>
#include <exception>

#include "file_io.h"
#include "main_window.h"
#include "recovery.h"

TRecoveryTimer::TRecoveryTimer(TQALmain& window, TRecovery& recovery)
    : QObject(&window), m_window(window), m_recovery(recovery) {
    m_timer = new QTimer(this);
    bool ok = false;
    const int interval = qEnvironmentVariableIntValue("QAL_RECOVERY_INTERVAL_MS", &ok);
    // An unset or unparsable variable, or a value under 50, falls back to RecoveryIntervalMs: 49
    // is refused, 50 is taken.
    m_timer->setInterval(ok && interval >= 50 ? interval : RecoveryIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TRecoveryTimer::Tick);
    m_timer->start();
}

int TRecoveryTimer::Interval() const {
    return m_timer->interval();
}

void TRecoveryTimer::Tick() {
    try {
        m_recovery.Tick(m_window.Editor());
        // A good round rearms the message, so a later failure is told again.
        m_failed = false;
    } catch (const std::exception& e) {
        // A box would break into whatever the user is doing; the status bar tells once, and
        // the next round tries again.
        if (!m_failed)
            m_window.statusBar()->showMessage(
                tr("Zálohu neuložené mapy se nepodařilo zapsat. Důvod: %1.")
                    .arg(QString::fromStdString(CzechReason(e))),
                15000);
        m_failed = true;
    }
}
