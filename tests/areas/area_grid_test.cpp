// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Area on squared paper through the real window: the menu sets the figure kind, "&Neu"
// draws a scripted figure, "&Prüfen" judges the area in cm².

#include "areas/area_grid.h"
#include "core/area_grid_logic.h"
#include "support/heard.h"
#include "support/program.h"

#include <QLocale>
#include <QSet>
#include <QSignalSpy>

namespace {
const QString Hint = QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");
const QString Right = QStringLiteral("Das Ergebnis ist richtig");
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");

TColor pixel(int x, int y) {
    return Form7->Image1->canvas().Pixel(x, y);
}

// Colour inside the grid square in column u, row v (its top-left corner is at
// (30 u - 10, 30 v + 6) on the grid lines).
TColor squareColour(int u, int v) {
    return pixel(30 * u + 5, 30 * v + 21);
}

void answer(const QString& text) {
    Form7->Edit1->clear();
    QTest::keyClicks(Form7->Edit1, text);
    QTest::mouseClick(Form7->Button2, Qt::LeftButton);
}

QStringList row(int r) {
    return {tableCell(1, r), tableCell(2, r), tableCell(3, r)};
}

struct DefaultLocale {
    explicit DefaultLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~DefaultLocale() { QLocale::setDefault(saved); }
    QLocale saved;
};
} // namespace

class AreaGridTest : public QObject {
    Q_OBJECT
  private slots:
    void firstOpeningOffersOnlyANewFigure() {
        Program program;
        ScriptedRandom none{};
        withModal("Flaechen", [&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("Form7"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Flächenberechnungen"));
            QVERIFY(Form7->Button1->isVisible());
            QVERIFY(!Form7->Button2->isVisible());
            QCOMPARE(Form7->ergebnis->text(), Hint);
            QCOMPARE(Form7->StaticText3->text(), QString());
            // The empty grid: black lines every 30 pixels, axes on the middle lines.
            for (int x = 20; x <= 680; x += 30)
                QCOMPARE(pixel(x, 100), clBlack);
            for (int y = 36; y <= 456; y += 30)
                QCOMPARE(pixel(100, y), clBlack);
            QCOMPARE(pixel(350, 246), clBlack);
            QCOMPARE(pixel(0, 0), clBlack);
            QCOMPARE(pixel(698, 490), clBlack);
            QCOMPARE(pixel(35, 51), clWhite);
            QCOMPARE(pixel(10, 100), clWhite); // between the border and the first line
        });
        QCOMPARE(row(4), (QStringList{"0", "0", "0"}));
    }

    void staircaseSquaresWhereTheRowsPutThem() {
        Program program;
        // s = 4, t = 5, q = 1, w0 = 4, w1 = 8: 1 + 4 + 8 = 13 squares.
        ScriptedRandom script{2, 2, 1, 1, 5};
        withModal("Flaechen", [&](QWidget*) {
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QVERIFY(!Form7->Button1->isVisible());
            QVERIFY(Form7->Button2->isVisible());
            for (int u = 4; u <= 8; ++u)
                QCOMPARE(squareColour(u, 5), clGreen);
            for (int u = 5; u <= 12; ++u)
                QCOMPARE(squareColour(u, 6), clGreen);
            for (auto [u, v] : {std::pair{3, 5}, {9, 5}, {4, 6}, {13, 6}, {6, 4}, {6, 7}})
                QCOMPARE(squareColour(u, v), clWhite);
            // The squares' corners lie on the grid lines, which stay black elsewhere.
            QCOMPARE(pixel(30 * 4 - 10, 30 * 5 + 6), clGreen);
            QCOMPARE(pixel(30 * 9 - 11, 30 * 6 + 5), clGreen);
            QCOMPARE(pixel(30 * 4 - 10, 100), clBlack);
            QCOMPARE(pixel(500, 30 * 8 + 6), clBlack);
            answer(QStringLiteral("3.25"));
            QCOMPARE(Form7->ergebnis->text(), Right);
            QVERIFY(Form7->Button1->isVisible());
            QVERIFY(!Form7->Button2->isVisible());
        });
        QCOMPARE(row(4), (QStringList{"1", "1", "0"}));
        QCOMPARE(row(5), (QStringList{"0", "0", "0"}));
        QCOMPARE(errorLines(), QStringList());
    }

    // The start-up grid waits for the first showing; a figure drawn before that is not
    // painted over by it.
    void figureDrawnBeforeTheFirstShowingStays() {
        Program program;
        ScriptedRandom script{2, 2, 1, 1, 5};
        Form7->SetCaption(QStringLiteral("Flächenberechnungen"));
        Form7->Button1Click();
        QCOMPARE(squareColour(4, 5), clGreen);
        QCOMPARE(pixel(30 * 4 - 10, 100), clBlack);
        withModal("Flaechen", [&](QWidget*) {
            QCOMPARE(squareColour(4, 5), clGreen);
            QCOMPARE(squareColour(12, 6), clGreen);
            QCOMPARE(pixel(30 * 4 - 10, 100), clBlack);
        });
    }

    void answersReadWithAPointOnly_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("right");
        for (const char* a : {"3.25", "3.250", "  3.25", "\t3.25", "+3.25", "325e-2", "3.250009"})
            QTest::newRow(a) << QString::fromLatin1(a) << true;
        for (const char* a : {"3,25", "3.25 ", "", "3.26", "3.25cm", "13"})
            QTest::newRow(*a ? a : "empty") << QString::fromLatin1(a) << false;
    }
    void answersReadWithAPointOnly() {
        QFETCH(QString, given);
        QFETCH(bool, right);
        Program program;
        ScriptedRandom script{2, 2, 1, 1, 5}; // 13 squares
        withModal("Flaechen", [&](QWidget*) {
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            answer(given);
            QCOMPARE(Form7->ergebnis->text(), right ? Right : Wrong);
            QCOMPARE(Form7->StaticText3->text(), right ? QString() : QStringLiteral("Richtig: 3.25 cm²"));
        });
        QCOMPARE(row(4), (right ? QStringList{"1", "1", "0"} : QStringList{"1", "0", "1"}));
        QCOMPARE(errorLines(), QStringList());
    }

