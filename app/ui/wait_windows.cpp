/*
 * Builds frameless, always-on-top windows with bold white text on a solid colour. TWaitWindow
 * holds all the behaviour; the derived classes only pass it a caption, a message and a colour, and
 * set their object name. The constructor does not show anything: ShowNow centres, raises and
 * paints the window.
 */
#include "wait_windows.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TWaitWindow::TWaitWindow(const QString& caption, const QString& text, const QColor& colour,
                         QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    m_text = new QLabel(text, this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    layout->addWidget(m_text);
    setFixedSize(420, 100);
}

void TWaitWindow::ShowNow() {
    // On an available area of 1920 x 1080 at the origin, the 420 x 100 window moves to (959 - 209,
    // 539 - 49) = (750, 490).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Handles pending window events but leaves clicks and keys queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TQALloading::TQALloading(QWidget* parent)
    : TWaitWindow(QStringLiteral("LOADING MAP..."), tr("Načítám mapu, prosím, čekejte..."),
                  QColor(0, 0, 128), parent) {
    setObjectName(QStringLiteral("QALloadingform"));
}

TQALsaving::TQALsaving(QWidget* parent)
    : TWaitWindow(QStringLiteral("SAVING MAP..."), tr("Ukládám mapu, prosím, čekejte"),
                  QColor(255, 0, 0), parent) {
    setObjectName(QStringLiteral("QALsavingform"));
}
