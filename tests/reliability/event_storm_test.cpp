// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of pupil actions over every window, opened through its menu command:
// clicks, typing and pasting, grid cells, drags on boards, tiles and markers, spin edits,
// keys and every way of closing. After each action the shared records must still make
// sense. ZW_STORM_SEED and ZW_STORM_ACTIONS replay or lengthen a run.

#include "app/main_window.h"
#include "platform/controls.h"
#include "platform/image_control.h"
#include "platform/shape.h"
#include "platform/string_grid.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "support/program.h"
#include "support/pupil_input.h"

#include <QAbstractSpinBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <deque>
#include <random>

namespace {
// Plays random pupil actions against the running program and stops at the first broken rule. The
// test slot seeds both the program's draws and the storm's own generator, builds the Program and
// then a Storm, whose run() triggers one menu command after another. A command that opens a modal
// window blocks until it closes, so run() queues step() beforehand; step() then works inside the
// window's own event loop, acts, checks and queues itself again until the visit ends. Each check
// compares the shared records with those kept from the check before and then replaces them.
const QString Right = QStringLiteral("Das Ergebnis ist richtig");
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");
// checkTexts compares whole label texts with these three, so a change of wording in a window has
// to be made here too.
const QString Hint = QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");

// What the shared records hold at one moment.
struct Records {
    // Indexed by column first, then row, the other way round from a QTableWidget's item(row,
    // column). Row 0 and column 0 are headings; columns 1 to 3 count Gesamt, Richtig and Falsch,
    // and check() wants the last two columns empty.
    QString cells[6][8];
    QString memo;
    // The difficulty setting; check() accepts 20, 50, 100, 500 and 1000.
    int schw = 0;
};

Records records() {
    Records r;
    for (int c = 0; c < 6; ++c)
        for (int row = 0; row < 8; ++row)
            r.cells[c][row] = tableCell(c, row);
    r.memo = Form5->Memo1->toPlainText();
    r.schw = Form2->Schw;
    return r;
}

// Makes typed text fit for one log line: cut to 24 characters first, then line breaks and NULs are
// spelled out, since a NUL would end the message where it is turned into a C string. The count
// shown is that of the uncut text.
QString shortText(const QString& text) {
    QString s = text.left(24);
    s.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QChar(0), QLatin1String("\\0"));
    return QLatin1Char('"') + s +
           (text.size() > 24 ? QStringLiteral("…\" (%1 chars)").arg(text.size()) : QStringLiteral("\""));
}

QString nameOf(const QWidget* w) {
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return w->window()->objectName() + QLatin1Char('/') + name;
}

// Keeps only what a pupil could reach with the mouse. isVisible() also takes the parents into
// account, so controls on a hidden page are left out.
template <class T> QList<T*> usable(QWidget* window) {
    QList<T*> out;
    for (T* w : window->findChildren<T*>())
        if (w->isVisible() && w->isEnabled() && !w->testAttribute(Qt::WA_TransparentForMouseEvents)) out << w;
    return out;
}

// One run of the storm. Its choices of actions all come from m_rng, so adding, dropping or
// reordering a single draw changes everything that follows for a given seed. It reads the
// program's forms, so a Program must exist before run() and outlive the storm.
class Storm {
  public:
    Storm(quint32 seed, int total) : m_seed(seed), m_total(total), m_rng(seed) {}

    // Empty as long as the rules hold; a text here ends the current visit and then the run.
    QString failure;
    int windowsOpened = 0;
    int verdicts = 0;

    void run() {
        QList<QAction*> commands;
        // Entries that only open a submenu do nothing when triggered, and one without a name could
        // not be told apart in the log.
        for (QAction* a : Form1->findChildren<QAction*>())
            if (!a->menu() && a->isVisible() && !a->objectName().isEmpty()) commands << a;
        m_initial = records();
        m_before = m_initial;
        while (m_count < m_total && failure.isEmpty()) {
            QAction* command = commands[pick(int(commands.size()))];
            // An action number, not a length: with 1000 actions done it lies between 1001 and
            // 1400. The menu command itself counts as one, so at 1001 the window is closed
            // straight away.
            const int burst = m_count + 1 + pick(400);
            // A command may open no modal window, and its queued step then runs only during a
            // later visit. The new number lets step() recognise it as stale and drop it.
            const int generation = ++m_generation;
            // Queued before trigger(), because a command that opens a modal window does not return
            // until the window closes, and nothing else would then act in it.
            QTimer::singleShot(0, [this, generation, burst] { step(generation, burst, nullptr); });
            act(QStringLiteral("menu %1").arg(command->objectName()));
            command->trigger();
            check(false);
            if (QApplication::activeModalWidget() && failure.isEmpty())
                fail(QStringLiteral("a modal window stayed open after its command returned"));
        }
    }
    int count() const { return m_count; }

