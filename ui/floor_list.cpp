/*
 * A single-selection list that turns each mouse release into a signal with button and row, sent
 * after the base class has handled the event.
 */
#include "floor_list.h"

#include <QMouseEvent>

TFloorList::TFloorList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("FloorList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUniformItemSizes(true);
}

void TFloorList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    emit released(event->button(), index.isValid() ? index.row() : -1);
}
