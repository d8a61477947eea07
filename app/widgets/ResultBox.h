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
    // A text too long for the screen at that size, even with the box as wide as the screen
    // lets it go, is shown smaller, in steps, down to this: the whole sentence in view, and
    // the lists below it, matter more than the type's full size for that one text.
    static constexpr double kSmallestTypeScale = 1.75;
    static constexpr double kTypeStep = 0.25;

    explicit ResultBox(QWidget* parent = nullptr);

    // The box would be wide enough to show these texts on one line, at its own font, as
    // far as its screen leaves room; beyond that they wrap.
    void FitWidthTo(const QStringList& texts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the text is drawn, in the box's coordinates.
    QRect TextRect() const;
    // How many times the body text the box shows its present text.
    double TypeScale() const { return m_typeScale; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowBodyFont();
    QFont TypeAt(double scale) const;
    void SetType(double scale);
    int FittedWidth() const;
    void WatchWindow();
    // The box's width before any layout has placed it: what it would like.
    int PreferredWidth() const;
    int HeightAt(int boxWidth, const QFont& type) const;
    // Where the text goes in a box of that size.
    QRect TextRectIn(const QSize& box) const;
    // Lays the text out into lines of that width; gives the height taken.
    int LayOut(QTextLayout& layout, int textWidth, const QFont& type) const;
    // The layout follows a new text or width once its height has changed.
    void FollowHeight();
    // The height the box may take for its window to fit the screen; 0 before it is shown.
    int Room() const;
    // The width the box needs for its text to fit that height in that type; 0 when it
    // fits already, the widest the screen allows when it cannot.
    int WidthForRoom(int room, const QFont& type) const;
    // The largest type, and the width, at which the text fits the room.
    void FitRoom();
    void FitWindowHeight();

    bool m_settingFont = false;
    double m_typeScale = kTypeScale;
    int m_laidOutHeight = -1;
    // Once widened for a long text, the box stays so: a window that narrows and widens
    // with each text is hard to follow under a magnifier.
    int m_widthForRoom = 0;
    QStringList m_fitted;
    QPointer<QWidget> m_window;
};
