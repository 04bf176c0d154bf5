// What a screen reader gets, read through Qt's accessibility interfaces: every control a
// pupil reads, types into or presses has a name, answer fields say what to type, labels
// say what they show, verdicts are announced when they change, grid cells are named by
// row and column.

#include "arithmetic/add_subtract.h"
#include "arithmetic/worksheet.h"
#include "geometry/board.h"
#include "platform/accessibility.h"
#include "shared/evaluation.h"
#include "support/program.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QPlainTextEdit>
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

// Records what would be announced to a screen reader.
struct Announcements {
    struct Entry {
        QObject* object;
        QAccessible::Event type;
        QString name;
    };
    QList<Entry> entries;
    Announcements() {
        setAnnouncementSink([this](QAccessibleEvent* e) {
            entries.push_back({e->object(), e->type(), nameOf(e->object())});
        });
    }
    ~Announcements() { setAnnouncementSink({}); }
    QStringList alertsFor(QObject* object) const {
        QStringList names;
        for (const Entry& e : entries)
            if (e.object == object && e.type == QAccessible::Alert) names << e.name;
        return names;
    }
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
                QCOMPARE(nameOf(Form3->z1), QStringLiteral("Erste Zahl"));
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
            QCOMPARE(nameOf(control<QLabel>(w, "Label3")), QStringLiteral("Bruchstriche"));
        });
    }

    void verdictsAreAnnouncedWhenTheyChange() {
        Program program;
        ScriptedRandom script{10, 7, 3, 4};
        Announcements heard;
        withModal("addieren1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            QVERIFY(heard.alertsFor(Form3->ergebnis).isEmpty()); // a new task clears, says nothing
            QTest::keyClicks(Form3->Edit1, "17");
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(heard.alertsFor(Form3->ergebnis),
                     QStringList{QStringLiteral("Ergebnis: Das Ergebnis ist richtig")});
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            QTest::keyClicks(Form3->Edit1, "8");
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(heard.alertsFor(Form3->ergebnis).size(), 2);
            QCOMPARE(heard.alertsFor(Form3->ergebnis).last(),
                     QStringLiteral("Ergebnis: Das Ergebnis ist falsch"));
        });
        // The drawing board's angle verdict too: a right angle (first draw 2) answered right.
        script.add({2, 0, 0});
        withModal("MenuItem11", [&](QWidget*) {
            heard.entries.clear();
            QTest::mouseClick(Form10->RadioButton4, Qt::LeftButton);
            QCOMPARE(heard.alertsFor(Form10->Label2),
                     QStringList{QStringLiteral("Hinweis und Ergebnis: Das Ergebnis ist richtig")});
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
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            QTest::keyClicks(QApplication::focusWidget(), "1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("1"));
            QCOMPARE(table->cellAt(4, 5)->text(QAccessible::Name), QStringLiteral("Zeile 5, Spalte 6: 1"));
        });
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
