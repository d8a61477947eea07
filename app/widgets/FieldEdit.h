// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line edit for a labelled field that the screen reader names whenever the focus
// reaches it.

#include <QLineEdit>

class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
