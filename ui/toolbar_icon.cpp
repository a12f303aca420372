/*
 * Runs the caller's drawing on a transparent pixmap and ends painting before QIcon takes it.
 */
#include "toolbar_icon.h"

#include <QPainter>
#include <QPixmap>

QIcon ToolbarIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}
