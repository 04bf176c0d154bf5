// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets, read through Qt's accessibility interfaces: every control a
// pupil reads, types into or presses has a name, answer fields say what to type, labels
// say what they show and nothing while they show nothing, each task and verdict is
// announced, grid cells are named by row and column.

#include "app/main_window.h"
#include "arithmetic/add_subtract.h"
#include "arithmetic/clever_sum.h"
#include "arithmetic/worksheet.h"
#include "geometry/board.h"
#include "platform/announcer.h"
#include "shared/evaluation.h"
#include "support/program.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace {
// The window's accessibility tree, as a screen reader walks it.
void collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out) {
    if (!iface) return;
    out << iface;
    // A grid's children are its cells; they are checked on their own.
    if (iface->role() == QAccessible::Table) return;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out);
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

// The description a reader gets for a grid's cell once the pupil has gone to it.
QString descriptionReached(QTableWidget* grid, int row, int col) {
    grid->setCurrentCell(row, col);
    return accessible(grid)->tableInterface()->cellAt(row, col)->text(QAccessible::Description);
}

bool pupilUses(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTableWidget*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || w->inherits("TImage") || w->inherits("TShape");
}

// A label that shows nothing, or a named one that shows only fraction bars or empty
// brackets around a field (a bracket of a term on its own is read as one).
bool showsNothing(QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l) return false;
    const QString drawn = l->accessibleName().isEmpty() ? QStringLiteral("\\s") : QStringLiteral("[_()\\s]");
    return QString(l->text()).remove(QRegularExpression(drawn)).isEmpty();
}

