#pragma once
// The currency and scanner lists: one row shown, the chosen row said when the list gets
// the focus, and Escape hands the focus back instead of closing the window.

#include <QListWidget>

class ChoiceList : public QListWidget {
    Q_OBJECT

public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // The list's height fits one row; call again after the rows change.
    void ShowOneRow();

signals:
    void escapePressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AnnounceCurrentRow();
};
