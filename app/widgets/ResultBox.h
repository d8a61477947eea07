// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result box: a read-only line edit that keeps the keyboard focus and whose whole
// text the screen reader speaks, shown in large type and wrapped onto as many lines as
// its width needs.
//
// It stays a QLineEdit for the screen reader's sake: the answer that replaces a read-only
// line edit's text is spoken, a multi-line text edit's is not. Only the drawing and the
// height are its own.

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QTextLayout;

class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    // How many times the body text the answer is shown.
    static constexpr double kTypeScale = 2.5;

    explicit ResultBox(QWidget* parent = nullptr);

    // The box would be wide enough to show these texts on one line, at its own font, as
    // far as its screen leaves room; beyond that they wrap.
    void FitWidthTo(const QStringList& texts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the text is drawn, in the box's coordinates.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowBodyFont();
    int FittedWidth() const;
    void WatchWindow();
    // The box's width before any layout has placed it: what it would like.
    int PreferredWidth() const;
    int HeightAt(int boxWidth) const;
    // Where the text goes in a box of that size.
    QRect TextRectIn(const QSize& box) const;
    // Lays the text out into lines of that width; gives the height taken.
    int LayOut(QTextLayout& layout, int textWidth) const;
    // The layout follows a new text or width once its height has changed.
    void FollowHeight();
    // The width the box needs for its window to fit the screen's height; 0 when it fits.
    int WidthForRoom() const;
    void FitWindowHeight();

    bool m_settingFont = false;
    int m_laidOutHeight = -1;
    // Once widened for a long text, the box stays so: a window that narrows and widens
    // with each text is hard to follow under a magnifier.
    int m_widthForRoom = 0;
    QStringList m_fitted;
    QPointer<QWidget> m_window;
};
