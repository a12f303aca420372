/*
 * Plays a script, read once at start-up, against the running window. Each timer round posts Step,
 * which takes the line at m_next and calls the window, sends mouse events to the grid or presses a
 * message box button. m_next and m_busy carry the state between rounds, including rounds that run
 * inside a modal box opened by an earlier step.
 */
#include "test_script.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "edit_grid.h"
#include "main_window.h"
#include "regular_qfile.h"

namespace {

class TTestScript : public QObject {
  public:
    TTestScript(TQALmain& window, QStringList lines)
        : QObject(&window), m_window(window), m_lines(std::move(lines)) {
        auto* timer = new QTimer(this);
        // Each step runs as a posted call, not inside the timer's own handler: Qt holds a timer
        // back while its handler runs, and a step may wait in a modal box for the next one.
        connect(timer, &QTimer::timeout, this, [this] {
            QMetaObject::invokeMethod(this, &TTestScript::Step, Qt::QueuedConnection);
        });
        timer->start(20);
    }

  private:
    void Step() {
        if (m_next >= m_lines.size()) return;
        const QStringList words = m_lines[m_next].split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            ++m_next;
            return;
        }
        const QString& verb = words[0];
        if (verb == "answer") {
            if (!Answer(words.value(1))) return;  // no box yet: next round
            ++m_next;
            return;
        }
        // A step may open a modal box whose loop runs this timer again: only an answer may
        // run inside another step.
        if (m_busy) return;
        // Advance before running the step: if it opens a modal box, the nested Step must find the
        // following answer line. Left on the same line, it would return at m_busy and the box
        // would never be answered.
        ++m_next;
        m_busy = true;
        if (verb == "tool" && words.size() == 2) {
            m_window.ChooseToolTab(words[1].toInt());
        } else if (verb == "tile" && words.size() == 2) {
            m_window.TileChosen(words[1].toInt());
        } else if (verb == "click" && words.size() == 4) {
            Click(words[1] == "R" ? Qt::RightButton : Qt::LeftButton, words[2].toInt(),
                  words[3].toInt());
        } else if (verb == "item" && words.size() == 2) {
            if (QAction* a = m_window.Action(words[1].toLatin1().constData())) a->trigger();
        } else {
            // m_next has already moved on, hence the - 1. A known verb with the wrong number of
            // words also ends here.
            std::fprintf(stderr, "test script: unknown line \"%s\"\n",
                         qPrintable(m_lines[m_next - 1]));
        }
        m_busy = false;
    }
    void Click(Qt::MouseButton button, int col, int row) {
        TEditGrid* grid = m_window.Grid();
        // Script squares sit one cell further in the grid, so click L 0 0 hits grid cell (1, 1).
        // Scrolling comes first because it can move the cell's rectangle in the viewport.
        grid->ScrollTo(col + 1, row + 1);
        const QPoint at = grid->CellRect(col + 1, row + 1).center();
        QWidget* view = grid->viewport();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt's buttons argument is the state after the event, so the release carries NoButton.
            QMouseEvent e(type, at, view->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
    }
    bool Answer(const QString& caption) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (b->text() != caption) continue;
                // The text is printed before the click, which may end the box's loop.
                std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
                b->click();
                return true;
            }
        }
        return false;
    }

    TQALmain& m_window;
    QStringList m_lines;
    qsizetype m_next = 0;
    bool m_busy = false;
};

}  // namespace

void StartTestScriptFromEnvironment(TQALmain& window) {
    const QString path = qEnvironmentVariable("QAL_TEST_SCRIPT");
    if (path.isEmpty()) return;
    QFile file;
    if (!OpenRegularQFile(file, path)) {
        std::fprintf(stderr, "test script: cannot read %s\n", qPrintable(path));
        return;
    }
    // The window, as parent, owns the player. A final newline gives an empty last line, which Step
    // skips.
    new TTestScript(window, QString::fromUtf8(file.readAll()).split('\n'));
}
