// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The area figure in words: what a pupil who cannot see it hears must give the same
// area as counting its squares.

#include "core/area_grid_logic.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// Builds a figure from given row lengths, with no random draw. The start square comes on top of
// rowLengths[0], so the first row is one square longer than its number: start 4 with {4, 8} gives
// 1 + 4 + 8 = 13 squares.
Staircase staircase(int start, const QList<int>& rowLengths) {
    // Row 0 holds the start square and its length more; each further row starts one
    // column right of the start, as the window draws them.
    Staircase st;
    st.squares.push_back({start, 3});
    for (qsizetype j = 0; j < rowLengths.size(); ++j)
        for (int i = 1; i <= rowLengths[j]; ++i)
            st.squares.push_back({start + i, 3 + int(j)});
    // The area is a count of squares. Each is half a centimetre wide and high, so four of them
    // make 1 cm².
    st.area = int(st.squares.size());
    return st;
}

// The area in cm² that the sentence's lengths give, read back from the words alone.
double areaFromWords(const QString& said) {
    auto number = [](const QString& t) {
        return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const QRegularExpression rect(QStringLiteral("([0-9,]+) cm breit und ([0-9,]+) cm hoch"));
    double area = 0;
    for (auto it = rect.globalMatch(said); it.hasNext();) {
        const auto m = it.next();
        area += number(m.captured(1)) * number(m.captured(2));
    }
    // Each pattern rests on words the other two figures lack, so a sentence about one kind of
    // figure is counted through one pattern only.
    const auto tz =
        QRegularExpression(QStringLiteral("parallelen Seiten ([0-9,]+) cm und ([0-9,]+) cm und der "
                                          "Höhe ([0-9,]+) cm"))
            .match(said);
    if (tz.hasMatch()) area += (number(tz.captured(1)) + number(tz.captured(2))) / 2 * number(tz.captured(3));
    const auto tri =
        QRegularExpression(QStringLiteral("Grundseite ([0-9,]+) cm und der Höhe ([0-9,]+) cm")).match(said);
    if (tri.hasMatch()) area += number(tri.captured(1)) * number(tri.captured(2)) / 2;
    return area;
}
} // namespace

class AreaGridLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void staircaseIsToldAsItsRectangles_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("said");
        QTest::newRow("one row of 4: one rectangle")
            << 4 << QList<int>{3} << QStringLiteral("Ein Rechteck, 2 cm breit und 0,5 cm hoch.");
        QTest::newRow("two rows")
            << 4 << QList<int>{4, 8}
            << QStringLiteral(
                   "Eine Figur aus 2 Rechtecken übereinander, von oben nach unten: 2,5 cm breit und "
                   "0,5 cm hoch, 4 cm breit und 0,5 cm hoch.");
        // The first row is 3 + 1 squares, 2 cm wide. The next two rows of 3 merge into 1,5 cm by 1
        // cm, the row of 10 stands alone, and the last two rows of 5 merge again.
        QTest::newRow("equal rows below the first make one rectangle")
            << 2 << QList<int>{3, 3, 3, 10, 5, 5}
            << QStringLiteral("Eine Figur aus 4 Rechtecken übereinander, von oben nach unten: 2 cm breit und "
                              "0,5 cm hoch, 1,5 cm breit und 1 cm hoch, 5 cm breit und 0,5 cm hoch, 2,5 cm "
                              "breit und 1 cm hoch.");
        // Both rows are 5 squares wide, 4 + 1 and 5, but they begin at columns 11 and 12, so
        // joining them by width alone would describe a different figure.
        QTest::newRow("the first row is never joined: it starts a column further left")
            << 11 << QList<int>{4, 5}
            << QStringLiteral(
                   "Eine Figur aus 2 Rechtecken übereinander, von oben nach unten: 2,5 cm breit und "
                   "0,5 cm hoch, 2,5 cm breit und 0,5 cm hoch.");
        QTest::newRow("eight rows, the largest figure")
            << 2 << QList<int>{10, 10, 10, 10, 10, 10, 10, 10}
            << QStringLiteral(
                   "Eine Figur aus 2 Rechtecken übereinander, von oben nach unten: 5,5 cm breit und "
                   "0,5 cm hoch, 5 cm breit und 3,5 cm hoch.");
    }
    void staircaseIsToldAsItsRectangles() {
        QFETCH(int, start);
        QFETCH(QList<int>, rows);
        QFETCH(QString, said);
        const Staircase st = staircase(start, rows);
        QCOMPARE(spokenFigure(st), said);
        // Lengths are multiples of 0.5 cm and areas of 0.25 cm², which a double holds exactly, so
        // no rounding blurs the comparison.
        QCOMPARE(areaFromWords(said), st.area / 4.0);
    }

    // In half centimetres, b is the height and d the longer side; the shorter side is d - 2. With
    // d 5 that gives 2,5 cm and 1,5 cm, and with d 2 it shrinks to nothing, which leaves a
    // triangle.
    void trapezoidIsToldByItsSides_data() {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("said");
        QTest::newRow("d 5, b 3")
            << 3 << 5
            << QStringLiteral("Ein Trapez mit den parallelen Seiten 2,5 cm und 1,5 cm und der Höhe 1,5 cm.");
        QTest::newRow("d 10, b 4")
            << 4 << 10
            << QStringLiteral("Ein Trapez mit den parallelen Seiten 5 cm und 4 cm und der Höhe 2 cm.");
        QTest::newRow("d 3: the short side is half a centimetre")
            << 1 << 3
            << QStringLiteral("Ein Trapez mit den parallelen Seiten 1,5 cm und 0,5 cm und der Höhe 0,5 cm.");
        QTest::newRow("d 2 is a triangle")
            << 3 << 2 << QStringLiteral("Ein Dreieck mit der Grundseite 1 cm und der Höhe 1,5 cm.");
    }
    void trapezoidIsToldByItsSides() {
        QFETCH(int, b);
        QFETCH(int, d);
        QFETCH(QString, said);
        // The first and third arguments stay fixed because the expected sentences tell lengths,
        // not places.
        const Trapezoid tz = trapezoid(2, b, 3, d);
        QCOMPARE(spokenFigure(tz), said);
        QCOMPARE(areaFromWords(said), tz.area / 4.0);
    }
};

// No application object is created; these tests open no window.
QTEST_APPLESS_MAIN(AreaGridLogicTest)
#include "area_grid_logic_test.moc"
