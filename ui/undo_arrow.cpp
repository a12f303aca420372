/*
 * Strokes an open curve as the arrow's tail, then fills a triangle over its start.
 */
#include "undo_arrow.h"

#include <QPainter>
#include <QPainterPath>

void DrawUndoArrow(QPainter& p) {
    p.setPen(QPen(QColor(0, 0, 128), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(7, 10);
    arc.cubicTo(12, 4, 22, 7, 19, 16);
    arc.lineTo(15, 20);
    p.drawPath(arc);
    p.setBrush(QColor(0, 0, 128));
    // The 2.6-wide pen would otherwise widen the head.
    p.setPen(Qt::NoPen);
    QPolygonF head;
    head << QPointF(3, 6) << QPointF(11, 6) << QPointF(5, 14);
    p.drawPolygon(head);
}