  private:
    // The distribution includes both ends, hence n - 1. For n of 1 or less the answer is 0 and no
    // number is drawn, so the generator does not move on.
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // pick(100) gives 0 to 99, so chance(30) holds for the 30 values 0 to 29.
    bool chance(int percent) { return pick(100) < percent; }
    template <class T> T* any(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[pick(int(list.size()))];
    }

    // Called before the action is carried out, so that a failure it causes names it as the last
    // one. The log keeps the latest 30 entries.
    void act(const QString& what) {
        ++m_count;
        m_log.push_back(QStringLiteral("#%1 %2").arg(m_count).arg(what));
        if (m_log.size() > 30) m_log.pop_front();
    }

    void fail(const QString& why) {
        // The first failure is the cause worth reading; later ones found in the same check would
        // hide it.
        if (!failure.isEmpty()) return;
        QStringList lines{QStringLiteral("seed %1, action %2: %3").arg(m_seed).arg(m_count).arg(why),
                          QStringLiteral("last actions:")};
        for (const QString& l : m_log)
            lines << QStringLiteral("  ") + l;
        failure = lines.join(QLatin1Char('\n'));
    }

    // One action in the open window, then the next from the event loop, so that painting
    // and every posted event run between actions as they do for a pupil.
    void step(int generation, int burstEnd, QWidget* window) {
        if (generation != m_generation) return;
        QWidget* modal = QApplication::activeModalWidget();
        // The first step of a visit has no window yet and takes the modal one that the command has
        // just opened; later steps are handed that same window.
        if (!window) {
            window = modal;
            if (!window) return; // the command opened nothing
            ++windowsOpened;
        }
        if (modal != window || !window->isVisible()) return;
        // The three reasons to leave: the whole run is long enough, this visit is, or a rule
        // broke. The window has to close in each case, or the command in run() would never return.
        if (m_count >= m_total || m_count >= burstEnd || !failure.isEmpty()) {
            close(window);
        } else {
            pupilAction(window);
            check(m_typedIntoMemo);
        }
        // A window that is still visible after close() comes back here. The count only grows, so
        // the next step tries to close it again.
        if (window->isVisible())
            QTimer::singleShot(0,
                               [this, generation, burstEnd, window] { step(generation, burstEnd, window); });
    }

    void close(QWidget* window) {
        QList<QPushButton*> closers;
        for (TBitBtn* b : usable<TBitBtn>(window))
            closers << b;
        // Leaves by Escape, by the close box or by one of the closing buttons, with equal odds. A
        // window without such a button does nothing in the last case and is closed by the fallback
        // below.
        switch (pick(3)) {
        case 0:
            act(QStringLiteral("Esc"));
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        case 1:
            act(QStringLiteral("close box"));
            window->close();
            break;
        default:
            if (QPushButton* b = any(closers)) {
                act(QStringLiteral("click ") + nameOf(b));
                QTest::mouseClick(b, Qt::LeftButton);
            }
        }
        // Also catches a window that ignored Escape or whose button did not close it.
        if (window->isVisible()) {
            act(QStringLiteral("close box"));
            window->close();
        }
        check(false);
    }

