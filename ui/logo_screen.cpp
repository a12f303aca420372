/*
 * Builds the about screen once in the constructor and shows it through Run, which blocks until the
 * dialog closes. The texts sit in a vertical layout, while the close button floats above it and is
 * placed anew on each resize. The button and a mouse press on the window both end in accept(),
 * which makes exec() return.
 */
#include "logo_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int CloseSize = 37;
constexpr int CloseMargin = 4;

// The parent owns the label, so callers need not delete it or keep the pointer.
QLabel* Line(QWidget* parent, const QString& text, int points, const char* color) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(QString::fromLatin1(color)));
    // Clicks on the texts reach the window, which closes on any click.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

TQALlogoScreen::TQALlogoScreen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("QALlogoScreenForm"));
    setWindowTitle(tr("O programu"));
    // Starts from the current palette, so just the window colour changes.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_title = Line(this, QStringLiteral("QAL"), 72, "#F0F000");
    m_title->setObjectName(QStringLiteral("TitleLabel"));
    m_title->setFixedHeight(111);
    layout->addWidget(m_title);
    layout->addWidget(Line(this, tr("Oficiální editor serverů Ulmar a Morvane"), 14, "silver"));
    layout->addSpacing(60);
    layout->addWidget(Line(this, tr("Autoři:"), 18, "yellow"));
    layout->addSpacing(6);
    // QT_TRANSLATE_NOOP only marks the texts for translation; tr() looks them up in the loop. Its
    // context must stay the class name, or the lookup finds nothing.
    for (const char* credit :
         {QT_TRANSLATE_NOOP("TQALlogoScreen", "Námět: Tým QAL"),
          QT_TRANSLATE_NOOP("TQALlogoScreen", "Programování: Tým QAL"),
          QT_TRANSLATE_NOOP("TQALlogoScreen", "Významně pomáhal: Hráči serveru Morvane")})
        layout->addWidget(Line(this, tr(credit), 16, "silver"));
    // Takes the spare height, so the texts stay together at the top on a tall screen.
    layout->addStretch(1);

    // Not added to the layout, so resizeEvent has to position it.
    m_close = new QPushButton(QStringLiteral("x"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setToolTip(tr("Zpět"));
    QFont closeFont(QStringLiteral("Arial Rounded MT Bold"));
    closeFont.setPointSize(24);
    closeFont.setBold(true);
    m_close->setFont(closeFont);
    m_close->setFixedSize(CloseSize, CloseSize);
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton { color: silver; background: #202020; border: 1px solid #808080; "
        "padding: 0 0 4px 0; }"
        "QPushButton:hover { color: white; background: #404040; }"
        "QPushButton:pressed { background: #606060; }"));
    // Enter presses the default button and so closes the screen too.
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 480);
}

int TQALlogoScreen::Run() {
    // Without a window manager maximising is only a wish: cover the screen first.
    QWidget* owner = parentWidget();
    // Takes the owner's screen, so with several monitors the dialog opens where the main window
    // is; geometry() includes the space of task bars.
    if (QScreen* shown = owner ? owner->screen() : screen()) setGeometry(shown->geometry());
    // Adds the maximised flag and keeps the other state flags.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void TQALlogoScreen::mousePressEvent(QMouseEvent* event) {
    // The first call marks the mouse event as handled, the second closes the dialog.
    event->accept();
    accept();
}

void TQALlogoScreen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // At a width of 640 the button's left edge lands at 640 - 37 - 4 = 599.
    m_close->move(width() - CloseSize - CloseMargin, CloseMargin);
    // Keeps the button above the labels, which span the width and could otherwise cover it.
    m_close->raise();
}