// Every event that reaches the screen reader: recorded by a handler installed before the
// program starts, where Qt's bridge would be. Qt 6.8 hands its events to an installed
// handler also without a screen reader; Qt 6.4 hands over none while no reader is active,
// as under the offscreen platform.
struct Passed {
    QAccessible::Event type;
    QObject* object;
    int child;
};
using Events = QList<QAccessible::Event>;
Events typesFor(const QList<Passed>& events, const QObject* object) {
    Events types;
    for (const Passed& e : events)
        if (e.object == object) types << e.type;
    return types;
}
QList<Passed>& passed() {
    static QList<Passed> events;
    return events;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// What a screen reader is told: Qt's announcements, as they reach it, from the window that
// poses them.
struct Heard {
    QStringList said;
    static inline Heard* listening = nullptr;
    Heard() { listening = this; }
    ~Heard() { listening = nullptr; }
    void hear(QAccessibleEvent* event) {
        auto* window = qobject_cast<QWidget*>(event->object());
        QVERIFY(window && window->isWindow() && window->isVisible());
        said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
};
#else
// What a screen reader is told: the notices the program shows, as Qt's accessibility
// bridge would get them. Orca speaks such a notice wherever the focus is, and only its
// name when it lies in a status line of the application itself, outside every window.
struct Heard {
    QStringList said;
    Heard() {
        setAnnouncementSink([this](QAccessibleEvent* event) {
            QCOMPARE(event->type(), QAccessible::ObjectShow);
            QAccessibleInterface* notice = event->accessibleInterface();
            QVERIFY(notice && notice->role() == QAccessible::Notification);
            QAccessibleInterface* line = notice->parent();
            QVERIFY(line && line->role() == QAccessible::StatusBar);
            QCOMPARE(line->child(0), notice);
            QVERIFY(line->parent() && line->parent()->role() == QAccessible::Application);
            said << notice->text(QAccessible::Name);
        });
    }
    ~Heard() { setAnnouncementSink({}); }
};
#endif

void recordPassed(QAccessibleEvent* event) {
    passed() << Passed{event->type(), event->object(), event->child()};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement && Heard::listening) Heard::listening->hear(event);
#endif
}
bool qtHandsOverNone = false; // found out before the first test

// The handler Qt calls now.
QAccessible::UpdateHandler installedHandler() {
    QAccessible::UpdateHandler now = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(now);
    return now;
}

// Where Qt hands over none, plays the event through the handler it would call for a reader.
void unlessHandedOver(QAccessibleEvent&& event) {
    if (qtHandsOverNone) installedHandler()(&event);
}

// Qt reports a focus change to a reader right after the change, after what the control
// reported on its focus-in (`before`). Where Qt hands over none, this plays them so.
class FocusReports {
  public:
    explicit FocusReports(std::function<void(QWidget* now)> before = {}) {
        m_connection =
            QObject::connect(qApp, &QApplication::focusChanged, qApp, [before](QWidget*, QWidget* now) {
                if (!now) return;
                if (before) before(now);
                unlessHandedOver(QAccessibleEvent(now, QAccessible::Focus));
            });
    }
    ~FocusReports() { QObject::disconnect(m_connection); }

  private:
    QMetaObject::Connection m_connection;
};

// Waits until what the keys pressed so far tell after their pause has been said: on a
// timer that runs out after the announcer's, whose pause began before it.
void waitOutThePause() {
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QSignalSpy ranOut(&later, &QTimer::timeout);
    later.start(keyPauseMs + keyPauseMs / 10); // the announcer's, a coarse timer, may run 5 % late
    QVERIFY(ranOut.wait(10 * keyPauseMs));
}

// Plays a step as the pupil does: a key to the focused control ("Tab", "Shift+Tab",
// "Right", "Space", "Plus"), "focus:NAME" or "click:NAME" on a control of the
// window, or "pause", which waits as a pupil who has stopped pressing keys.
void play(QWidget* w, const QString& step) {
    if (step == QLatin1String("pause")) {
        waitOutThePause();
        return;
    }
    if (step.startsWith(QLatin1String("focus:"))) {
        control<QWidget>(w, step.mid(6).toLatin1().constData())->setFocus(Qt::TabFocusReason);
        return;
    }
    if (step.startsWith(QLatin1String("click:"))) {
        QTest::mouseClick(control<QAbstractButton>(w, step.mid(6).toLatin1().constData()), Qt::LeftButton);
        return;
    }
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"Tab", {Qt::Key_Tab, {}}},     {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Right", {Qt::Key_Right, {}}}, {"Left", {Qt::Key_Left, {}}},
        {"Up", {Qt::Key_Up, {}}},       {"Down", {Qt::Key_Down, {}}},
        {"Space", {Qt::Key_Space, {}}}, {"Plus", {Qt::Key_Plus, {}}}};
    QVERIFY2(keys.contains(step), qPrintable(step));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == w);
    QTest::keyClick(focused, keys[step].first, keys[step].second);
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(recordPassed);
        QAccessibleEvent probe(qApp, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&probe);
        qtHandsOverNone = passed().isEmpty();
        passed().clear();
    }

    void everyControlOfEveryWindowHasAName_data() {
        QTest::addColumn<QString>("menu");
        for (const char* menu :
             {"schwierigkeitsgrad", "addieren1", "Gesamtauswertung", "Fehlerliste", "MenuItem6", "Flaechen",
              "flaechenumrechnungen", "klammern", "MenuItem9", "MenuItem11", "geraden", "Kuerzen",
              "Erweitern", "Vergleichen", "MenuItem16", "MenuItem3"})
            QTest::newRow(menu) << menu;
    }
    void everyControlOfEveryWindowHasAName() {
        QFETCH(QString, menu);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QList<QAccessibleInterface*> tree;
            collect(accessible(w), tree);
            QCOMPARE(tree.first()->text(QAccessible::Name), w->windowTitle());
            QSet<QObject*> reached;
            for (QAccessibleInterface* i : tree)
                reached.insert(i->object());
            int checked = 0;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w) || !pupilUses(c) || c->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                // A screen reader would read an empty label's name as if it were shown.
                if (showsNothing(c)) {
                    QVERIFY2(nameOf(c).isEmpty(),
                             qPrintable(c->objectName() + " shows nothing but is named"));
                    continue;
                }
                QVERIFY2(reached.contains(c), qPrintable(c->objectName() + " is not in the tree"));
                QVERIFY2(!nameOf(c).trimmed().isEmpty(), qPrintable(c->objectName() + " has no name"));
                ++checked;
            }
            QVERIFY(checked >= 2);
            // Buttons are named by their captions, without the "&".
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(w) && !b->objectName().startsWith(QLatin1String("qt_")))
                    QCOMPARE(nameOf(b), QString(b->text()).remove(QLatin1Char('&')));
        });
    }

    void answerFieldsSayWhatToType_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QString>("name");
        QTest::newRow("sum") << "addieren1"
                             << "Edit1"
                             << "Antwort";
        QTest::newRow("numerator") << "Kuerzen"
                                   << "Edit1"
                                   << "Zähler der Antwort";
        QTest::newRow("denominator") << "Erweitern"
                                     << "Edit2"
                                     << "Nenner der Antwort";
        QTest::newRow("reducing factor") << "Kuerzen"
                                         << "Edit3"
                                         << "Kürzungsfaktor";
        QTest::newRow("comparison") << "Vergleichen"
                                    << "Edit1"
                                    << "Vergleichszeichen";
        QTest::newRow("clever total") << "MenuItem6"
                                      << "Edit6"
                                      << "Gesamtergebnis";
        QTest::newRow("bracket sign") << "klammern"
                                      << "Edit1"
                                      << "Zusammengefasstes Vorzeichen";
        QTest::newRow("area") << "Flaechen"
                              << "Edit1"
                              << "Antwort in Quadratzentimetern";
        QTest::newRow("units") << "flaechenumrechnungen"
                               << "Edit1"
                               << "Antwort";
        QTest::newRow("worksheet") << "MenuItem16"
                                   << "StringGrid1"
                                   << "Rechenblatt";
    }
    void answerFieldsSayWhatToType() {
        QFETCH(QString, menu);
        QFETCH(QString, controlName);
        QFETCH(QString, name);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QWidget* c = control<QWidget>(w, controlName.toLatin1().constData());
            QAccessibleInterface* i = accessible(c);
            QCOMPARE(i->text(QAccessible::Name), name);
            QVERIFY(!i->text(QAccessible::Description).isEmpty());
            QVERIFY(i->state().focusable);
        });
    }

    // A task's texts are read out with what they are.
    void labelsSayWhatTheyShow() {
        Program program;
        {
            ScriptedRandom script{10, 7};
            withModal("addieren1", [&](QWidget*) {
                QCOMPARE(nameOf(Form3->z1), QString());
                QTest::mouseClick(Form3->Button1, Qt::LeftButton);
                QCOMPARE(nameOf(Form3->z1), QStringLiteral("Erste Zahl: 10"));
                QCOMPARE(nameOf(Form3->rz), QStringLiteral("Rechenzeichen: +"));
                QCOMPARE(nameOf(Form3->z2), QStringLiteral("Zweite Zahl: 7"));
                QCOMPARE(nameOf(Form3->StaticText6), QStringLiteral("="));
                QCOMPARE(accessible(Form3->z1)->role(), QAccessible::StaticText);
            });
        }
        withModal("Vergleichen", [&](QWidget* w) {
            // The fraction bars are drawing, not text to read out.
            QCOMPARE(nameOf(control<QLabel>(w, "Label3")), QString());
            QCOMPARE(nameOf(control<QLabel>(w, "Label2")),
                     QStringLiteral("Nenner des ersten Bruchs: ") + control<QLabel>(w, "Label2")->text());
        });
    }

    // Each exercise with a typed answer tells its task when it is posed, by "&Neu" or by
    // the opening command, and its verdict as shown, with the correction where one is shown.
    void taskAndVerdictAreAnnounced_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("newTask");    // the button that poses it, or none when opening does
        QTest::addColumn<QStringList>("answer"); // field name, text, field name, text...
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("verdict");
        const QString right = QStringLiteral("Das Ergebnis ist richtig");
        QTest::newRow("adding") << "addieren1" << QList<int>{10, 7} << "Button1" << QStringList{"Edit1", "17"}
                                << "Button2"
                                << "10 plus 7" << right;
        QTest::newRow("negative numbers") << "subtrahieren2" << QList<int>{1, 1, 12, 5} << "Button1"
                                          << QStringList{"Edit1", "-6"} << "Button2"
                                          << "minus 12 minus Klammer auf minus 5 Klammer zu"
                                          << "Das Ergebnis ist falsch";
        QTest::newRow("brackets")
            << "klammern" << QList<int>{1, 1, 1, 1, 1, 12, 5, 7} << "Button1" << QStringList{"Edit3", "-14"}
            << "Button2"
            << "minus 12 minus Klammer auf minus 5 minus Klammer auf minus 7 Klammer zu "
               "Klammer zu"
            << "Wert des Terms: minus 14";
        QTest::newRow("reducing") << "Kuerzen" << QList<int>{7, 2, 3} << ""
                                  << QStringList{"Edit1", "1", "Edit2", "2", "Edit3", "12"} << "Button2"
                                  << "Zähler 12, Nenner 24" << right;
        QTest::newRow("expanding") << "Erweitern" << QList<int>{3, 4, 2} << ""
                                   << QStringList{"Edit1", "15", "Edit2", "21"} << "Button2"
                                   << "Zähler 3, Nenner 4, Erweiterungsfaktor 5"
                                   << "Das Ergebnis ist falsch";
        QTest::newRow("comparing") << "Vergleichen" << QList<int>{4, 1, 1, 4, 1} << ""
                                   << QStringList{"Edit1", "="} << "Button2"
                                   << "Erster Bruch: Zähler 6, Nenner 10. Zweiter Bruch: Zähler 6, Nenner 10"
                                   << right;
        QTest::newRow("area")
            << "Flaechen" << QList<int>{2, 2, 1, 1, 5} << "Button1" << QStringList{"Edit1", "3"} << "Button2"
            << "Eine Figur aus 2 Rechtecken übereinander, von oben nach unten: 2,5 cm breit "
               "und 0,5 cm hoch, 4 cm breit und 0,5 cm hoch. Das Ergebnis bitte mit Punkt "
               "statt Komma eingeben!"
            << "Das Ergebnis ist falsch. Richtig: 3,25 Quadratzentimeter";
        QTest::newRow("trapezoid")
            << "Flaechenberechnungen1" << QList<int>{1, 2, 2, 3} << "Button1" << QStringList{"Edit1", "2"}
            << "Button2"
            << "Ein Trapez mit den parallelen Seiten 2,5 cm und 1,5 cm und der Höhe 1,5 "
               "cm. Das Ergebnis bitte mit Punkt statt Komma eingeben!"
            << "Das Ergebnis ist falsch. Richtig: 3 Quadratzentimeter";
        QTest::newRow("conversion")
            << "flaechenumrechnungen" << QList<int>{2, 3} << "Button1" << QStringList{"Edit1", "3"}
            << "Button2"
            << "3000 Quadratzentimeter in Quadratmeter. Das Ergebnis bitte mit Punkt statt "
               "Komma eingeben!"
            << "Das Ergebnis ist falsch. Richtig: 0,3 Quadratmeter";
        QTest::newRow("written subtraction")
            << "MenuItem16" << QList<int>{5235, 457, 1568} << "BitBtn3" << QStringList{} << "BitBtn2"
            << "15234 minus 3456 minus 4567. Addiere die Subtrahendenziffern im Kopf zusammen und "
               "subtrahiere "
               "dann schriftlich."
            << "Fehler 1. Ziffer Fehler 2. Ziffer Fehler 3. Ziffer Fehler 4. Ziffer von hinten.";
        QTest::newRow("decimal division")
            << "MenuItem3" << QList<int>{24, 0, 25, 1} << "BitBtn3" << QStringList{} << "BitBtn2"
            << "0,625 geteilt durch 0,25. Schreibe mit Kommaverschiebung in die zweite Zeile und rechne "
               "darunter."
            << "Das Ergebnis ist falsch. Die Kommaverschiebung ist falsch";
    }
    void taskAndVerdictAreAnnounced() {
        QFETCH(QString, menu);
        QFETCH(QList<int>, draws);
        QFETCH(QString, newTask);
        QFETCH(QStringList, answer);
        QFETCH(QString, check);
        QFETCH(QString, task);
        QFETCH(QString, verdict);
        Program program;
        Heard heard;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            if (newTask.isEmpty()) {
                // Posed while the window opened: told once the reader has the window.
                QTRY_COMPARE(heard.said, QStringList{task});
            } else {
                // A worksheet that opens in its grid says the cell it lands on, nothing else.
                QTest::qWait(50);
                QVERIFY(heard.said.size() <= 1);
                if (auto* grid = w->findChild<TStringGrid*>(); grid && !heard.said.isEmpty())
                    QCOMPARE(heard.said.first(), grid->CellName(grid->currentColumn(), grid->currentRow()));
                heard.said.clear();
                QTest::mouseClick(control<QPushButton>(w, newTask.toLatin1().constData()), Qt::LeftButton);
                QCOMPARE(heard.said, QStringList{task});
            }
            for (qsizetype i = 0; i + 1 < answer.size(); i += 2)
                QTest::keyClicks(control<QLineEdit>(w, answer[i].toLatin1().constData()), answer[i + 1]);
            QTest::mouseClick(control<QPushButton>(w, check.toLatin1().constData()), Qt::LeftButton);
            QCOMPARE(heard.said, (QStringList{task, verdict}));
        });
        QCoreApplication::processEvents();
        QCOMPARE(heard.said.size(), 2); // nothing said twice
    }

    // The clever adding window poses its first task at start-up, unseen: it is told when
    // the window first opens, and not again on the next opening.
    void cleverAddingTellsItsNumbers() {
        Program program;
        Heard heard;
        auto numbers = [] {
            QStringList n;
            for (TZahl* tile : Form6->ZAHLA)
                n << QString::number(tile->Wert);
            return QStringLiteral("Zahlen: ") + n.join(QStringLiteral(", "));
        };
        const QString first = numbers();
        withModal("MenuItem6", [&](QWidget*) { QTRY_COMPARE(heard.said, QStringList{first}); });
        withModal("MenuItem6", [&](QWidget*) {
            QTest::mouseClick(Form6->Button1, Qt::LeftButton);
            QCOMPARE(heard.said, (QStringList{first, numbers()}));
            QTest::keyClicks(Form6->Edit6, "0");
            QTest::mouseClick(Form6->Button2, Qt::LeftButton);
            QCOMPARE(heard.said.last(), QStringLiteral("Das Ergebnis ist falsch"));
        });
        QCOMPARE(heard.said.size(), 3);
    }

    // The drawing board's instructions are told, its drawing is not, but for the size of
    // the angle whose kind is asked; the angle verdict too.
    void boardTellsItsInstructions() {
        Program program;
        Heard heard;
        ScriptedRandom script{2, 0, 0}; // a right angle
        withModal("MenuItem11", [&](QWidget*) {
            // The instruction is a label, which the reader says with the window itself.
            QTRY_COMPARE(heard.said, QStringList{QStringLiteral("Ein Winkel von 90 Grad")});
            QTest::mouseClick(Form10->RadioButton4, Qt::LeftButton);
            QCOMPARE(heard.said.last(), QStringLiteral("Das Ergebnis ist richtig"));
        });
    }

    // Windows driven step by step by keys alone: everything said, in order, each once.
    void stepsAreSaidOnce_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("said");
        const QList<int> lineTask{1, 100, 200, 50, 300, 50, 100};
        QTest::newRow("board: the reader says the instruction with the window, Neu says the next")
            << "geraden" << lineTask + QList<int>{0, 100, 200, 50, 300, 50, 100}
            << QStringList{"click:Button1"}
            << QStringList{
                   "Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A. Gerade g von 3,3 cm von "
                   "links, 6,7 cm von oben bis 21,7 cm von links, 10 cm von oben. Punkt A bei 18,5 cm von "
                   "links, 3,5 cm von oben. Klicke mit der linken Maustaste auf den Punkt. Zum Zeichnen von "
                   "Linien Linientyp anklicken."};
        QTest::newRow("keyboard pen: where it stops, pressed, lifted")
            << "geraden" << lineTask << QStringList{"Shift+Tab", "Right", "Right", "Right", "pause",
                                                    "Space",     "Right", "Right", "pause", "Space"}
            << QStringList{"Stift bei 14,9 cm von links, 9,2 cm von oben", "aufgesetzt",
                           "Stift bei 15,5 cm von links, 9,2 cm von oben", "abgehoben"};
        QTest::newRow("pen steps without a pause are not said")
            << "geraden" << lineTask << QStringList{"Shift+Tab", "Right", "Space", "Space"}
            << QStringList{"aufgesetzt", "abgehoben", "Stift bei 14,2 cm von links, 9,2 cm von oben"};
        QTest::newRow("set square: on, turned, off")
            << "geraden" << lineTask
            << QStringList{"click:Button6", "focus:Shape1", "Plus", "Plus", "Plus", "pause", "click:Button6"}
            << QStringList{"Geodreieck an", "Geodreieck auf 3 Grad gedreht", "Geodreieck aus"};
        QTest::newRow("the focused angle field says its own value")
            << "geraden" << lineTask
            << QStringList{"click:Button6", "focus:FloatSpinEdit1", "Up", "Up", "pause"}
            << QStringList{"Geodreieck an"};
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4 reports no cell where the focus comes to a grid: the grid says it. Where
        // Orca 43 reads a whole row, the grid says the cell it came to after it, unless it is
        // empty, whose place the reader says itself. Orca 48 on Qt 6.8 says both itself.
        const QStringList landing{"Erster Subtrahend, Rechenzeichen"},
            landingInDivision{"Verschiebung, Spalte 1"},
            counters{"Addieren, Gesamt: 0", "Addieren, Richtig: 0"}; // the second arrow is Orca's own
