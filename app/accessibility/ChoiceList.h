// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The currency and scanner lists: three rows shown, the chosen row said when the list gets
// the focus, and Escape hands the focus back instead of closing the window.

#include <QListWidget>

class ChoiceList : public QListWidget {
    Q_OBJECT

public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // Rows always in view, however few or many the list holds; more scroll.
    static constexpr int kShownRows = 3;

    // The list's height fits kShownRows rows; call again after the rows change.
    void FitRows();

signals:
    void escapePressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AnnounceCurrentRow();
};
