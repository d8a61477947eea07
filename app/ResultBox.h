#pragma once
// The result box: a single-line, read-only line edit that keeps the keyboard focus and
// whose whole text the screen reader speaks, shown in large type.

#include <QLineEdit>

class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    // How many times the body text the answer is shown.
    static constexpr double kTypeScale = 2.5;

    explicit ResultBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FollowBodyFont();
    bool m_settingFont = false;
};