#else
        const QStringList landing, landingInDivision, counters;
#endif
        QTest::newRow("division: the cell it opens on, the solution with a decimal comma and its shift")
            << "MenuItem3" << QList<int>{24, 0, 25, 1} << QStringList{"click:BitBtn3", "click:BitBtn1"}
            << landingInDivision +
                   QStringList{"0,625 geteilt durch 0,25. Schreibe mit Kommaverschiebung in die zweite "
                               "Zeile und rechne darunter.",
                               "Lösung: 2,5. Verschiebung: 62,5 geteilt durch 25"};
        QTest::newRow("worksheet: the empty square below")
            << "MenuItem16" << QList<int>{} << QStringList{"Down"} << landing;
        // Where the focus came to the grid itself, a reader reads the first arrow's row.
        QTest::newRow("worksheet: back by Shift+Tab, the first arrow")
            << "MenuItem16" << QList<int>{} << QStringList{"Tab", "Shift+Tab", "pause", "Right"}
            << landing + landing;
        QTest::newRow("evaluation table: the first arrow")
            << "Gesamtauswertung" << QList<int>{} << QStringList{"Right", "Right"} << counters;
    }
    void stepsAreSaidOnce() {
        QFETCH(QString, menu);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, said);
        Program program;
        Heard heard;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::qWait(50); // what the opening says goes out first
            for (const QString& step : steps)
                play(w, step);
            waitOutThePause();
            QCOMPARE(heard.said, said);
        });
        // Nothing is said for a window that has closed.
        waitOutThePause();
        QCOMPARE(heard.said, said);
    }

    // A field reached by Tab selects its text and moves its caret before Qt reports its
    // focus (Qt 6.4 and 6.8). Orca 43 takes the caret for the focus and says nothing: on Qt
    // 6.4 the focus is told first. Orca 48 follows Qt 6.8's order, which it gets unchanged.
    void fieldsReachedByTabAreFocusedFirst() {
        Program program;
        withModal("MenuItem6", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            Form6->Edit1->setFocus();
            FocusReports reports([](QWidget* now) {
                if (auto* field = qobject_cast<QLineEdit*>(now)) {
                    unlessHandedOver(QAccessibleTextSelectionEvent(field, 0, int(field->text().size())));
                    unlessHandedOver(QAccessibleTextCursorEvent(field, field->cursorPosition()));
                }
            });
            for (QLineEdit* next : {Form6->Edit2, Form6->Edit4, Form6->Edit3, Form6->Edit5, Form6->Edit6}) {
                passed().clear();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                QCOMPARE(typesFor(passed(), next), (Events{QAccessible::TextSelectionChanged,
                                                           QAccessible::TextCaretMoved, QAccessible::Focus}));
#else
                QCOMPARE(typesFor(passed(), next), Events{QAccessible::Focus});
#endif
                // Once the focus is told, the caret is told again as it moves.
                passed().clear();
                QTest::keyClicks(next, "1");
                unlessHandedOver(QAccessibleTextCursorEvent(next, next->cursorPosition()));
                QVERIFY(typesFor(passed(), next).contains(QAccessible::TextCaretMoved));
            }
            // Once the focus has arrived, Qt calls the handler it called before: every other
            // event, a table's model change among them, takes Qt's own way to the reader, once.
            QTRY_VERIFY(installedHandler() == recordPassed);
            passed().clear();
            QAccessibleEvent named(Form6->Edit6, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            unlessHandedOver(QAccessibleEvent(Form6->Edit6, QAccessible::NameChanged));
            QCOMPARE(typesFor(passed(), Form6->Edit6), Events{QAccessible::NameChanged});
        });
    }

    // A field's text is one run without style: a reader that reads a field by its runs
    // says all it holds ("12"), not its first character.
    void fieldsGiveTheirWholeText() {
        Program program;
        withModal("MenuItem6", [&](QWidget*) {
            QLineEdit* field = Form6->Edit6;
            QTest::keyClicks(field, "12");
            QAccessibleInterface* iface = accessible(field);
            QCOMPARE(iface->role(), QAccessible::EditableText);
            QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("12"));
            QAccessibleTextInterface* text = iface->textInterface();
            QVERIFY(text && iface->editableTextInterface());
            for (int offset : {0, 1}) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(std::pair(start, end), std::pair(0, 2));
            }
            QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("12"));
            int lineStart = -1, lineEnd = -1;
            QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &lineStart, &lineEnd),
                     QStringLiteral("12"));
            field->selectAll();
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, 2));
        });
    }

    // A reader, or a magnifier that follows it, is told where each character of a field
    // is drawn, also where the field centres its text.
    void fieldsTellWhereTheirCharactersAre_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::newRow("left") << "MenuItem6"
                              << "Edit6"
                              << "12";
        QTest::newRow("centred") << "klammern"
                                 << "Edit1"
                                 << "+";
        QTest::newRow("centred, wider") << "klammern"
                                        << "Edit1"
                                        << "-+";
    }
    void fieldsTellWhereTheirCharactersAre() {
        QFETCH(QString, menu);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(makeActive(w));
            auto* field = control<QLineEdit>(w, fieldName.toLatin1().constData());
            field->setFocus();
            QTest::keyClicks(field, typed);
            // As the field is drawn now, without its caret.
            field->clearFocus();
            const QImage drawn = field->grab().toImage();
            const qreal ratio = drawn.devicePixelRatio();
            QAccessibleTextInterface* text = accessible(field)->textInterface();
            QList<QRect> characters;
            for (int offset = 0; offset < typed.size(); ++offset) {
                const QRect r = text->characterRect(offset);
                characters << QRect(field->mapFromGlobal(r.topLeft()), r.size());
            }
            // The columns with writing on them, between the field's frames.
            QList<int> written;
            const int ink = qGray(field->palette().color(QPalette::Text).rgb());
            for (int x = int(3 * ratio); x < drawn.width() - int(3 * ratio); ++x)
                for (int y = int(characters[0].top() * ratio); y <= int(characters[0].bottom() * ratio); ++y)
                    if (qAbs(qGray(drawn.pixel(x, y)) - ink) < 64) {
                        written << int(x / ratio);
                        break;
                    }
            QVERIFY(!written.isEmpty());
            const QString where = QStringLiteral("writing from %1 to %2, characters from %3 to %4")
                                      .arg(written.first())
                                      .arg(written.last())
                                      .arg(characters.first().left())
                                      .arg(characters.last().right());
            QVERIFY2(written.first() >= characters.first().left() &&
                         written.last() <= characters.last().right(),
                     qPrintable(where));
            for (const QRect& c : characters)
                QVERIFY2(std::any_of(written.cbegin(), written.cend(),
                                     [&c](int x) { return x >= c.left() && x <= c.right(); }),
                         qPrintable(where));
            for (int offset = 0; offset < typed.size(); ++offset)
                QCOMPARE(text->offsetAtPoint(text->characterRect(offset).center()), offset);
        });
    }

    // A digit typed into a square is heard once, as the reader echoes the key: the editor
    // it opens is not told with it. Closed by Return, the square says what it took instead
    // of the table, whose summary a reader would read after every digit; closed by an
    // arrow, the square the arrow goes to is told by the grid as it moves there.
    void gridSaysTheSquareWhenItsEditorCloses() {
        Program program;
        withModal("MenuItem16", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            TStringGrid* grid = Form13->StringGrid1;
            grid->setFocus();
            const int row = grid->currentRow(), column = grid->currentColumn();
            QTest::qWait(50);
            Heard heard;
            FocusReports reports;
            passed().clear();
            QTest::keyClicks(grid, "7");
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != grid);
            QVERIFY(!typesFor(passed(), editor).contains(QAccessible::Focus));
            passed().clear();
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), grid);
            QVERIFY(!typesFor(passed(), grid).contains(QAccessible::Focus));
            QTRY_COMPARE(heard.said, QStringList{grid->CellName(column, row)});
            QCOMPARE(grid->CellName(column, row), QStringLiteral("Erster Subtrahend, Rechenzeichen: 7"));

            heard.said.clear();
            QTest::keyClicks(grid, "8");
            passed().clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QCOMPARE(grid->Cells(column, row), QStringLiteral("8"));
            QCOMPARE(grid->currentColumn(), column + 1);
            QTest::qWait(50);
            QCOMPARE(heard.said, QStringList());
            QVERIFY(!typesFor(passed(), grid).contains(QAccessible::Focus));

            // From any other control the grid is read as a table, as a reader enters one.
            Form13->BitBtn3->setFocus();
            passed().clear();
            grid->setFocus();
            QCOMPARE(typesFor(passed(), grid), Events{QAccessible::Focus});
            const auto focus = std::find_if(passed().cbegin(), passed().cend(),
                                            [grid](const Passed& e) { return e.object == grid; });
            QCOMPARE(focus->child, -1);
        });
    }

    // The fixed rows are a second view of the grid's cells: it never takes the current
    // cell, so only the grid tells a reader where the keys went. When it did, Qt 6.4 told
    // of each new cell once more from that view, where its row is hidden, and Orca 43 said
    // nothing for the first arrow in a grid.
    void onlyTheGridTellsItsCurrentCell_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("gridName");
        QTest::newRow("evaluation table") << "Gesamtauswertung"
                                          << "ausw";
        QTest::newRow("worksheet") << "MenuItem16"
                                   << "StringGrid1";
    }
    void onlyTheGridTellsItsCurrentCell() {
        QFETCH(QString, menu);
        QFETCH(QString, gridName);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(makeActive(w));
            auto* grid = control<TStringGrid>(w, gridName.toLatin1().constData());
            auto* fixedRows = grid->findChild<QTableView*>(QStringLiteral("FixedRows"));
            QVERIFY(fixedRows && fixedRows->isVisible());
            grid->setFocus();
            passed().clear();
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
                QTest::keyClick(grid, key);
            QCOMPARE(fixedRows->currentIndex(), QModelIndex());
            QCOMPARE(typesFor(passed(), fixedRows), Events());
        });
    }

    // A tile moved by the arrow keys says where it came to rest in the template.
    void tileSaysWhereItLies() {
        Program program;
        Heard heard;
        withModal("MenuItem6", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTRY_COMPARE(heard.said.size(), 1);
            TZahl* tile = Form6->ZAHLA[0];
            tile->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 8; ++i)
                play(w, "Down");
            waitOutThePause();
            QCOMPARE(heard.said.mid(1),
                     QStringList{QStringLiteral("Zahl %1 in der ersten Klammer vorn").arg(tile->Wert)});
            for (int i = 0; i < 7; ++i)
                play(w, "Down");
            waitOutThePause();
            QCOMPARE(heard.said.mid(2),
                     QStringList{QStringLiteral("Zahl %1 nicht in der Vorlage").arg(tile->Wert)});
        });
    }

    // A menu says its name as it is entered, without the "&".
    void menusSayTheirNames() {
        Program program;
        for (const auto& [name, said] :
             {std::pair{"klasse5", "Klasse 5"}, std::pair{"MenuItem5", "Grundrechenarten"},
              std::pair{"Auswertungen", "Auswertungen"}}) {
            QMenu* menu = Form1->findChild<QMenu*>(QString::fromLatin1(name));
            QVERIFY(menu);
            QCOMPARE(nameOf(menu), QString::fromUtf8(said));
        }
    }

    // Going along the menu bar from one open menu to the next, Orca says only the new menu's
    // first item: the menu's name is told first.
    void theNextMenuOfTheBarSaysItsName() {
        Program program;
        Form1->show();
        QVERIFY(makeActive(Form1));
        Heard heard;
        QTest::keyClick(Form1, Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::qWait(50);
        QCOMPARE(heard.said, QStringList()); // the reader says the bar's item itself
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_COMPARE(Form1->menuBar()->activeAction(), menuItem("klasse5"));
        QTRY_COMPARE(heard.said, QStringList{"Klasse 5"});
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
        QTRY_COMPARE(Form1->menuBar()->activeAction(), menuItem("voreinstellungen"));
        QTRY_COMPARE(heard.said, (QStringList{"Klasse 5", "Voreinstellungen"}));
        while (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
    }

    // The worksheet keeps what the other mode showed until "&Neu", but does not read it out.
    void worksheetReadsOnlyItsModesTexts() {
        Program program;
        ScriptedRandom script{24, 0, 25, 1, 5235, 457, 1568};
        withModal("MenuItem3", [&](QWidget*) {
            QTest::mouseClick(Form13->BitBtn3, Qt::LeftButton);
            QTest::keyClicks(Form13->StringGrid1, "6");
            QTest::mouseClick(Form13->BitBtn2, Qt::LeftButton);
            QTest::mouseClick(Form13->BitBtn1, Qt::LeftButton);
            QCOMPARE(nameOf(Form13->Label7), QStringLiteral("Lösung: 2,5"));
            QCOMPARE(nameOf(Form13->Label1),
                     QStringLiteral("Anleitung und Ergebnis: Das Ergebnis ist falsch"));
        });
        withModal("MenuItem16", [&](QWidget*) {
            QCOMPARE(Form13->Label7->text(), QStringLiteral("Lösung: 2.5")); // still shown
            for (QLabel* l : {Form13->Label1, Form13->Label2, Form13->Label3, Form13->Label4, Form13->Label5,
                              Form13->Label6, Form13->Label7})
                QVERIFY2(nameOf(l).isEmpty(), qPrintable(l->objectName()));
            QTest::mouseClick(Form13->BitBtn3, Qt::LeftButton);
            QCOMPARE(
                nameOf(Form13->Label1),
                QStringLiteral("Anleitung und Ergebnis: Addiere die Subtrahendenziffern im Kopf zusammen und "
                               "subtrahiere dann schriftlich."));
            QTest::mouseClick(Form13->BitBtn1, Qt::LeftButton);
            QCOMPARE(nameOf(Form13->Label7), QStringLiteral("Lösung: 7211"));
            QCOMPARE(nameOf(Form13->Label3), QString()); // a division line
        });
        withModal("MenuItem3", [&](QWidget*) { QCOMPARE(nameOf(Form13->Label7), QString()); });
    }

    // A correction that names itself is read once, its unit in words: "Richtig: 0,3 m²".
    void correctionsAreReadOnce() {
        Program program;
        ScriptedRandom script{2, 3};
        withModal("flaechenumrechnungen", [&](QWidget* w) {
            QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
            QTest::keyClicks(control<QLineEdit>(w, "Edit1"), "3");
            QTest::mouseClick(control<QPushButton>(w, "Button2"), Qt::LeftButton);
            QCOMPARE(nameOf(control<QLabel>(w, "ergebnis1")), QStringLiteral("Richtig: 0,3 Quadratmeter"));
        });
    }

    // The grids' headings are cells, named into every cell's name; Qt's hidden headers
    // add nothing beside it (a screen reader read "3 Spaltenkopf" before each cell).
    void hiddenHeadersAreSilent() {
        Program program;
        withModal("Gesamtauswertung", [&](QWidget*) {
            QAccessibleTableCellInterface* cell =
                accessible(Form4->ausw)->tableInterface()->cellAt(2, 2)->tableCellInterface();
            const auto headers = cell->columnHeaderCells() + cell->rowHeaderCells();
            QVERIFY(!headers.isEmpty());
            for (QAccessibleInterface* head : headers)
                QCOMPARE(head->text(QAccessible::Name), QString());
            // Qt makes these for the caller and keeps none of them.
            for (QAccessibleInterface* head : headers)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(head));
        });
    }

    void gridCellsAreNamedByRowAndColumn() {
        Program program;
        withModal("Gesamtauswertung", [&](QWidget*) {
            QAccessibleTableInterface* table = accessible(Form4->ausw)->tableInterface();
            QVERIFY(table);
            QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("Geschickt R., Gesamt: 1"));
            QCOMPARE(table->cellAt(7, 3)->text(QAccessible::Name), QStringLiteral("Erweitern, Falsch: 0"));
            // An empty cell has no name, which a reader would read in every row it reads
            // whole, but its place as its description once it is reached; a reader that
            // reads descriptions in a row read finds none on the other cells.
            QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), QString());
            QCOMPARE(table->cellAt(2, 5)->text(QAccessible::Description), QString());
            QCOMPARE(descriptionReached(Form4->ausw, 2, 4), QStringLiteral("Subtrahieren, Zeit"));
            QCOMPARE(table->cellAt(2, 5)->text(QAccessible::Description), QString());
            QCOMPARE(table->cellAt(2, 3)->text(QAccessible::Description), QString());
            QCOMPARE(Form4->ausw->CellName(4, 2), QStringLiteral("Subtrahieren, Zeit"));
            QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name),
                     QStringLiteral("Zeile 1, Spalte 2: Gesamt"));
        });
        // A counter's name follows its value.
        Form4->Erh(TForm4::Richtig, TForm4::Kuerzen);
        QCOMPARE(accessible(Form4->ausw)->tableInterface()->cellAt(6, 2)->text(QAccessible::Name),
                 QStringLiteral("Kürzen, Richtig: 1"));

        ScriptedRandom script{5235, 457, 1568}; // 15234 - 3456 - 4567
        withModal("MenuItem16", [&](QWidget*) {
            TStringGrid* grid = Form13->StringGrid1;
            QTest::mouseClick(Form13->BitBtn3, Qt::LeftButton);
            QAccessibleTableInterface* table = accessible(grid)->tableInterface();
            // By the rows' roles and the columns' place values, the words written across
            // squares read whole.
            QCOMPARE(table->cellAt(0, 5)->text(QAccessible::Name), QStringLiteral("Minuend, Einer: 4"));
            QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name),
                     QStringLiteral("Erster Subtrahend, Rechenzeichen: minus"));
            QCOMPARE(descriptionReached(grid, 4, 5), QStringLiteral("Ergebnis, Einer"));
            QCOMPARE(table->cellAt(3, 7)->text(QAccessible::Name),
                     QStringLiteral("Übertrag, Spalte 8: Uebertrag"));
            // A further letter of the word says nothing in a row read out, only when reached.
            QCOMPARE(table->cellAt(4, 9)->text(QAccessible::Name).trimmed(), QString());
            QCOMPARE(descriptionReached(grid, 4, 9),
                     QStringLiteral("Ergebnis, Spalte 10, Teil von Ergebnis"));
            QCOMPARE(nameOf(Form13->Image1), QStringLiteral("Strich über dem Ergebnis"));
            // What the pupil types is part of the cell's name.
            grid->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(grid->window()));
            const QModelIndex cell = grid->model()->index(4, 5);
            Heard heard;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            QTest::qWait(50);
            heard.said.clear();
            // Typing opens the cell's editor, named by its place, and says nothing.
            QTest::keyClicks(QApplication::focusWidget(), "1");
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Ergebnis, Einer"));
            QTest::qWait(50);
            QCOMPARE(heard.said, QStringList());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("1"));
            QCOMPARE(table->cellAt(4, 5)->text(QAccessible::Name), QStringLiteral("Ergebnis, Einer: 1"));
        });
        ScriptedRandom division{24, 0, 25, 1}; // 0.625 : 0.25
        withModal("MenuItem3", [&](QWidget*) {
            QTest::mouseClick(Form13->BitBtn3, Qt::LeftButton);
            QAccessibleTableInterface* table = accessible(Form13->StringGrid1)->tableInterface();
            QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                     QStringLiteral("Aufgabe, Spalte 1: 0 Komma"));
            QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name),
                     QStringLiteral("Aufgabe, Spalte 5: geteilt durch"));
            QCOMPARE(descriptionReached(Form13->StringGrid1, 1, 2), QStringLiteral("Verschiebung, Spalte 3"));
            QCOMPARE(nameOf(Form13->Image1), QStringLiteral("Strich unter der vierten Zeile"));
        });
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
