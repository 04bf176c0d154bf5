// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {
// A decimal point between digits is spoken as the comma a German reader says:
// "Lösung: 8.07" is "Lösung: 8,07"; everything else stays as shown.
QString withDecimalComma(const QString& shown) {
    QString spoken = shown;
    for (qsizetype i = 1; i + 1 < spoken.size(); ++i)
        if (spoken.at(i) == QLatin1Char('.') && spoken.at(i - 1).isDigit() && spoken.at(i + 1).isDigit())
            spoken[i] = QLatin1Char(',');
    return spoken;
}

// The labels of the program's windows: one with an accessible name says what it is and
// what it shows, where Qt's own interface would hide the number or verdict behind that
// name. Qt asks for the interface as soon as a label gets its first text, before the
// window names it, so the name is looked up each time it is read.
class NamedLabel : public QAccessibleWidget {
  public:
    explicit NamedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return accessibleLabelName(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

// Qt 6.4 has no announcement call, and a screen reader ignores its name and description
// changes (the bridge sends them without the new text). What Orca does speak, wherever
// the focus is, is a notification of a status line being shown: nothing but its name,
// without role or window, when the line belongs to the application itself. So the
// program has such a line, outside every window, which nothing draws.
class StatusLine : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
};

class Notice : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    QString text;
};

class StatusLineInterface : public QAccessibleObject {
  public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(notice()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == notice() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

  private:
    Notice* notice() const { return object()->findChild<Notice*>(); }
};

class NoticeInterface : public QAccessibleObject {
  public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Notice*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// The answer fields, as Qt's own interface shows them but for one thing: that one reports
// each character as a style run of no length, and Orca, which reads a field by its runs,
// said "1" for a field that holds "12" when the focus came to it.
class EditField : public QAccessibleWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface {
  public:
    explicit EditField(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }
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
        if (offset < 0 || offset > characterCount()) *startOffset = *endOffset = -1;
        return QString();
    }
    QString text(int startOffset, int endOffset) const override {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    // Where a character is drawn, from the text's widths left of it.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->text();
        if (offset < 0 || offset >= shown.size()) return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRect inside = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int x = inside.x() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(x, inside.y(), metrics.horizontalAdvance(shown.at(offset)), inside.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int endIndex) override { edit()->setCursorPosition(endIndex); }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString now = edit()->text();
        now.replace(startOffset, endOffset - startOffset, text);
        edit()->setText(now);
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("StatusLine")) return new StatusLineInterface(object);
    if (className == QLatin1String("Notice")) return new NoticeInterface(object);
    if (className == QLatin1String("QLineEdit")) {
        auto* edit = qobject_cast<QLineEdit*>(object);
        return edit && edit->window()->inherits("TForm") ? new EditField(edit) : nullptr;
    }
    if (className != QLatin1String("QLabel")) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    return label && label->window()->inherits("TForm") ? new NamedLabel(label) : nullptr;
}

Notice* notice() {
    static QPointer<Notice> n;
    if (!n) n = new Notice(new StatusLine(qApp));
    return n;
}

struct Pending {
    QPointer<QWidget> window;
    QStringList texts;
    bool onOpening = false; // posed while the window was hidden
};

// A screen reader says the labels of a dialog as it opens ("Aufgabe: ..."): what one of
// them shows is not said again.
QStringList notShownBy(const QWidget* window, QStringList texts) {
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible()) texts.removeAll(withDecimalComma(l->text().simplified()));
    return texts;
}

std::vector<Pending>& pending() {
    static std::vector<Pending> p;
    return p;
}

// A window that is opened with a task says it after the reader has said the window and
// its focused field: the activation sets the focus, and the task follows in the next turn.
class SayWhenActivated : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { sendAnnouncements(); });
        }
        return false;
    }
};

SayWhenActivated* sayWhenActivated() {
    static QPointer<SayWhenActivated> filter;
    if (!filter) filter = new SayWhenActivated(qApp);
    return filter;
}

AnnouncementSink& sink() {
    static AnnouncementSink s;
    return s;
}

void say(const QString& text) {
    Notice* n = notice();
    n->text = text;
    QAccessibleEvent shown(n, QAccessible::ObjectShow);
    if (sink())
        sink()(&shown);
    else
        QAccessible::updateAccessibility(&shown);
}

// Sentences one after the other, each closed by a full stop unless it has its own mark.
QString joinSentences(const QStringList& texts) {
    QString joined;
    for (const QString& t : texts) {
        if (!joined.isEmpty()) joined += QStringLiteral(" ");
        joined += t;
        if (&t != &texts.last() && !QStringLiteral(".!?:").contains(t.back())) joined += QLatin1Char('.');
    }
    return joined;
}

// An edit that gets the focus by Tab selects its text, and Qt reports that caret before the
// focus itself. Orca takes a field whose caret moves for the focus, silently, and then
// ignores the focus: the pupil would hear nothing. Until the focus is reported, the
// arriving field's caret and selection are not passed on; the focus event says them.
QPointer<QObject>& focusArriving() {
    static QPointer<QObject> arriving;
    return arriving;
}

