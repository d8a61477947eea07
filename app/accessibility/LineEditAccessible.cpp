// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4 reports a line edit's text attribute runs as empty ranges (asked at offset n it
// answers n..n), and Orca 43 joins such runs into 0..length-1: whenever the focus
// arrives on a line edit, Orca speaks its text without the last character ("20" as "2",
// "1" not at all, "14" for a field holding 149). Each line edit's interface is therefore
// Qt's own with every call passed through, except that the attributes are one run over
// the whole text.
//
// Qt's line-edit interface is private to QtWidgets, so it cannot be made or derived from
// here; the factory asks Qt for it (the factory steps aside for that one nested query)
// and wraps it. Qt's accessibility cache then holds both interfaces for the line edit,
// the wrapper last, and maps the line edit to the wrapper: that is how the cache of Qt 6.4
// (a release build) behaves, and the dialog and screen-reader tests, also under the
// sanitizers, hold it to that. The cache deletes the wrapper with the line edit and the
// wrapped interface when the application ends.
//
// Writing the interface from scratch does not serve: without the editable state and the
// editable-text interface of Qt's own, Orca ignores the text change after Enter.

#include "app/accessibility/LineEditAccessible.h"

#include <mutex>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWindow>

namespace {

class LineEditAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QAccessibleInterface* qtOwn) : m_qt(qtOwn), m_text(qtOwn->textInterface()) {}

    bool isValid() const override { return m_qt->isValid(); }
    QObject* object() const override { return m_qt->object(); }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_qt->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { m_qt->setText(t, text); }
    QRect rect() const override { return m_qt->rect(); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void virtual_hook(int id, void* data) override { m_qt->virtual_hook(id, data); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return m_text ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return m_qt->interface_cast(type);
    }

    // The text interface: Qt's, but one attribute run over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = m_text->characterCount();
        return QString();
    }
    void selection(int index, int* start, int* end) const override { m_text->selection(index, start, end); }
    int selectionCount() const override { return m_text->selectionCount(); }
    void addSelection(int start, int end) override { m_text->addSelection(start, end); }
    void removeSelection(int index) override { m_text->removeSelection(index); }
    void setSelection(int index, int start, int end) override { m_text->setSelection(index, start, end); }
    int cursorPosition() const override { return m_text->cursorPosition(); }
    void setCursorPosition(int position) override { m_text->setCursorPosition(position); }
    QString text(int start, int end) const override { return m_text->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return m_text->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return m_text->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return m_text->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return m_text->characterCount(); }
    QRect characterRect(int offset) const override { return m_text->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return m_text->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { m_text->scrollToSubstring(start, end); }

private:
    QAccessibleInterface* m_qt;  // owned by Qt's accessibility cache
    QAccessibleTextInterface* m_text;
};

// Set while the factory asks Qt for its own interface of a line edit.
thread_local bool t_askingQt = false;

QAccessibleInterface* LineEditFactory(const QString& className, QObject* object) {
    // Qt asks the factories with the object's own class first, then its bases: the
    // wrapper is made at the first ask. (The program's line edits are all of classes of
    // its own, which Qt's factory does not know, so this is asked first.)
    if (t_askingQt || !qobject_cast<QLineEdit*>(object) ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    t_askingQt = true;
    QAccessibleInterface* qtOwn = QAccessible::queryAccessibleInterface(object);
    t_askingQt = false;
    // Qt's own is in the cache already; returning it again would enter it twice.
    if (!qtOwn || !qtOwn->textInterface()) return nullptr;
    // Qt's factory contract: the cache takes ownership of what the factory returns.
    return new LineEditAccessible(qtOwn);
}

}  // namespace

void InstallLineEditAccessible() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(LineEditFactory); });
}
