// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and the menu: the windows exist in their order, the records start empty,
// the menu tree is the one the pupil sees, and the do-nothing items open nothing.

#include "app/main_window.h"
#include "arithmetic/add_subtract.h"
#include "core/fonts.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "support/program.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

// Drives the assembled program through Qt Test: every slot that touches the windows creates a
// local Program first, because Form1 to Form5 and the record table are reached through global
// names and count as ready only after that. Slots ending in _data run before the slot of the same
// name and feed it rows, one run per row. Where a menu item opens a dialog, the check runs from a
// callback while the dialog is up, since the opening call returns only once it closes. Expected
// texts are the German ones on screen and are compared letter for letter.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindow() {
        Program program;
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Mein Zahlwirbel"));
        QCOMPARE(Form1->size(), QSize(839, 506));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of slack covers whole-number rounding. A window 839 wide cannot sit exactly in
        // the middle of a screen 1920 wide: its left edge is 540 or 541, its centre 959 or 960,
        // and the screen's centre is 959. Only the horizontal position is checked.
        QVERIFY(qAbs(Form1->geometry().center().x() - screen.center().x()) <= 1);
        // The icon comes from the resources at every size the desktop asks for.
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().pixelColor(24, 4), QColor(0x1e, 0x6f, 0xd9));
        // Each size is its own drawing; a size in between is the next larger one, scaled down.
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QImage file(QStringLiteral(":/assets/icons/zahlwirbel-%1.png").arg(size));
            const QImage shown = icon.pixmap(QSize(size, size)).toImage();
            // QImage's == also compares the pixel format, and a pixmap may hold its pixels in
            // another format than the loaded PNG, so the file is converted first; otherwise equal
            // pictures could differ.
            QCOMPARE(shown, file.convertToFormat(shown.format()));
        }
        QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
        QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
        // QIcon scales down but not up, so a request above the largest drawing yields that drawing
        // at its own 256 pixels.
        QCOMPARE(icon.pixmap(QSize(512, 512)).size(), QSize(256, 256));
        // The position in this list gives the expected name: index 0 must be "Form2", index 3
        // "Form5".
        const QList<QWidget*> forms = {Form2, Form3, Form4, Form5};
        for (int i = 0; i < forms.size(); ++i)
            QCOMPARE(forms[i]->objectName(), QStringLiteral("Form%1").arg(i + 2));
    }

    // The windows are laid out for these fonts. A system that lacks them (Windows) gets the
    // ones the program brings; where it has Arial and Times New Roman, those have the
    // Liberation fonts' metrics and stay.
    void layoutFontsAreTheOnesTheyWereMadeFor_data() {
        QTest::addColumn<int>("font");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("Sans") << int(Fonts::Sans12) << QStringList{"DejaVu Sans"};
        QTest::newRow("Arial") << int(Fonts::Arial17) << QStringList{"Liberation Sans", "Arial"};
        QTest::newRow("Times New Roman")
            << int(Fonts::Times22) << QStringList{"Liberation Serif", "Times New Roman"};
    }
    void layoutFontsAreTheOnesTheyWereMadeFor() {
        QFETCH(int, font);
        QFETCH(QStringList, families);
        Program program;
        // QFontInfo tells which font the system really picked, while the QFont itself only repeats
        // what was asked for; a missing family shows up here as its substitute.
        const QFontInfo info(designFont(Fonts(font)));
        QVERIFY2(families.contains(info.family()), qPrintable(info.family()));
        // QFont::pixelSize() is -1 for a font set in points, so this holds only if the design font
        // is given in pixels and is matched at just that size.
        QCOMPARE(info.pixelSize(), designFont(Fonts(font)).pixelSize());
    }

    void recordsAfterStart() {
        Program program;
        // The number and the checked radio button are stored separately, so both are checked for
        // the same starting level.
        QCOMPARE(Form2->Schw, 50);
        QVERIFY(Form2->RadioButton2->isChecked());
        QVERIFY(errorLines().isEmpty());
        // The index is the table row. Entry 0 is a placeholder for the heading row, whose cells
        // are compared with heads instead, so the loop over the rows starts at 1.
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
            // The two time columns start as empty text, not "0". Row 3 therefore reads 1, 0, 0 and
            // then two blanks, the other rows 0, 0, 0 and two blanks.
            QCOMPARE(tableCell(4, r), QString());
            QCOMPARE(tableCell(5, r), QString());
        }
        // The pupil can look at the table but not change it.
        QVERIFY(!(Form4->ausw->item(1, 1)->flags() & Qt::ItemIsEditable));
    }

    // The menu as the pupil reads it, caption by caption without the "&" marks, and the
    // window each item opens.
    void everyMenuItemOpensItsWindow_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        const struct {
            const char *path, *window, *title;
        } rows[] = {
            {"Voreinstellungen/Schwierigkeitsgrad", "Form2", "Schwierigkeitsgrad"},
            {"Klasse 5/Grundrechenarten/Addieren", "Form3", "Addieren"},
            {"Klasse 5/Grundrechenarten/Subtrahieren", "Form3", "Subtrahieren"},
            {"Klasse 5/Grundrechenarten/Gemischt", "Form3", "Addieren und Subtrahieren"},
            {"Klasse 5/Schriftliches Rechnen/Mehrfaches Subtrahieren", "Form13",
             "Schriftliches Rechnen - Geschicktes Subtrahieren"},
            {"Klasse 5/Geschickes Rechnen", "Form6", "Geschicktes Rechnen"},
            {"Klasse 5/Negative Zahlen/Addieren", "Form3", "Addieren mit negativen Zahlen"},
            {"Klasse 5/Negative Zahlen/Subtrahieren", "Form3", "Subtrahieren mit negativen Zahlen"},
            {"Klasse 5/Negative Zahlen/Gemischt", "Form3", "Addieren und Subtrahieren mit negativen Zahlen"},
            {"Klasse 5/Negative Zahlen/Mit Klammern rechnen", "Form9", "Mit Klammern rechnen"},
            {"Klasse 5/Geometrie/Umrechnungen", "Form8", "Umrechnungen"},
            {"Klasse 5/Geometrie/Flächenberechungen", "Form7", "Flächenberechnungen"},
            {"Klasse 5/Geometrie/Flaechenberechnungen1", "Form7", "Flächenberechnungen1"},
            {"Klasse 5/Geometrie/Räumliches Zeichnen", "Form10", "Räumliches Zeichnen"},
            {"Klasse 5/Geometrie/Geraden zeichnen", "Form10", "Geraden zeichnen"},
            {"Klasse 5/Geometrie/Abstand Punkt-Geraden", "Form10", "Abstand-Punkt Gerade"},
            {"Klasse 5/Bruchrechnung/Flächenanteile", "", ""},
            {"Klasse 5/Bruchrechnung/Kürzen", "Form11", "Kürzen"},
            {"Klasse 5/Bruchrechnung/Erweitern", "Form11", "Erweitern"},
            {"Klasse 5/Bruchrechnung/Vergleichen", "Form12", "Vergleichen"},
            {"Klasse 6/Dezimalzahlen/Dividieren", "Form13", "Division mit Dezimalzahlen"},
            {"Klasse 6/Geometrie/Achsenspiegelung", "Form10", "Achsenspiegelung"},
            {"Klasse 6/Geometrie/Punktspiegelung", "Form10", "Punktspiegelung"},
            {"Klasse 6/Geometrie/Spiegelgerade suchen", "Form10", "Spiegelgerade suchen"},
            {"Klasse 6/Geometrie/Suche den Spiegelpunkt", "Form10", "Suche den Spiegelpunkt"},
            {"Klasse 6/Geometrie/Winkelarten", "Form10", "Winkelarten"},
            {"Auswertungen/Gesamtauswertung", "Form4", "Gesamtauswertung"},
            {"Auswertungen/Fehlerliste", "Form5", "Fehlerliste"},
        };
        // Paths and titles contain umlauts and need the UTF-8 conversion; window names are plain
        // ASCII. The whole path names the row, because a caption such as "Addieren" occurs in more
        // than one menu.
        for (const auto& r : rows)
            QTest::newRow(r.path) << QString::fromUtf8(r.path).split(QLatin1Char('/'))
                                  << QString::fromLatin1(r.window) << QString::fromUtf8(r.title);
    }
    void everyMenuItemOpensItsWindow() {
        QFETCH(QStringList, path);
        QFETCH(QString, window);
        QFETCH(QString, title);
        Program program;
        QList<QAction*> items = Form1->menuBar()->actions();
        QAction* item = nullptr;
        // Goes down one menu level per caption, looking only among the actions of the menu just
        // found; "Geometrie" under "Klasse 5" and under "Klasse 6" stay apart that way. Clearing
        // item first keeps the match of the level above from passing for a caption that is not
        // there.
        for (const QString& caption : path) {
            item = nullptr;
            for (QAction* a : items)
                if (a->isVisible() && a->text().remove(QLatin1Char('&')) == caption) item = a;
            // A failed QVERIFY2 leaves the test function, so item is not null from here on.
            QVERIFY2(item, qPrintable(caption));
            if (item->menu()) items = item->menu()->actions();
        }
        QVERIFY(!item->menu());
        // An item that does nothing opens no window.
        QString opened = QStringLiteral(" ");
        // Must be queued before trigger(): a modal dialog holds that call until it closes, and the
        // timer fires inside the dialog's own event loop, reads name and title, then rejects it.
        // With no dialog, opened keeps its single space, which equals the expected text of a row
        // with empty window and title.
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = d->objectName() + QLatin1Char(' ') + d->windowTitle();
                d->reject();
            }
        });
        item->trigger();
        // It also uses up the timer while opened, which the lambda holds by reference, still
        // exists.
        QCoreApplication::processEvents(); // the check runs also where nothing opened
        QCOMPARE(opened, window + QLatin1Char(' ') + title);
    }

    void menuHasFortyItems() {
        Program program;
        QSet<QString> names;
        // Distinct names are counted, not actions, and hidden items count too; separators and
        // unnamed actions do not.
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
        // Repeated so that a window which was closed is opened again; the pointer comparison
        // demands the same Form4 and Form5 in each round.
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
        // The typed note has no line break at its end, yet the new entry must start a line of its
        // own, with its leading spaces kept.
        Form5->AddLine(QStringLiteral("  12-  37  Falsch: 25   Richtig: -25"));
        QCOMPARE(errorLines(), QStringList({"meine Notiz", "  12-  37  Falsch: 25   Richtig: -25"}));
    }
};

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