    void correctionUsesTheLocalesSeparator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("correction");
        QTest::newRow("German") << QLocale(QLocale::German) << "Richtig: 3,25 cm²";
        QTest::newRow("English") << QLocale(QLocale::English) << "Richtig: 3.25 cm²";
    }
    void correctionUsesTheLocalesSeparator() {
        QFETCH(QLocale, locale);
        QFETCH(QString, correction);
        DefaultLocale inForce(locale);
        Program program;
        ScriptedRandom script{2, 2, 1, 1, 5};
        withModal("Flaechen", [&](QWidget*) {
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            answer(QStringLiteral("3,25")); // the pupil's comma is never accepted
            QCOMPARE(Form7->ergebnis->text(), Wrong);
            QCOMPARE(Form7->StaticText3->text(), correction);
        });
    }

    void figuresAndTheirAreas_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("area");
        QTest::newRow("one row of four") << "Flaechen" << QList<int>{0, 0, 0, 0} << "1";
        QTest::newRow("largest staircase")
            << "Flaechen" << QList<int>{9, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7} << "20.25";
        QTest::newRow("triangle d = 2, b = 3") << "Flaechenberechnungen1" << QList<int>{1, 2, 3, 0} << "0.75";
        QTest::newRow("trapezoid d = 5, b = 3") << "Flaechenberechnungen1" << QList<int>{1, 2, 3, 3} << "3";
        // The lowest draws give the smallest figure: a triangle, never crossing corners.
        QTest::newRow("lowest draws") << "Flaechenberechnungen1" << QList<int>{0, 0, 0, 0} << "0.25";
        QTest::newRow("highest draws") << "Flaechenberechnungen1" << QList<int>{4, 4, 9, 8} << "11.25";
    }
    void figuresAndTheirAreas() {
        QFETCH(QString, menu);
        QFETCH(QList<int>, draws);
        QFETCH(QString, area);
        Program program;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget*) {
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            answer(area);
            QCOMPARE(Form7->ergebnis->text(), Right);
        });
        QCOMPARE(row(4), (QStringList{"1", "1", "0"}));
    }

    void trapezoidIsFilledBetweenItsCorners() {
        Program program;
        // a = 2, b = 3, c = 4, d = 5: top from (110, 66) to (260, 66), bottom from
        // (140, 156) to (230, 156).
        ScriptedRandom script{1, 2, 3, 3, 1, 2, 3, 0};
        withModal("Flaechenberechnungen1", [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Flächenberechnungen1"));
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QCOMPARE(pixel(185, 110), clGreen); // middle
            QCOMPARE(pixel(112, 68), clGreen);  // near the top left corner
            QCOMPARE(pixel(258, 68), clGreen);  // near the top right corner
            QCOMPARE(pixel(142, 154), clGreen); // near the bottom left corner
            QCOMPARE(pixel(112, 150), clWhite); // beside the slanted left side
            QCOMPARE(pixel(258, 150), clWhite); // beside the slanted right side
            QCOMPARE(pixel(185, 60), clWhite);  // above the top side
            QCOMPARE(pixel(185, 162), clWhite); // below the bottom side
            QCOMPARE(pixel(185, 186), clBlack); // a grid line below the figure
            answer(QStringLiteral("3"));
            QCOMPARE(Form7->ergebnis->text(), Right);

            // d = 2: the triangle's apex at (140, 156), the top from (110, 66) to (170, 66).
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QCOMPARE(pixel(140, 80), clGreen);
            QCOMPARE(pixel(140, 150), clGreen);
            QCOMPARE(pixel(215, 80), clWhite); // the last trapezoid is gone
            QCOMPARE(pixel(125, 140), clWhite);
            QCOMPARE(pixel(155, 140), clWhite);
        });
        QCOMPARE(row(4), (QStringList{"2", "1", "0"}));
    }

    void randomTrapezoidsNeverCross() {
        QSet<int> lengths;
        for (int i = 0; i < 2000; ++i) {
            const Trapezoid tz = drawTrapezoid();
            QVERIFY(tz.d >= 2 && tz.d <= 10);
            QVERIFY(tz.area > 0);
            QVERIFY(tz.corners[3].x() <= tz.corners[2].x()); // bottom left not right of bottom right
            QVERIFY(tz.corners[1].x() <= 680 && tz.corners[2].y() <= 456); // inside the grid
            lengths.insert(tz.d);
        }
        QCOMPARE(lengths.size(), 9);
    }

    void reopeningKeepsTheFigureAndTheCaptionChoosesTheNext() {
        Program program;
        ScriptedRandom script{0, 0, 0, 0}; // staircase of 4 at s = 2, t = 3
        withModal("Flaechen", [&](QWidget*) {
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QTest::keyClicks(Form7->Edit1, "7");
        });
        withModal("Flaechenberechnungen1", [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Flächenberechnungen1"));
            QVERIFY(!Form7->Button1->isVisible());
            QVERIFY(Form7->Button2->isVisible());
            QCOMPARE(squareColour(2, 3), clGreen);
            QCOMPARE(Form7->Edit1->text(), QStringLiteral("7"));
            answer(QStringLiteral("1"));
            QCOMPARE(Form7->ergebnis->text(), Right);
            script.add({1, 2, 3, 0}); // now a triangle, as the caption ends in "1"
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QCOMPARE(squareColour(2, 3), clWhite);
            QCOMPARE(Form7->Edit1->text(), QString());
            QCOMPARE(Form7->ergebnis->text(), Hint);
            answer(QStringLiteral("0.7"));
            QCOMPARE(Form7->StaticText3->text(), QStringLiteral("Richtig: 0.75 cm²"));
        });
        withModal("Flaechen", [&](QWidget*) {
            // A judged figure stays on screen with its verdict until the next one.
            QVERIFY(Form7->Button1->isVisible());
            QVERIFY(!Form7->Button2->isVisible());
            QCOMPARE(Form7->ergebnis->text(), Wrong);
            QCOMPARE(Form7->StaticText3->text(), QStringLiteral("Richtig: 0.75 cm²"));
            QCOMPARE(pixel(150, 80), clGreen);
            script.add({0, 0, 0, 0}); // a staircase again
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QCOMPARE(Form7->StaticText3->text(), QString());
            QCOMPARE(pixel(150, 80), clWhite);
            QCOMPARE(squareColour(2, 3), clGreen);
        });
        QCOMPARE(row(4), (QStringList{"3", "1", "1"}));
    }
    // The figure is said after "&Neu", again on the picture's key A (the picture is a Tab
    // stop before the answer) and when the window reopens on it; the correction says its
    // unit in words.
    void figureHeardAgain() {
        Program program;
        Heard heard;
        ScriptedRandom script{1, 2, 2, 3};
        const QString figure =
            QStringLiteral("Ein Trapez mit den parallelen Seiten 2,5 cm und 1,5 cm und der Höhe 1,5 cm.");
        withModal("Flaechenberechnungen1", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::qWait(50);
            QCOMPARE(heard.said, QStringList());
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            QCOMPARE(heard.said, QStringList{figure + " " + Hint});
            QTest::keyClick(Form7->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form7->Image1));
            QCOMPARE(Form7->Image1->accessibleDescription(),
                     figure + " Die Taste A sagt die Figur noch einmal");
            QTest::keyClick(Form7->Image1, Qt::Key_A);
            QCOMPARE(heard.said, (QStringList{figure + " " + Hint, figure + " " + Hint}));
            answer(QStringLiteral("2"));
            QCOMPARE(heard.said.last(),
                     QStringLiteral("Das Ergebnis ist falsch. Richtig: 3 Quadratzentimeter"));
        });
        heard.said.clear();
        withModal("Flaechenberechnungen1", [&](QWidget*) { QTRY_COMPARE(heard.said, QStringList{figure}); });
    }
    // "&Neu" gives the answer field the focus straight from the button, which hides itself.
    void newTaskFocusesTheFieldStraight() {
        Program program;
        ScriptedRandom script{0, 0, 0, 0};
        withModal("Flaechen", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            checkSpaceFocusesStraight(Form7->Button1, Form7->Edit1);
        });
    }
};

QTEST_MAIN(AreaGridTest)
#include "area_grid_test.moc"
