#pragma once
// The mouse on real widgets, for window tests: clicks on buttons and list rows, and the rows a
// list shows.

#include <QListWidget>
#include <QStringList>
#include <QTest>

// A left click in the middle of the widget.
inline void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A click on a list row, with Ctrl to add it to the selection.
inline void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

// The texts of the list's rows, top to bottom.
inline QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}
