// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/edit_field.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {
// Qt's own interface of a line edit is private: this one gives all a reader asks of a field.
class EditField : public QAccessibleWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface {
  public:
    explicit EditField(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
    // The constructor takes nothing but a QLineEdit, so the widget kept by the base class can be
    // cast without a type check.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // The two text interfaces are separate base classes, each at its own place within the object.
    // The cast to the exact base has to happen before the pointer becomes void*, or the caller
    // would use the wrong function table.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }
    // Setting the value replaces the whole content and, as QLineEdit does it, clears the selection
    // and the undo history.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text: one run without style from its start to its end.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        // An offset equal to the length still belongs to the run, since the caret can stand behind
        // the last character. With "12", offsets 0 to 2 give the run 0 to 2, while 3 gives -1 for
        // both ends.
        if (offset < 0 || offset > characterCount()) *startOffset = *endOffset = -1;
        return QString();
    }
    QString text(int startOffset, int endOffset) const override {
        // The end is exclusive and mid() wants a length: 1 to 3 of "1234" gives "23".
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so any index but 0 gets the empty range set
        // above.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    // With room for a single selection, adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    // Where a character is drawn: from where Qt draws the caret, which follows the field's
    // alignment and scrolling (the caret stands in the middle of the rectangle Qt gives for
    // it), by the widths of the text between the caret and the character.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->text();
        if (offset < 0 || offset >= shown.size()) return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRectF caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // Example with digits 7 pixels wide, "12" in the field and the caret behind it at x = 40:
        // character 0 starts at 40 + 0 - 14 = 26, character 1 at 40 + 7 - 14 = 33.
        const int x = qRound(caret.center().x()) + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const QRect local(x, qRound(caret.y()), metrics.horizontalAdvance(shown.at(offset)),
                          qRound(caret.height()));
        // Screen readers work in screen coordinates, so the field's own ones are converted last.
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        // A point in the margin or behind the text meets no character.
        return -1;
    }
    // The field scrolls to keep its caret visible, so moving the caret brings the end of the range
    // into view; a selection is lost by it.
    void scrollToSubstring(int, int endIndex) override { edit()->setCursorPosition(endIndex); }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both end here, as a replacement by nothing and as one of an empty
    // range. The change is made on a copy and set as a whole, which leaves the caret at the end of
    // the text: "12" with 1 to 2 replaced by "5" becomes "15".
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString now = edit()->text();
        now.replace(startOffset, endOffset - startOffset, text);
        edit()->setText(now);
    }
};
} // namespace

QAccessibleInterface* editFieldInterface(QLineEdit* edit) {
    return new EditField(edit);
}
