// What a screen reader gets, read through Qt's accessibility interfaces: every control a
// pupil reads, types into or presses has a name, answer fields say what to type, labels
// say what they show and nothing while they show nothing, each task and verdict is
// announced, grid cells are named by row and column.

#include "arithmetic/add_subtract.h"
#include "arithmetic/clever_sum.h"
#include "arithmetic/worksheet.h"
#include "geometry/board.h"
#include "platform/accessibility.h"
#include "shared/evaluation.h"
#include "support/program.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>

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
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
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
                              << "Antwort in cm²";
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
        QTest::newRow("area") << "Flaechen" << QList<int>{2, 2, 1, 1, 5} << "Button1"
                              << QStringList{"Edit1", "3"} << "Button2"
                              << "Das Ergebnis bitte mit Punkt statt Komma eingeben!"
                              << "Das Ergebnis ist falsch. Richtig: 3.25 cm²";
        QTest::newRow("conversion") << "flaechenumrechnungen" << QList<int>{2, 3} << "Button1"
                                    << QStringList{"Edit1", "3"} << "Button2"
                                    << "3000 Quadratzentimeter in Quadratmeter"
                                    << "Das Ergebnis ist falsch. Richtig: 0.3 m²";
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
        for (int d : draws)
            script.add({d});
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            if (newTask.isEmpty()) {
                // Posed while the window opened: told once the reader has the window.
                QTRY_COMPARE(heard.said, QStringList{task});
            } else {
                QCOMPARE(heard.said, QStringList());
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

    // The drawing board's instructions are told, its drawing is not; the angle verdict too.
    void boardTellsItsInstructions() {
        Program program;
        Heard heard;
        ScriptedRandom script{2, 0, 0}; // a right angle
        withModal("MenuItem11", [&](QWidget*) {
            QTRY_COMPARE(heard.said, QStringList{QStringLiteral("Klicke die richtige Winkelart an")});
            QTest::mouseClick(Form10->RadioButton4, Qt::LeftButton);
            QCOMPARE(heard.said.last(), QStringLiteral("Das Ergebnis ist richtig"));
        });
    }

    void gridCellsAreNamedByRowAndColumn() {
        Program program;
        withModal("Gesamtauswertung", [&](QWidget*) {
            QAccessibleTableInterface* table = accessible(Form4->ausw)->tableInterface();
            QVERIFY(table);
            QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("Geschickt R., Gesamt: 1"));
            QCOMPARE(table->cellAt(7, 3)->text(QAccessible::Name), QStringLiteral("Erweitern, Falsch: 0"));
            QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("Subtrahieren, Zeit"));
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
            QCOMPARE(table->cellAt(0, 5)->text(QAccessible::Name), QStringLiteral("Zeile 1, Spalte 6: 4"));
            QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Zeile 2, Spalte 1: -"));
            QCOMPARE(table->cellAt(4, 5)->text(QAccessible::Name), QStringLiteral("Zeile 5, Spalte 6"));
            // What the pupil types is part of the cell's name.
            grid->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(grid->window()));
            const QModelIndex cell = grid->model()->index(4, 5);
            Heard heard;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            // Typing opens the cell's editor, which says where it is; that is told as it opens.
            QTest::keyClicks(QApplication::focusWidget(), "1");
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Zeile 5, Spalte 6"));
            QTRY_COMPARE(heard.said, QStringList{QStringLiteral("Zeile 5, Spalte 6, leer")});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("1"));
            QCOMPARE(table->cellAt(4, 5)->text(QAccessible::Name), QStringLiteral("Zeile 5, Spalte 6: 1"));
        });
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
