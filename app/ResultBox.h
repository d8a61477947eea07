#pragma once
// The result box: a single-line, read-only line edit that keeps the keyboard focus and
// whose whole text the screen reader speaks, shown in large type.

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    // How many times the body text the answer is shown.
    static constexpr double kTypeScale = 2.5;

    explicit ResultBox(QWidget* parent = nullptr);

    // The box is made wide enough to show these texts whole, at its own font.
    void FitWidthTo(const QStringList& texts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowBodyFont();
    int FittedWidth() const;
    void WatchWindow();

    bool m_settingFont = false;
    QStringList m_fitted;
    QPointer<QWidget> m_window;
};
