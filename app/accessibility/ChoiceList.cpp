// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/ChoiceList.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    FitRows();
}

void ChoiceList::FitRows() {
    // Three rows show the chosen one among its neighbours, so that the user sees there is
    // a choice; a single row hid every other currency.
    const int row = count() > 0 ? sizeHintForRow(0) : fontMetrics().height() + 2;
    setFixedHeight(kShownRows * row + 2 * frameWidth());
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Qt tells the screen reader that the list itself got the focus, after this event;
    // the reader then names the list but not its chosen row, and the only way to hear
    // the current choice would be to move, which changes it. Once Qt has spoken for the
    // list, the current row is made the accessible focus, as moving to it would.
    QTimer::singleShot(0, this, [self = QPointer<ChoiceList>(this)] {
        if (self) self->AnnounceCurrentRow();
    });
}

void ChoiceList::AnnounceCurrentRow() {
    if (!hasFocus() || currentRow() < 0) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(currentRow());
    QAccessible::updateAccessibility(&event);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit escapePressed();
        return;
    }
    QListWidget::keyPressEvent(event);
}