QAccessible::UpdateHandler& nextHandler() {
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

// A grid whose cell editor closes gets the focus back, and Qt reports the table, which a
// screen reader reads out whole, summary and description, after every digit. The focus
// only comes home: the cell that took the digit is said instead.
bool comesBackFromItsEditor(QAccessibleEvent* event) {
    // The grid whose cell editor had the focus; the editor itself is gone by now.
    static QPointer<QAbstractItemView> edited;
    auto* view = qobject_cast<QAbstractItemView*>(event->object());
    const bool back = view && event->child() < 0 && view == edited;
    auto* focused = qobject_cast<QWidget*>(event->object());
    QWidget* around = focused && focused->parentWidget() ? focused->parentWidget()->parentWidget() : nullptr;
    edited = qobject_cast<QAbstractItemView*>(around);
    if (edited && focused->parentWidget() != edited->viewport()) edited = nullptr;
    return back;
}

void passOn(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    QPointer<QObject>& arriving = focusArriving();
    if (arriving && event->object() == arriving) {
        if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) return;
        if (type == QAccessible::Focus) arriving = nullptr;
    }
    if (type == QAccessible::Focus && comesBackFromItsEditor(event)) {
        auto* view = static_cast<QAbstractItemView*>(event->object());
        if (QAccessibleInterface* table = event->accessibleInterface())
            if (QAccessibleTableInterface* cells = table->tableInterface())
                if (QAccessibleInterface* cell =
                        cells->cellAt(view->currentIndex().row(), view->currentIndex().column()))
                    announce(view, {cell->text(QAccessible::Name)});
        return;
    }
    if (QAccessible::UpdateHandler next = nextHandler()) {
        next(event);
        return;
    }
    // The bridge is what Qt calls when no handler is installed. Qt updates a table's cache
    // of cells before it calls a handler, and does so again here: harmless for the cells,
    // which follow their model index; only the grids' hidden header cells, empty and
    // silent, would move twice when columns come or go.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

class FocusFirst : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            focusArriving() = watched;
            // Qt reports the focus right after this event, if at all.
            QTimer::singleShot(0, qApp, [] { focusArriving() = nullptr; });
        }
        return false;
    }
};

bool isDrawing(const QString& shown) {
    return std::all_of(shown.begin(), shown.end(), [](QChar c) {
        return c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')') || c.isSpace();
    });
}
} // namespace

void focusBeforeCaret(QWidget* edit) {
    static QPointer<FocusFirst> filter;
    if (!filter) filter = new FocusFirst(qApp);
    edit->installEventFilter(filter);
}

void setLabelSilent(QLabel* label, bool silent) {
    label->setProperty("silent", silent);
}

QString accessibleLabelName(const QLabel* label) {
    if (label->property("silent").toBool()) return QString();
    const QString name = label->accessibleName();
    const QString shown = withDecimalComma(label->text().simplified());
    if (name.isEmpty()) return shown;
    // Nothing shown, or only fraction bars and empty brackets: nothing to read out.
    if (isDrawing(shown)) return QString();
    // A text with its own heading ("Richtig: 3,25 cm²") says what it is already.
    static const QRegularExpression headed(QStringLiteral("^[^\\d\\s:]+: "));
    if (shown.startsWith(name) || headed.match(shown).hasMatch()) return shown;
    return name + QStringLiteral(": ") + shown;
}

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
    nextHandler() = QAccessible::installUpdateHandler(passOn);
}

void announce(QWidget* window, const QStringList& texts) {
    QStringList said;
    for (const QString& t : texts)
        if (!t.trimmed().isEmpty()) said << withDecimalComma(t.trimmed());
    if (said.isEmpty()) return;
    window = window->window();
    auto& all = pending();
    const bool hidden = !window->isVisible();
    // What a hidden window posed before is no longer shown when it opens.
    if (hidden) std::erase_if(all, [window](const Pending& p) { return p.window == window; });
    if (hidden || !window->isActiveWindow())
        // Said after the reader has said the window, once it is active, or at the end of
        // the handler that posed it.
        window->installEventFilter(sayWhenActivated());
    else
        // Sent by the handler boundary; this is for a call from outside any handler.
        QTimer::singleShot(0, qApp, [] { sendAnnouncements(); });
    all.push_back({window, said, hidden});
}

void announceAfterPause(QWidget* window, const QString& text) {
    // Long enough for a key's repeat and a pupil's quick presses, short enough to follow.
    constexpr int pauseMs = 800;
    static QPointer<QTimer> timer;
    static QPointer<QWidget> source;
    static QString latest;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, qApp, [] {
            if (!source || !source->isVisible()) return;
            announce(source, {latest});
            sendAnnouncements();
        });
    }
    source = window;
    latest = text;
    timer->start(pauseMs);
}

void sendAnnouncements() {
    auto& all = pending();
    std::erase_if(all, [](const Pending& p) { return p.window.isNull(); });
    QStringList texts;
    std::erase_if(all, [&texts](const Pending& p) {
        if (!p.window->isVisible()) return false;
        texts << (p.onOpening ? notShownBy(p.window, p.texts) : p.texts);
        return true;
    });
    // One notice: a second one at once would cut the first short.
    if (!texts.isEmpty()) say(joinSentences(texts));
}

void setAnnouncementSink(AnnouncementSink s) {
    sink() = std::move(s);
}

#include "accessibility.moc"
