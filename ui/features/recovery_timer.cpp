#include "recovery_timer.h"

#include <QLabel>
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
    m_timer->setInterval(ok && interval >= 50 ? interval : RecoveryIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TRecoveryTimer::Tick);
    m_timer->start();
    // Every save, close, open and new map changes the title (its " *" or the map's name), so
    // that the copies a saved or dropped map no longer needs go at once: a kill right after
    // "Zavřít mapu" -> "Ne" must not bring the dropped edits back.
    connect(&m_window, &QWidget::windowTitleChanged, this,
            [this] { m_recovery.Settle(m_window.Editor()); });
    ShowOff();
}

void TRecoveryTimer::ShowOff() {
    const bool off = m_recovery.Off();
    if (off && !m_offLine) {
        // A lasting label rather than a passing message: recovery stays off, and a message put
        // up at start would share the bar with the square's label.
        m_offLine = new QLabel(
            tr("Zálohy neuložených map jsou vypnuté: složka %1 není obyčejná složka programu "
               "(je to odkaz nebo soubor).")
                .arg(QString::fromStdString(m_recovery.Folder().string())),
            m_window.statusBar());
        m_offLine->setObjectName(QStringLiteral("StatusRecoveryOff"));
        m_offLine->setTextFormat(Qt::PlainText);
        m_window.statusBar()->addPermanentWidget(m_offLine);
    }
    if (m_offLine) m_offLine->setVisible(off);
}

void TRecoveryTimer::Tick() {
    ShowOff();
    try {
        m_recovery.Tick(m_window.Editor());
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