    // Looks up the usable controls afresh for each action, since the action before may have shown,
    // hidden or disabled some.
    void pupilAction(QWidget* window) {
        m_typedIntoMemo = false;
        const QList<QAbstractButton*> buttons = usable<QAbstractButton>(window);
        QList<QLineEdit*> edits;
        // The line edit inside a spin box and the editor inside a grid cell are left to spin() and
        // editCell(). A cell editor's parent is the view's viewport, so the view itself is two
        // levels up.
        for (QLineEdit* e : usable<QLineEdit>(window))
            if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
                !qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget()))
                edits << e;
        const QList<QPlainTextEdit*> memos = usable<QPlainTextEdit>(window);
        const QList<TStringGrid*> grids = usable<TStringGrid>(window);
        QList<QWidget*> boards;
        for (TImage* i : usable<TImage>(window))
            boards << i;
        for (TShape* s : usable<TShape>(window))
            boards << s;
        const QList<QAbstractSpinBox*> spins = usable<QAbstractSpinBox>(window);

        // The bounds add up: 30 in 100 click, 22 type, 4 go to the memo, 14 to a grid, 16 to a
        // board, 5 to a spin box and 9 are keys. A share whose control is missing falls to the
        // next kind present: a roll of 10 without buttons types into an edit, and without edits
        // goes to the memo.
        const int roll = pick(100);
        if (roll < 30 && !buttons.isEmpty())
            clickButton(any(buttons));
        else if (roll < 52 && !edits.isEmpty())
            typeInto(any(edits));
        else if (roll < 56 && !memos.isEmpty())
            typeIntoMemo(any(memos));
        else if (roll < 70 && !grids.isEmpty())
            editCell(any(grids));
        else if (roll < 86 && !boards.isEmpty())
            drag(any(boards));
        else if (roll < 91 && !spins.isEmpty())
            spin(any(spins));
        else
            pressKey(window);
    }

    void clickButton(QAbstractButton* b) {
        // A closing button ends the visit; most clicks go to the others.
        if (qobject_cast<TBitBtn*>(b) && !chance(10)) return pressKey(b->window());
        act(QStringLiteral("click ") + nameOf(b));
        if (chance(85))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::mousePress(b, chance(50) ? Qt::RightButton : Qt::LeftButton);
        // Comes in 15 of 100 cases, whatever was sent before: after a full click it is a release
        // without a press, while a lone press mostly stays without its release.
        if (!chance(85)) QTest::mouseRelease(b, Qt::LeftButton);
    }

    QString randomText() {
        static const QString pieces[] = {QStringLiteral("0123456789"), QStringLiteral("+-,. eE"),
                                         QStringLiteral("<>=:"), QStringLiteral("abcxyzäöüßÄ€")};
        // Of ten texts, three are numbers from -1000 to 1000, one is from the hostile list, one
        // consists of emoji and five are mixed.
        const int kind = pick(10);
        if (kind < 3) return QString::number(pick(2001) - 1000);
        if (kind < 4) {
            const QList<HostileText> hostile = hostileTexts();
            return hostile[pick(int(hostile.size()))].text;
        }
        // These characters lie outside the 16-bit range and take two QChars each, so a field that
        // cuts or deletes by QChar can split one.
        if (kind < 5) return QStringLiteral("\U0001F600\U0001F9EE").repeated(1 + pick(3));
        QString s;
        // From 0 to 8 characters; with 0 the text is empty, which is an answer too.
        const int len = pick(9);
        for (int i = 0; i < len; ++i) {
            // Digits seven times in ten, otherwise one of the other three sets; the 1 + skips the
            // digits.
            const QString& set = pieces[chance(70) ? 0 : 1 + pick(3)];
            s += set[pick(int(set.size()))];
        }
        return s;
    }

    void enterText(QWidget* target, QLineEdit* edit, const QString& what) {
        const QString text = randomText();
        // Long texts are pasted rather than sent key by key; short ones are pasted one time in
        // four.
        const bool paste = text.size() > 40 || chance(25);
        act(QStringLiteral("%1 %2 into %3").arg(paste ? "paste" : "type", shortText(text), what));
        // Without this the text goes in beside whatever the field already holds.
        if (chance(30)) {
            edit->selectAll();
            QTest::keyClick(target, Qt::Key_Delete);
        }
        if (paste)
            pasteText(edit, text);
        else
            typeText(target, text);
        if (chance(10)) QTest::keyClick(target, Qt::Key_Backspace);
    }

    void typeInto(QLineEdit* e) {
        e->setFocus();
        enterText(e, e, nameOf(e));
    }

    void typeIntoMemo(QPlainTextEdit* m) {
        m->setFocus();
        const QString text = randomText() + (chance(30) ? QStringLiteral("\n") : QString());
        act(QStringLiteral("type %1 into %2").arg(shortText(text), nameOf(m)));
        // Tells check() that the pupil edits the error list by hand, so its text may change
        // anywhere and not only by new lines at the end.
        m_typedIntoMemo = true;
        if (chance(20)) QTest::keyClick(m, Qt::Key_Backspace);
        if (text.size() > 40)
            m->insertPlainText(text);
        else
            typeText(m, text);
    }

    void editCell(TStringGrid* g) {
        // A grid without cells has none to choose, although pick(0) would still give 0.
        if (g->RowCount() == 0 || g->ColCount() == 0) return;
        const int row = pick(g->RowCount());
        const int col = pick(g->ColCount());
        // Logged as column then row, like the counters in check(), while the Qt calls below take
        // the row first.
        act(QStringLiteral("edit cell (%1, %2) of %3").arg(col).arg(row).arg(nameOf(g)));
        g->setFocus();
        if (chance(20)) {
            // A cell never filled has no item, and then no click is sent.
            if (QTableWidgetItem* it = g->item(row, col))
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(it).center());
            return;
        }
        g->setCurrentCell(row, col);
        // F2 is the key that opens a cell for editing; no editor appears where the cell is
        // read-only.
        QTest::keyClick(g, Qt::Key_F2);
        QLineEdit* editor = cellEditor(g);
        if (!editor) {
            // Not editable here: the keys go to the grid itself.
            typeText(g, randomText().left(40));
            return;
        }
        enterText(editor, editor, QStringLiteral("the cell editor"));
        const Qt::Key ends[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Down};
        // The text may already have closed the editor, so the ending key goes only to one still
        // shown.
        if (editor->isVisible()) QTest::keyClick(editor, ends[pick(5)]);
    }

    QPoint somewhere(QWidget* w) {
        // One position in twenty is far away, between -3000 and 3000. The others reach 40 pixels
        // beyond the edges: for a width of 200, x runs from -40 to 239.
        if (chance(5)) return QPoint(pick(6001) - 3000, pick(6001) - 3000);
        return QPoint(pick(w->width() + 80) - 40, pick(w->height() + 80) - 40);
    }

    void drag(QWidget* w) {
        // The left button fills three of the five places, so it is used in three drags of five.
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                           Qt::MiddleButton};
        const Qt::MouseButton button = buttons[pick(5)];
        const QPoint from(pick(w->width()), pick(w->height()));
        act(QStringLiteral("drag on %1 from (%2, %3) with button %4")
                .arg(nameOf(w))
                .arg(from.x())
                .arg(from.y())
                .arg(int(button)));
        // Handling the mouse may hide or delete the control. The pointer turns null on deletion,
        // which the loop and the release test before touching it.
        QPointer<QWidget> alive(w);
        QTest::mousePress(w, button, {}, from);
        const int moves = pick(6);
        for (int i = 0; i < moves && alive && w->isVisible(); ++i)
            QTest::mouseMove(w, somewhere(w));
        // Three drags in a hundred never get their release, so the board must cope with a next
        // press while it still believes it is dragging.
        if (alive && w->isVisible() && !chance(3)) QTest::mouseRelease(w, button, {}, somewhere(w));
    }

    void spin(QAbstractSpinBox* s) {
        s->setFocus();
        // Six times in ten the value is moved by 1 to 40 presses of one key, which can run into
        // the ends of the range; otherwise text is typed over it.
        if (chance(60)) {
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
            const Qt::Key key = keys[pick(4)];
            const int times = 1 + pick(40);
            act(QStringLiteral("%1 × key %2 on %3").arg(times).arg(int(key)).arg(nameOf(s)));
            for (int i = 0; i < times; ++i)
                QTest::keyClick(s, key);
            return;
        }
        const QString text = chance(50) ? QString::number(pick(1001) - 500) : randomText().left(30);
        act(QStringLiteral("type %1 into %2").arg(shortText(text), nameOf(s)));
        s->selectAll();
        typeText(s, text);
        // Return makes the spin box take the typed text and turn it into a value within its range.
        QTest::keyClick(s, Qt::Key_Return);
    }

    void pressKey(QWidget* window) {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
        };
        // Escape has to stay last: the count drawn below usually leaves out the last entry.
        static const Key keys[] = {
            {Qt::Key_Tab, {}},       {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Space, {}},     {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}},     {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},      {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},     {Qt::Key_Delete, {}},
            {Qt::Key_Backspace, {}}, {Qt::Key_Escape, {}}, // ends the visit, so it is the rarest
        };
        static const Qt::Key mnemonics[] = {Qt::Key_N, Qt::Key_P, Qt::Key_L, Qt::Key_G,
                                            Qt::Key_S, Qt::Key_E, Qt::Key_O, Qt::Key_A};
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        // Keys in the error list are typing into it (a Tab there is a character).
        if (qobject_cast<QPlainTextEdit*>(target)) m_typedIntoMemo = true;
        if (chance(6)) {
            const Qt::Key key = mnemonics[pick(int(std::size(mnemonics)))];
            act(QStringLiteral("Alt+%1 on %2").arg(QKeySequence(key).toString(), nameOf(target)));
            QTest::keyClick(target, key, Qt::AltModifier);
            // A mnemonic holds its button down for a moment before it clicks; waiting for
            // the click keeps the run the same for the same seed.
            QPointer<QWidget> alive(window);
            (void)QTest::qWaitFor(
                [&] {
                    // Tested first, because the key may have deleted the window and its buttons
                    // could then not be read.
                    if (!alive) return true;
                    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                        if (b->isDown()) return false;
                    return true;
                },
                1000);
            return;
        }
        // In 80 of 100 cases only the first 11 of the 12 keys take part. Escape is thus pressed
        // with a chance of 0.2 / 12, about 1 in 60, against about 1 in 11 for any other.
        const int count = int(std::size(keys)) - (chance(80) ? 1 : 0);
        const Key k = keys[pick(count)];
        act(QStringLiteral("key %1 on %2")
                .arg(QKeySequence(int(k.key) | int(k.mods)).toString(), nameOf(target)));
        QTest::keyClick(target, k.key, k.mods);
    }

    // The records after an action, against the records before it.
    void check(bool typedIntoMemo) {
        const Records now = records();
        const int levels[] = {20, 50, 100, 500, 1000};
        if (std::find(std::begin(levels), std::end(levels), now.schw) == std::end(levels))
            fail(QStringLiteral("Schw is %1").arg(now.schw));
        int judged = 0; // new "Falsch" counts of the rows that write error lines
        for (int row = 0; row < 8; ++row)
            for (int c = 0; c < 6; ++c) {
                const QString& cell = now.cells[c][row];
                if (row == 0 || c == 0) {
                    // Held against the start of the run, not the last check, as headings may not
                    // change at all.
                    if (cell != m_initial.cells[c][row])
                        fail(QStringLiteral("heading (%1, %2) changed").arg(c).arg(row));
                } else if (c >= 4) {
                    if (!cell.isEmpty())
                        fail(QStringLiteral("cell (%1, %2) holds \"%3\"").arg(c).arg(row).arg(cell));
                } else {
                    // Text that is no whole number reads as -1. A counter that went from 5 to
                    // something unreadable therefore appears as a fall and fails below.
                    const int value = StrToIntDef(cell, -1);
                    const int before = StrToIntDef(m_before.cells[c][row], -1);
                    // One action may judge at most one answer or set one task, so a counter stays
                    // or rises by one.
                    if (value < before || value > before + 1)
                        fail(QStringLiteral("counter (%1, %2) went from %3 to \"%4\"")
                                 .arg(c)
                                 .arg(row)
                                 .arg(before)
                                 .arg(cell));
                    // Added to the entry of the action just done, so the log shows which action
                    // moved which counter.
                    if (value != before && !m_log.empty())
                        m_log.back() +=
                            QStringLiteral(" [counter (%1, %2) -> %3]").arg(c).arg(row).arg(value);
                    // Falsch in rows 1 to 3, 6 and 7 must come with an error line. A rise in row 4
                    // or 5 adds to verdicts alone.
                    if (c == 3 && (row <= 3 || row >= 6)) judged += value - before;
                    // Column 1 counts the tasks, so only Richtig and Falsch are added; otherwise
                    // an answer would be counted twice.
                    if (c > 1) verdicts += value - before;
                }
            }
        // A task may be left without an answer, so 5 set with 3 right and 1 wrong is in order, but
        // 5 with 4 and 2 is not.
        for (int row = 1; row < 8; ++row)
            if (StrToIntDef(now.cells[2][row], 0) + StrToIntDef(now.cells[3][row], 0) >
                StrToIntDef(now.cells[1][row], 0))
                fail(QStringLiteral("row %1: Richtig + Falsch exceed Gesamt (%2, %3, %4)")
                         .arg(row)
                         .arg(now.cells[1][row], now.cells[2][row], now.cells[3][row]));
        if (typedIntoMemo) {
            // With the list being edited by hand, new error lines could not be told from typed
            // ones, so no verdict may fall in the same action.
            if (judged != 0) fail(QStringLiteral("an answer was judged while typing into the error list"));
        } else if (now.memo != m_before.memo) {
            const QString added = now.memo.mid(m_before.memo.size());
            // The first line has no break before it, so an empty list that becomes one line holds
            // 0 breaks and counts 0 + 1. Added to a filled list, the same line brings its own
            // break and counts 1.
            const int lines = m_before.memo.isEmpty() ? int(now.memo.count(QLatin1Char('\n'))) + 1
                                                      : int(added.count(QLatin1Char('\n')));
            if (!now.memo.startsWith(m_before.memo) ||
                (!m_before.memo.isEmpty() && !added.startsWith(QLatin1Char('\n'))))
                fail(QStringLiteral("the error list changed other than at its end"));
            else if (lines != judged)
                fail(QStringLiteral("%1 lines added to the error list for %2 wrong answers: %3")
                         .arg(lines)
                         .arg(judged)
                         .arg(shortText(added)));
        } else if (judged != 0) {
            fail(QStringLiteral("%1 wrong answers without an error line").arg(judged));
        }
        checkMessages();
        checkTexts();
        // Comes last, since the comparisons above need the old records; the next action is
        // measured against these.
        m_before = now;
    }

    void checkMessages() {
        // The quoted part is what the pupil typed and may hold line breaks, which the dot must
        // match as well. \A and \z demand the whole message.
        static const QRegularExpression convertError(QStringLiteral("\\A\".*\" is an invalid integer\\z"),
                                                     QRegularExpression::DotMatchesEverythingOption);
        // Goes on where the last check stopped, so a message is judged once, while the window that
        // raised it can still be the modal one.
        for (; m_messagesSeen < m_errors.messages.size(); ++m_messagesSeen) {
            const QString& m = m_errors.messages[m_messagesSeen];
            QWidget* modal = QApplication::activeModalWidget();
            // Only the fraction fields and the subtraction worksheet read whole numbers strictly.
            const bool mayConvert = modal && (modal->objectName() == QLatin1String("Form11") ||
                                              modal->objectName() == QLatin1String("Form13"));
            if (!convertError.match(m).hasMatch() || !mayConvert)
                fail(QStringLiteral("message %1 in %2")
                         .arg(shortText(m), modal ? modal->objectName() : "no window"));
        }
    }

    // Verdict and message lines only ever show the texts their windows specify.
    void checkTexts() {
        // Hidden windows are searched too. A form or label that is not found gives an empty text,
        // which passes wherever the list allows one.
        auto text = [](const char* form, const char* label) {
            QWidget* w = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(form)) w = top;
            auto* l = w ? w->findChild<QLabel*>(QString::fromLatin1(label)) : nullptr;
            return l ? l->text() : QString();
        };
        const QStringList verdict{QString(), Right, Wrong};
        // One entry per label with the complete texts it may show. Form7's line has no empty text
        // in its list, so it must show one of the three from the first check on.
        const struct {
            const char *form, *label;
            QStringList allowed;
        } fixed[] = {
            {"Form3", "ergebnis", verdict},
            {"Form6", "ergebnis", verdict},
            {"Form11", "ergebnis", verdict},
            {"Form12", "ergebnis", verdict},
            {"Form7", "ergebnis", {Hint, Right, Wrong}},
            {"Form8", "ergebnis", {QString(), Hint, Right, Wrong}},
            {"Form10",
             "Label2",
             {QString(),
              QStringLiteral("Klicke mit der linken Maustaste auf den Punkt. Zum Zeichnen von Linien "
                             "Linientyp anklicken."),
              QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"),
              QStringLiteral("Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt"),
              Right, Wrong}},
            {"Form13",
             "Label1",
             {QString(), Right, Wrong,
              QStringLiteral(
                  "Addiere die Subtrahendenziffern im Kopf zusammen und subtrahiere dann schriftlich."),
              QStringLiteral("Schreibe mit Kommaverschiebung in die zweite Zeile und rechne darunter.")}},
        };
        for (const auto& f : fixed)
            if (!f.allowed.contains(text(f.form, f.label)))
                fail(QStringLiteral("%1/%2 shows %3").arg(f.form, f.label, shortText(text(f.form, f.label))));
        const QString value = text("Form9", "ergebnis");
        // Two different defaults tell a number from other text: "12" gives 12 both times, while
        // "x" gives 1 and 2. An empty label is allowed before this.
        if (!value.isEmpty() && StrToIntDef(value, 1) != StrToIntDef(value, 2))
            fail(QStringLiteral("Form9/ergebnis shows %1").arg(shortText(value)));
        // The digit errors are strung together, each piece ending in a blank, as in "Fehler 2.
        // Ziffer Fehler 4. Ziffer von hinten." The other alternatives are a verdict on the shift,
        // one on the result, and nothing.
        static const QRegularExpression pieces(
            QStringLiteral("\\A(Fehler [1-5]\\. Ziffer )+(von hinten\\.)?\\z|\\ADie Kommaverschiebung ist "
                           "(richtig|falsch)\\z|\\ADas Ergebnis ist (richtig|falsch)\\z|\\A\\z"));
        if (!pieces.match(text("Form13", "Label2")).hasMatch())
            fail(QStringLiteral("Form13/Label2 shows %1").arg(shortText(text("Form13", "Label2"))));
    }

    quint32 m_seed;
    int m_total;
    std::mt19937 m_rng;
    int m_count = 0;
    // The number of the current visit; a step carrying an older one does nothing.
    int m_generation = 0;
    bool m_typedIntoMemo = false;
    int m_messagesSeen = 0;
    // m_initial stays as it was when run() began; m_before moves on with each check.
    Records m_initial, m_before;
    ErrorCapture m_errors;
    std::deque<QString> m_log;
};

