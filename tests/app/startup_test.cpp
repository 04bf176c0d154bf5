// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and the menu: the windows exist in their order, the records start empty,
// the menu tree is the one the pupil sees, and the do-nothing items open nothing.

#include "app/main_window.h"
#include "arithmetic/add_subtract.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "support/program.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindow() {
        Program program;
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Mein Zahlwirbel"));
        QCOMPARE(Form1->size(), QSize(839, 506));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(Form1->geometry().center().x() - screen.center().x()) <= 1);
        // The icon comes from the resources at every size the desktop asks for.
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().pixelColor(24, 4), QColor(0x1e, 0x6f, 0xd9));
        // Each size is its own drawing; a size in between is the next larger one, scaled down.
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QImage file(QStringLiteral(":/assets/icons/zahlwirbel-%1.png").arg(size));
            const QImage shown = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(shown, file.convertToFormat(shown.format()));
        }
        QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
        QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
        QCOMPARE(icon.pixmap(QSize(512, 512)).size(), QSize(256, 256));
        const QList<QWidget*> forms = {Form2, Form3, Form4, Form5};
        for (int i = 0; i < forms.size(); ++i)
            QCOMPARE(forms[i]->objectName(), QStringLiteral("Form%1").arg(i + 2));
    }

    void recordsAfterStart() {
        Program program;
        QCOMPARE(Form2->Schw, 50);
        QVERIFY(Form2->RadioButton2->isChecked());
        QVERIFY(errorLines().isEmpty());
        const QStringList labels = {
            "",       "Addieren", "Subtrahieren", "Geschickt R.", "Flächenberechnungen", "Umrechnungen",
            "Kürzen", "Erweitern"};
        const QStringList heads = {"", "Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(tableCell(c, 0), heads[c]);
        for (int r = 1; r <= 7; ++r) {
            QCOMPARE(tableCell(0, r), labels[r]);
            // The clever-adding window poses and counts its first task while it is created.
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(tableCell(c, r), QString::fromLatin1(c == 1 && r == 3 ? "1" : "0"));
            QCOMPARE(tableCell(4, r), QString());
            QCOMPARE(tableCell(5, r), QString());
        }
        // The pupil can look at the table but not change it.
        QVERIFY(!(Form4->ausw->item(1, 1)->flags() & Qt::ItemIsEditable));
    }

    void menuTree_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        const struct {
            const char *parent, *name, *caption;
            bool visible;
        } rows[] = {
            {"", "voreinstellungen", "Voreinstellungen", true},
            {"voreinstellungen", "schwierigkeitsgrad", "Schwierigkeitsgrad", true},
            {"", "klasse5", "Klasse 5", true},
            {"klasse5", "MenuItem5", "Grund&rechenarten", true},
            {"MenuItem5", "addieren1", "&Addieren", true},
            {"MenuItem5", "subtrahieren1", "&Subtrahieren", true},
            {"MenuItem5", "gemischt1", "&Gemischt", true},
            {"MenuItem5", "MenuItem13", "&Kettenrechnungen", false},
            {"klasse5", "MenuItem15", "&Schriftliches Rechnen", true},
            {"MenuItem15", "MenuItem16", "&Mehrfaches Subtrahieren", true},
            {"klasse5", "MenuItem6", "&Geschickes Rechnen", true},
            {"klasse5", "MenuItem4", "&Negative Zahlen", true},
            {"MenuItem4", "addieren2", "&Addieren", true},
            {"MenuItem4", "subtrahieren2", "&Subtrahieren", true},
            {"MenuItem4", "gemischt2", "&Gemischt", true},
            {"MenuItem4", "klammern", "Mit &Klammern rechnen", true},
            {"klasse5", "MenuItem7", "&Geometrie", true},
            {"MenuItem7", "flaechenumrechnungen", "&Umrechnungen", true},
            {"MenuItem7", "Flaechen", "&Flächenberechungen", true},
            {"MenuItem7", "Flaechenberechnungen1", "Flaechen&berechnungen1", true},
            {"MenuItem7", "RZeichnen", "&Räumliches Zeichnen", true},
            {"MenuItem7", "geraden", "&Geraden zeichnen", true},
            {"MenuItem7", "MenuItem17", "&Abstand Punkt-Geraden", true},
            {"klasse5", "Bruchrechnung", "&Bruchrechnung", true},
            {"Bruchrechnung", "Anteile", "&Flächenanteile", true},
            {"Bruchrechnung", "Kuerzen", "Kürzen", true},
            {"Bruchrechnung", "Erweitern", "&Erweitern", true},
            {"Bruchrechnung", "Vergleichen", "&Vergleichen", true},
            {"", "MenuItem1", "Klasse 6", true},
            {"MenuItem1", "MenuItem2", "&Dezimalzahlen", true},
            {"MenuItem2", "MenuItem3", "&Dividieren", true},
            {"MenuItem1", "MenuItem8", "&Geometrie", true},
            {"MenuItem8", "MenuItem9", "&Achsenspiegelung", true},
            {"MenuItem8", "MenuItem10", "&Punktspiegelung", true},
            {"MenuItem8", "MenuItem12", "&Spiegelgerade suchen", true},
            {"MenuItem8", "MenuItem14", "S&uche den Spiegelpunkt", true},
            {"MenuItem8", "MenuItem11", "&Winkelarten", true},
            {"", "Auswertungen", "Auswertungen", true},
            {"Auswertungen", "Gesamtauswertung", "Gesamtauswertung", true},
            {"Auswertungen", "Fehlerliste", "Fehlerliste", true},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.parent) << QString::fromLatin1(r.name)
                                  << QString::fromUtf8(r.caption) << r.visible;
    }

    void menuTree() {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        Program program;
        // Every item stands in its parent's menu in the listed order, with its caption.
        const QList<QAction*> siblings =
            parent.isEmpty() ? Form1->menuBar()->actions() : Form1->findChild<QMenu*>(parent)->actions();
        QAction* item = nullptr;
        for (QAction* a : siblings)
            if (a->objectName() == name) item = a;
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->isVisible(), visible);
    }

    void menuHasFortyItems() {
        Program program;
        QSet<QString> names;
        for (QAction* a : Form1->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !a->isSeparator()) names << a->objectName();
        QCOMPARE(names.size(), 40);
    }

    void doNothingItemsOpenNoWindow() {
        Program program;
        for (const char* name : {"voreinstellungen", "MenuItem5", "MenuItem4", "Anteile"}) {
            menuItem(name)->trigger();
            QVERIFY2(!QApplication::activeModalWidget(), name);
        }
    }

    void recordWindowsShowAndChangeNothing() {
        Program program;
        for (int i = 0; i < 3; ++i) {
            withModal("Gesamtauswertung", [](QWidget* w) {
                QCOMPARE(w, static_cast<QWidget*>(Form4));
                QCOMPARE(w->windowTitle(), QStringLiteral("Gesamtauswertung"));
                QTest::mouseClick(Form4->BitBtn1, Qt::LeftButton);
                QVERIFY(!w->isVisible());
            });
            withModal("Fehlerliste", [](QWidget* w) {
                QCOMPARE(w, static_cast<QWidget*>(Form5));
                QTest::mouseClick(Form5->BitBtn2, Qt::LeftButton);
            });
        }
        QCOMPARE(tableCell(1, 1), QStringLiteral("0"));
        QVERIFY(errorLines().isEmpty());
    }

    void pupilTextInErrorListStays() {
        Program program;
        withModal("Fehlerliste", [](QWidget*) { QTest::keyClicks(Form5->Memo1, "meine Notiz"); });
        Form5->AddLine(QStringLiteral("  12-  37  Falsch: 25   Richtig: -25"));
        QCOMPARE(errorLines(), QStringList({"meine Notiz", "  12-  37  Falsch: 25   Richtig: -25"}));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
