/*
 * Fits long item texts into the width a panel gives, by two different means. A list keeps its
 * texts whole: a delegate caps the size hint and the style cuts the text while painting. A combo
 * box has the item texts themselves replaced by cut ones, with the whole text kept beside them
 * under FullTextRole; an event filter cuts anew from there when the combo is shown or its size,
 * font or style changes. Both give the whole text as a tooltip when it does not fit.
 */
#include "elided_views.h"

#include <QEvent>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace {

// The whole text of an elided combo item.
constexpr int FullTextRole = Qt::UserRole + 0x51A;

// Items no wider than the viewport, so that the style elides their texts; the hint of one that
// does not fit is its whole text.
class TElidingDelegate : public QStyledItemDelegate {
  public:
    explicit TElidingDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // An item 400 wide in a viewport of 150 reports 150; a narrower one keeps its own width.
        size.setWidth(std::min(size.width(), m_list->viewport()->width()));
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            // The base class is asked because the override above never exceeds the viewport's
            // width, so the test below could not succeed with it.
            const QSize whole = QStyledItemDelegate::sizeHint(option, index);
            if (whole.width() > view->viewport()->width()) {
                QToolTip::showText(event->globalPos(), text, view);
                return true;
            }
        }
        return false;  // the list's own hint
    }

  private:
    QListWidget* m_list;
};

int ComboTextWidth(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // A field 100 pixels wide leaves 96 for the text; from 12 down the result stays at 8.
    return std::max(8, field.width() - 4);
}

// Elides again on every resize and shows the whole current text as the hint while it is cut.
class TComboElider : public QObject {
  public:
    explicit TComboElider(QComboBox* combo) : QObject(combo) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* combo = static_cast<QComboBox*>(watched);
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                ElideComboItems(combo);
                break;
            case QEvent::ToolTip: {
                const int current = combo->currentIndex();
                const QString whole = ComboItemFullText(combo, current);
                // With no current item the index is -1. A text equal to its whole form is not cut,
                // so the event goes on to the combo.
                if (current >= 0 && whole != combo->itemText(current)) {
                    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, combo);
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return false;
    }
};

}  // namespace

void ElideListItems(QListWidget* list) {
    // The view does not own its delegate; the list given as parent deletes it.
    list->setItemDelegate(new TElidingDelegate(list));
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    QSizePolicy policy = list->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    list->setSizePolicy(policy);
}

void ElideComboBox(QComboBox* combo) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
    QSizePolicy policy = combo->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    combo->setSizePolicy(policy);
    combo->installEventFilter(new TComboElider(combo));
    ElideComboItems(combo);
}

QString ComboItemFullText(const QComboBox* combo, int index) {
    const QVariant whole = combo->itemData(index, FullTextRole);
    // Once stored, the role wins over itemText, so a later setItemText alone is undone by the next
    // ElideComboItems.
    return whole.isValid() ? whole.toString() : combo->itemText(index);
}

void ElideComboItems(QComboBox* combo) {
    // Until it is shown the combo has no width of its own yet: the texts stay whole.
    const bool shown = combo->isVisible();
    const int width = ComboTextWidth(combo);
    const QFontMetrics metrics = combo->fontMetrics();
    for (int i = 0; i < combo->count(); ++i) {
        const QString whole = ComboItemFullText(combo, i);
        // Stored before the text is cut; otherwise the next pass would take the cut text for the
        // whole one and widening could not restore it.
        combo->setItemData(i, whole, FullTextRole);
        const QString text = shown ? metrics.elidedText(whole, Qt::ElideRight, width) : whole;
        if (combo->itemText(i) != text) combo->setItemText(i, text);
    }
}
