// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/FieldEdit.h"

#include <QFocusEvent>

#include "app/accessibility/LineEditAccessible.h"

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // Before anything asks for this field's accessible interface.
    InstallLineEditAccessible();
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    // A line edit selects its text when Tab brings the focus; Qt then reports the new
    // selection and caret before the focus itself, Orca 43 moves its attention on the
    // caret event alone and, the focus event finding it there already, says nothing.
    // Taken as any other focus change, nothing is selected and the field is named.
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}