// An unset variable, text that is no number and a value beyond 32 bits all give the fallback.
quint32 envNumber(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}
} // namespace

class EventStormTest : public QObject {
    Q_OBJECT
  private slots:
    void storm() {
        const quint32 seed = envNumber("ZW_STORM_SEED", 20240611);
        const int total = int(envNumber("ZW_STORM_ACTIONS", 20000));
        qInfo().noquote() << QStringLiteral("event storm: seed %1, %2 actions").arg(seed).arg(total);
        // The program's own draws follow the seed too, so a run replays exactly.
        std::mt19937 draws(seed ^ 0x9e3779b9u);
        // Keeps to the same rule as the storm's pick(): 0 to n - 1, and 0 when there is nothing to
        // choose from. It is set before the Program is built, so draws made at start-up follow the
        // seed too.
        setRandomSource(
            [&draws](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(draws); });
        {
            // Declared before the storm and so destroyed after it: the forms outlive the object
            // that works on them.
            Program program;
            Storm storm(seed, total);
            storm.run();
            // The full text with the last actions is printed first, because QVERIFY2 leaves the
            // slot on a failure and reports only its first line.
            if (!storm.failure.isEmpty()) qWarning().noquote() << storm.failure;
            QVERIFY2(storm.failure.isEmpty(), qPrintable(storm.failure.section(QLatin1Char('\n'), 0, 0)));
            // At least, not exactly: the closing actions of the last visit are counted on top of
            // the total.
            QVERIFY(storm.count() >= total);
            qInfo().noquote() << QStringLiteral("event storm: seed %1: %2 actions in %3 window visits, %4 "
                                                "answers judged, every invariant held")
                                     .arg(seed)
                                     .arg(storm.count())
                                     .arg(storm.windowsOpened)
                                     .arg(storm.verdicts);
        }
        setRandomSource({});
    }
};

QTEST_MAIN(EventStormTest)
#include "event_storm_test.moc"
