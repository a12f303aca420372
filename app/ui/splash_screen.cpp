/*
 * Paints the start-up logo in code and stacks it with two labels and a progress bar in a frameless
 * window centred on the primary screen. SplashLookFor picks the look; the constructor uses it for
 * both the picture and the bar colour. SetProgressMax then sets the scale before Advance steps the
 * bar. Advance and ShowWaitingText both end in PaintNow, which does nothing until the window has
 * been shown.
 */
#include "splash_screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int LogoWidth = 420;
constexpr int LogoHeight = 220;

// The three logos are pictures of our own, drawn here so no picture file can go missing.
QPixmap DrawLogo(TSplashLook look) {
    QPixmap pixmap(LogoWidth, LogoHeight);
    // A new pixmap holds undefined pixels, so it is filled before anything is drawn on it.
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QString title;
    QString subtitle;
    QColor colour;
    // There is no default: a new look needs a case here, or its title stays empty and its colour
    // invalid.
    switch (look) {
        case TSplashLook::Morvane:
            title = QStringLiteral("MORVANE");
            // A free function has no tr(), so the class name is passed as the context, the same
            // one tr() uses in the constructor.
            subtitle = QCoreApplication::translate("TQALsplash", "Editor map pro Morvane");
            colour = QColor(200, 160, 16);
            break;
        case TSplashLook::Ulmar:
            title = QStringLiteral("ULMAR");
            subtitle = QCoreApplication::translate("TQALsplash", "Editor map pro Ulmar");
            colour = QColor(0, 255, 255);
            break;
        case TSplashLook::Own:
            title = QStringLiteral("QAL");
            subtitle = QCoreApplication::translate("TQALsplash", "Editor map pro hry na hrdiny");
            colour = QColor(0xF0, 0xF0, 0x00);
            break;
    }

    // A faint square grid behind the title, the editor's own subject.
    painter.setPen(QColor(40, 40, 40));
    // x runs from 0 to 400, giving 21 lines, and y from 0 to 200, giving 11.
    for (int x = 0; x < LogoWidth; x += 20) painter.drawLine(x, 0, x, LogoHeight);
    for (int y = 0; y < LogoHeight; y += 20) painter.drawLine(0, y, LogoWidth, y);

    QFont titleFont(QStringLiteral("Arial"), look == TSplashLook::Own ? 72 : 48, QFont::Bold);
    painter.setFont(titleFont);
    painter.setPen(colour);
    painter.drawText(QRect(0, 20, LogoWidth, 130), Qt::AlignCenter, title);

    QFont subFont(QStringLiteral("Arial"), 14, QFont::Bold);
    painter.setFont(subFont);
    painter.setPen(QColor(192, 192, 192));
    painter.drawText(QRect(0, 150, LogoWidth, 40), Qt::AlignCenter, subtitle);
    return pixmap;
}

// Morvane and Ulmar repeat their title colours from DrawLogo, so change both places together. Own
// gets the subtitle's grey, not its yellow.
QColor ProgressColour(TSplashLook look) {
    switch (look) {
        case TSplashLook::Morvane:
            return QColor(200, 160, 16);
        case TSplashLook::Ulmar:
            return QColor(0, 255, 255);
        case TSplashLook::Own:
            break;
    }
    return QColor(192, 192, 192);
}

}  // namespace

TSplashLook SplashLookFor(bool morvaneMode, bool ulmarMode) {
    if (morvaneMode) return TSplashLook::Morvane;
    if (ulmarMode) return TSplashLook::Ulmar;
    return TSplashLook::Own;
}

TQALsplash::TQALsplash(TSplashLook look, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_look(look) {
    setObjectName(QStringLiteral("QALsplashScreenform"));
    setWindowTitle(QStringLiteral("QAL"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    // The child labels inherit this grey; only m_waiting overrides it below.
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);

    m_picture = new QLabel(this);
    m_picture->setPixmap(DrawLogo(look));
    m_picture->setFixedSize(LogoWidth, LogoHeight);
    layout->addWidget(m_picture);

    m_version = new QLabel(QStringLiteral("VERZE 1.4"), this);
    m_version->setAlignment(Qt::AlignCenter);
    m_version->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    layout->addWidget(m_version);

    m_waiting = new QLabel(tr("Generuji ruční vzhled, čekejte..."), this);
    m_waiting->setAlignment(Qt::AlignCenter);
    m_waiting->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette waitPal = m_waiting->palette();
    waitPal.setColor(QPalette::WindowText, Qt::yellow);
    m_waiting->setPalette(waitPal);
    // Keeps its place while hidden so the window does not jump.
    QSizePolicy keep = m_waiting->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    // sizePolicy() returned a copy, so the change takes effect only once it is set back.
    m_waiting->setSizePolicy(keep);
    m_waiting->hide();
    layout->addWidget(m_waiting);

    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(12);
    // name() gives the colour as #rrggbb, so 200, 160, 16 becomes #c8a010.
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #404040; "
                                             "background: black; } QProgressBar::chunk { "
                                             "background: %1; }")
                                  .arg(ProgressColour(look).name()));
    layout->addWidget(m_progress);

    // This must follow the last addWidget, since the size hint comes from the filled layout, and
    // precede the centring, which reads the final rect().
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TQALsplash::SetProgressMax(int maximum) {
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
}

void TQALsplash::Advance() {
    // Stops at the maximum: with a maximum of 3, four calls after SetProgressMax give 1, 2, 3, 3.
    m_progress->setValue(std::min(m_progress->value() + 1, m_progress->maximum()));
    PaintNow();
}

void TQALsplash::ShowWaitingText(bool shown) {
    m_waiting->setVisible(shown);
    PaintNow();
}

void TQALsplash::PaintNow() {
    if (!isVisible()) return;
    repaint();
    // User input stays queued rather than being handled here, so a click or key cannot start other
    // work in the middle of the caller's step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
