// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's rules without a window: the draws, the layout of a division task, the
// digit check and the number read from the result row, and the reading of the shifted row;
// and the squares, the rule and the solution as a screen reader says them.

#include "core/rtl.h"
#include "core/worksheet_logic.h"
#include "core/worksheet_spoken.h"
#include "support/comma_locale.h"

#include <QTest>
#include <vector>

namespace {
// A row of cells; "" leaves a cell empty.
QStringList cells(std::initializer_list<const char*> texts, int size = 16) {
    // Column 0 is the first text given, so a literal row in a test lines up with the sheet's
    // columns from the left.
    QStringList row;
    for (const char* t : texts)
        row << QString::fromUtf8(t);
    // Rows are 16 cells wide for a subtraction, and the division tests pass 20. A list longer than
    // size is not cut.
    while (row.size() < size)
        row << QString();
    return row;
}

// Answers Random(n) from a list and notes every n asked for.
struct RecordedDraws {
    // The source set here captures this, so the object has to stay where it was made while draws
    // are taken; a copy would leave the source pointing at the first object.
    explicit RecordedDraws(std::vector<int> draws) : values(std::move(draws)) {
        setRandomSource([this](int n) {
            asked.push_back(n);
            // Once the list is used up, further draws give 0 but are still noted in asked, so a
            // draw too many shows up when asked is compared.
            return next < values.size() ? values[next++] : 0;
        });
    }
    // The source refers to this object's members. Setting an empty one here keeps later tests from
    // calling into a destroyed object.
    ~RecordedDraws() { setRandomSource({}); }
    std::vector<int> values;
    size_t next = 0;
    // The n of each call in order. Comparing it pins down the ranges and the sequence of the
    // draws, which the resulting numbers alone would not show.
    std::vector<int> asked;
};
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name without that ending, which then runs once for each row.
class WorksheetLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void subtractionDrawRepeatsUntilTheSubtrahendsFit() {
        // 9999 - 6331 - 6331 is negative: drawn again, all three numbers anew.
        RecordedDraws r({0, 3332, 3332, 5235, 457, 1568});
        const SubtractionTask t = drawSubtraction();
        // The range of both subtrahends is a third of the minuend: 9999 / 3 = 3333 in the first
        // round, 15234 / 3 = 5078 in the second. The second 9999 shows that the minuend is drawn
        // again too.
        QCOMPARE(r.asked, (std::vector<int>{9999, 3333, 3333, 9999, 5078, 5078}));
        // The draws are added to fixed lowest values: 9999 + 5235 = 15234, 2999 + 457 = 3456 and
        // 2999 + 1568 = 4567, which leaves 7211.
        QCOMPARE(t.A, 15234);
        QCOMPARE(t.B, 3456);
        QCOMPARE(t.C, 4567);
        QCOMPARE(t.result(), 7211);
    }

    void subtractionCheck_data() {
        // Qt Test wants each value to have exactly its column's type, hence the LL on the numbers
        // below: a plain int would not match qint64.
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<QStringList>("row4");
        QTest::addColumn<QString>("message");
        QTest::newRow("right") << 7211LL << cells({"", "", "7", "2", "1", "1"}) << "Das Ergebnis ist richtig";
        // Digits are counted from the back, with the ones in column 5. Against 7211, the 2 in
        // column 5 and the 3 in column 3 are wrong, so places 1 and 3 are named.
        QTest::newRow("first and third wrong") << 7211LL << cells({"", "", "7", "3", "1", "2"})
                                               << "Fehler 1. Ziffer Fehler 3. Ziffer von hinten.";
        // Empty cells count as wrong for as many places as the expected result has digits, here
        // four.
        QTest::newRow("all missing")
            << 7211LL << cells({})
            << "Fehler 1. Ziffer Fehler 2. Ziffer Fehler 3. Ziffer Fehler 4. Ziffer von hinten.";
        QTest::newRow("one digit") << 7LL << cells({"", "", "", "", "", "7"}) << "Das Ergebnis ist richtig";
        // Zeros and blanks left of the result add nothing to the row's value, so it still reads 7.
        QTest::newRow("leading zeros read as zero")
            << 7LL << cells({"", "0", "0", "", "0", "7"}) << "Das Ergebnis ist richtig";
        // Only the ones place is compared for a one-digit result, and it is right. The row's
        // value, 10 + 7 = 17, is what gives the error away, so the message names no digit.
        QTest::newRow("digit left of the result")
            << 7LL << cells({"", "", "", "", "1", "7"}) << "Das Ergebnis ist falsch";
        // Digits are compared as text: "07" is not "7", although the row's value is 7.
        QTest::newRow("leading zero in the cell")
            << 7LL << cells({"", "", "", "", "", "07"}) << "Fehler 1. Ziffer von hinten.";
        // Only columns 1 to 5 count. The letters in column 0 and from column 6 on would otherwise
        // raise a conversion error.
        QTest::newRow("column 0 and the words are not read")
            << 7211LL << cells({"x", "", "7", "2", "1", "1", "y", "E", "r"}) << "Das Ergebnis ist richtig";
        // 10000 - 3000 + 200 + 10 + 1 is 7211, so the value alone would pass. The digit comparison
        // catches "-3" where "7" belongs, and its finding goes before the value.
        QTest::newRow("signed cell weighted by its column")
            << 7211LL << cells({"", "1", "-3", "2", "1", "1"}) << "Fehler 4. Ziffer von hinten.";
        // 268435456 * 10000 is a multiple of 2^32: in 32 bits the row would read 7211.
        QTest::newRow("large cell does not wrap")
            << 7211LL << cells({"", "268435456", "7", "2", "1", "1"}) << "Das Ergebnis ist falsch";
        // 2147483647 is the largest 32-bit integer; times 10000 it still fits in 64 bits.
        QTest::newRow("largest cells")
            << 7211LL << cells({"", "2147483647", "7", "2", "1", "1"}) << "Das Ergebnis ist falsch";
        // An expected result of 0 has one digit to compare, the 0 itself, not none.
        QTest::newRow("before any task")
            << 0LL << cells({"", "", "", "", "", "0"}) << "Das Ergebnis ist richtig";
    }

    void subtractionCheck() {
        QFETCH(qint64, expected);
        QFETCH(QStringList, row4);
        QFETCH(QString, message);
        // Both checks are needed: the pieces name wrong digits within the result's length, and the
        // row's value finds what stands to the left of it.
        const QString pieces = wrongDigitPieces(expected, row4);
        QCOMPARE(subtractionMessage(pieces, resultRowValue(row4), expected), message);
    }

    void resultRowValueIn64Bits() {
        // The smallest 32-bit integer in the ten thousands column, where the product needs more
        // than 32 bits and the sign must be kept.
        QCOMPARE(resultRowValue(cells({"", "-2147483648", "", "", "", "5"})), -21474836480000LL + 5);
        QCOMPARE(resultRowValue(cells({"", "1", "2", "3", "4", "5"})), 12345LL);
    }

    void cellThatIsNoWholeNumber_data() {
        QTest::addColumn<QStringList>("row4");
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("error");
        // The piece ends in a blank because subtractionMessage appends further text to it. The
        // blank in "7 " makes the cell both a wrong digit and an unreadable number.
        QTest::newRow("trailing blank") << cells({"", "", "", "", "", "7 "}) << "Fehler 1. Ziffer "
                                        << "\"7 \" is an invalid integer";
        // With an expected 7 only column 5 is compared, so the letter in column 2 yields no piece.
        // Reading the value covers columns 1 to 5 and fails on it.
        QTest::newRow("letter") << cells({"", "", "a", "", "", "7"}) << ""
                                << "\"a\" is an invalid integer";
        QTest::newRow("comma") << cells({"", "", "", "", "1,", "7"}) << ""
                               << "\"1,\" is an invalid integer";
    }

    void cellThatIsNoWholeNumber() {
        QFETCH(QStringList, row4);
        QFETCH(QString, pieces);
        QFETCH(QString, error);
        QCOMPARE(wrongDigitPieces(7, row4), pieces);
        try {
            resultRowValue(row4);
            // Reached only if no ConvertError was thrown; without it, a row that was read without
            // complaint would pass the test.
            QFAIL("no conversion error");
        } catch (const ConvertError& e) {
            QCOMPARE(e.message(), error);
        }
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.625") << 2.5 * 0.25 << "0.625";
        QTest::newRow("62.5") << 2.5 * 0.25 * 100 << "62.5";
        QTest::newRow("120") << 120.0 << "120";
        QTest::newRow("0.05") << 0.5 * 0.1 << "0.05";
        QTest::newRow("0.0001") << 0.01 * 0.01 << "0.0001";
        // Dividing 17 by ten twice and multiplying by 100 leaves a tiny binary remainder, which
        // must not reach the text: the checks compare such texts.
        QTest::newRow("17, not 17.000000000000004") << 17 / 10.0 / 10 * 100 << "17";
        QTest::newRow("389.61") << 99.9 * 3.9 << "389.61";
    }

    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The leading :: is needed because the test slot has the same name and would hide the
        // function. The same goes for divisionTaskCells and shiftCount below.
        QCOMPARE(::numberText(value), text);
    }

    void numberTextIgnoresACommaLocale() {
        // Qt takes the C library's locale from the environment, and a German one has a
        // decimal comma.
        QString text;
        {
            CommaLocale comma;
            if (!comma.active()) QSKIP("no locale with a decimal comma could be had");
            // The text is made while the comma locale is in force and compared only after the
            // block has ended it.
            text = ::numberText(2.5 * 0.25);
        }
        QCOMPARE(text, QStringLiteral("0.625"));
    }

    void KDividesOnceOrTwice() {
        // Each call of K takes one draw from Random(2): 0 divides by ten once, giving 2.5, and 1
        // divides twice, giving 0.25. The order of the two calls therefore matters.
        RecordedDraws r({0, 1});
        QCOMPARE(K(25), 2.5);
        QCOMPARE(::numberText(K(25)), QStringLiteral("0.25"));
        QCOMPARE(r.asked, (std::vector<int>{2, 2}));
    }

    void divisionDrawSkipsAZeroDivisor() {
        // The first round draws 0 of 40 for the divisor and is dropped. In the second, 24 + 1 = 25
        // becomes 2.5 for the quotient, and 25 divided twice becomes 0.25. The quotient is drawn
        // again as well, as the second 999 in asked shows.
        RecordedDraws r({24, 0, 0, 1, 24, 0, 25, 1});
        const DivisionTask t = drawDivision();
        QCOMPARE(r.asked, (std::vector<int>{999, 2, 40, 2, 999, 2, 40, 2}));
        QCOMPARE(::numberText(t.ER), QStringLiteral("2.5"));
        QCOMPARE(::numberText(t.DR), QStringLiteral("0.25"));
        QCOMPARE(::numberText(t.Z1), QStringLiteral("0.625"));
    }

    void divisionTaskCells_data() {
        QTest::addColumn<double>("ER");
        QTest::addColumn<double>("DR");
        QTest::addColumn<QStringList>("row0");
        // A cell holds one digit, and the comma shares the cell of the digit before it. The colon
        // and the equals sign each take a cell of their own.
        QTest::newRow("0,625 : 0,25")
            << 2.5 << 0.25 << QStringList{"0,", "6", "2", "5", ":", "0,", "2", "5", "="};
        QTest::newRow("0,0001 : 0,01")
            << 0.01 << 0.01 << QStringList{"0,", "0", "0", "0", "1", ":", "0,", "0", "1", "="};
        QTest::newRow("389,61 : 3,9")
            << 99.9 << 3.9 << QStringList{"3", "8", "9,", "6", "1", ":", "3,", "9", "="};
        QTest::newRow("6 : 2") << 3.0 << 2.0 << QStringList{"6", ":", "2", "="};
    }

    void divisionTaskCells() {
        QFETCH(double, ER);
        QFETCH(double, DR);
        QFETCH(QStringList, row0);
        // The task's fields are in the order dividend, divisor, quotient. The dividend is
        // multiplied out here, so it carries the rounding of a real product.
        QCOMPARE(::divisionTaskCells({ER * DR, DR, ER}), row0);
    }

    void shiftCount_data() {
        QTest::addColumn<double>("divisor");
        QTest::addColumn<int>("k");
        // The divisors are computed by the same divisions as in K, so they have the same binary
        // values. 10 divided twice is 0.1 and needs one shift, not two: the places left in the
        // number count, not the divisions.
        QTest::newRow("0.1") << 10 / 10.0 / 10 << 1;
        QTest::newRow("0.17") << 17 / 10.0 / 10 << 2;
        QTest::newRow("0.34") << 34 / 10.0 / 10 << 2;
        QTest::newRow("2") << 20 / 10.0 << 0;
        QTest::newRow("3.9") << 39 / 10.0 << 1;
    }

    void shiftCount() {
        QFETCH(double, divisor);
        QFETCH(int, k);
        QCOMPARE(::shiftCount(divisor), k);
    }

    // label3 and label5 hold the expected shifted dividend and divisor, label4 and label6 what was
    // read from the row. For 0.625 : 0.25 the shift is two places, giving 62.5 and 25.
    void divisionCheck_data() {
        QTest::addColumn<double>("ER");
        QTest::addColumn<double>("DR");
        QTest::addColumn<QStringList>("row1");
        QTest::addColumn<bool>("quotientRight");
        QTest::addColumn<bool>("shiftRight");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("label5");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("label6");
        const double q = 2.5, d = 0.25;
        QTest::newRow("comma with its digit")
            << q << d << cells({"6", "2,", "5", ":", "2", "5", "=", "2,", "5"}, 20) << true << true
            << "Verschiebung: 62.5:"
            << "25"
            << "Eingabe:          62.5:"
            << "25";
        // The cells of each part are joined with commas turned into points. A comma in its own
        // cell, an empty cell or a whole number in one cell therefore makes no difference.
        QTest::newRow("comma alone and point")
            << q << d << cells({"6", "2", ",", "5", ":", "2", "5", "", "=", "2.5"}, 20) << true << true
            << "Verschiebung: 62.5:"
            << "25"
            << "Eingabe:          62.5:"
            << "25";
        // The joined texts are compared, not their values: "062.5" is not "62.5" and "2.50" is not
        // "2.5", so both verdicts are false.
        QTest::newRow("texts, not numbers") << q << d << cells({"0", "62,5", ":", "25", "=", "2,50"}, 20)
                                            << false << false << "Verschiebung: 62.5:"
                                            << "25"
                                            << "Eingabe:          062.5:"
                                            << "25";
        // The two verdicts are independent here: copying the task unshifted spoils the shift but
        // not the quotient.
        QTest::newRow("right quotient, unshifted task")
            << q << d << cells({"0,", "6", "2", "5", ":", "0,", "2", "5", "=", "2,", "5"}, 20) << true
            << false << "Verschiebung: 62.5:"
            << "25"
            << "Eingabe:          0.625:"
            << "0.25";
        QTest::newRow("divisor 0.1") << 0.5 << 0.1 << cells({"0,", "5", ":", "1", "=", "0,", "5"}, 20) << true
                                     << true << "Verschiebung: 0.5:"
                                     << "1"
                                     << "Eingabe:          0.5:"
                                     << "1";
        QTest::newRow("divisor 0.17")
            << 2.5 << 17 / 10.0 / 10 << cells({"4", "2,", "5", ":", "1", "7", "=", "2,", "5"}, 20) << true
            << true << "Verschiebung: 42.5:"
            << "17"
            << "Eingabe:          42.5:"
            << "17";
        QTest::newRow("divisor 2 copied unchanged")
            << 3.0 << 2.0 << cells({"6", ":", "2", "=", "3"}, 20) << true << true << "Verschiebung: 6:"
            << "2"
            << "Eingabe:          6:"
            << "2";
        QTest::newRow("3,0 is not 3")
            << 3.0 << 2.0 << cells({"6", ":", "2", "=", "3,", "0"}, 20) << false << true << "Verschiebung: 6:"
            << "2"
            << "Eingabe:          6:"
            << "2";
        QTest::newRow("0,07 with its zero")
            << 0.07 << 0.1 << cells({"0,", "0", "7", ":", "1", "=", "0,", "0", "7"}, 20) << true << true
            << "Verschiebung: 0.07:"
            << "1"
            << "Eingabe:          0.07:"
            << "1";
        QTest::newRow(",07 without it")
            << 0.07 << 0.1 << cells({"0,", "0", "7", ":", "1", "=", ",", "0", "7"}, 20) << false << true
            << "Verschiebung: 0.07:"
            << "1"
            << "Eingabe:          0.07:"
            << "1";
        // The quotient stands in columns 18 and 19, the last of the 20, so reading must not stop
        // short of the row's end.
        QTest::newRow("quotient up to the last column")
            << q << d
            << cells({"6", "2,", "5", ":", "2", "5", "=", "", "",   "",
                      "",  "",   "",  "",  "",  "",  "",  "", "2,", "5"},
                     20)
            << true << true << "Verschiebung: 62.5:"
            << "25"
            << "Eingabe:          62.5:"
            << "25";
        // A marker counts only if it is the cell's whole text. ": " and "=2,5" are taken as
        // content, so the entire row ends up in the dividend and the divisor stays empty.
        QTest::newRow("markers not alone") << q << d << cells({"6", "2,", "5", ": ", "2", "5", "=2,5"}, 20)
                                           << false << false << "Verschiebung: 62.5:"
                                           << "25"
                                           << "Eingabe:          62.5: 25=2.5:"
                                           << "";
        QTest::newRow("empty row") << q << d << cells({}, 20) << false << false << "Verschiebung: 62.5:"
                                   << "25"
                                   << "Eingabe:          :"
                                   << "";
        // The divisor is read to the end of the row and matches, yet the shift is judged wrong:
        // without the equals sign neither part is accepted.
        QTest::newRow("no equals sign")
            << q << d << cells({"6", "2,", "5", ":", "2", "5"}, 20) << false << false << "Verschiebung: 62.5:"
            << "25"
            << "Eingabe:          62.5:"
            << "25";
        // Everything before the equals sign runs together as 62.525. Even the correct 2,5 after it
        // is not accepted without a colon.
        QTest::newRow("no colon") << q << d << cells({"6", "2,", "5", "", "2", "5", "=", "2,", "5"}, 20)
                                  << false << false << "Verschiebung: 62.5:"
                                  << "25"
                                  << "Eingabe:          62.525:"
                                  << "";
        QTest::newRow("before any task")
            << 0.0 << 0.0 << cells({}, 20) << false << false << "Verschiebung: 0:"
            << "0"
            << "Eingabe:          :"
            << "";
    }

    void divisionCheck() {
        QFETCH(double, ER);
        QFETCH(double, DR);
        QFETCH(QStringList, row1);
        const DivisionVerdict v = judgeDivision({ER * DR, DR, ER}, row1);
        // QTEST compares with the data column named in its second argument, so these strings must
        // match the names given to addColumn.
        QTEST(v.quotientRight, "quotientRight");
        QTEST(v.shiftRight, "shiftRight");
        QTEST(v.label3, "label3");
        QTEST(v.label5, "label5");
        QTEST(v.label4, "label4");
        QTEST(v.label6, "label6");
    }

    void squaresInWords_data() {
        QTest::addColumn<bool>("division");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("rowTexts");
        QTest::addColumn<QString>("spoken");
        // The word's letters stand one to a cell in columns 7 to 15. In the result row the word
        // ends one column earlier, at 14.
        const QStringList carries =
            cells({"", "", "1", "", "", "", "", "U", "e", "b", "e", "r", "t", "r", "a", "g"});
        const QStringList result =
            cells({"", "", "7", "2", "1", "1", "", "E", "r", "g", "e", "b", "n", "i", "s"});
        QTest::newRow("ones of the result") << false << 5 << 4 << result << "Ergebnis, Einer: 1";
        QTest::newRow("ten thousands, empty") << false << 1 << 4 << result << "Ergebnis, Zehntausender";
        QTest::newRow("minuend") << false << 3 << 0 << cells({"", "1", "5", "2"}) << "Minuend, Hunderter: 2";
        // Column 0 holds the sign in a subtrahend's row, and "-" is spoken as a word. In the
        // result row it is merely "Spalte 1".
        QTest::newRow("sign of a subtrahend")
            << false << 0 << 2 << cells({"-", "", "4"}) << "Zweiter Subtrahend, Rechenzeichen: minus";
        QTest::newRow("first column of the result") << false << 0 << 4 << result << "Ergebnis, Spalte 1";
        QTest::newRow("a carry") << false << 2 << 3 << carries << "Übertrag, Tausender: 1";
        QTest::newRow("a word at its first square")
            << false << 7 << 3 << carries << "Übertrag, Spalte 8: Uebertrag";
        // Column 15 holds the last letter. The whole word is spoken at its first square, so the
        // further ones give an empty text and are not read out letter by letter.
        QTest::newRow("a word's further square") << false << 15 << 3 << carries << "";
        QTest::newRow("after the word") << false << 15 << 4 << result << "Ergebnis, Spalte 16";
        // Rows without a title are named by number, counted from 1: index 6 is "Zeile 7".
        QTest::newRow("one letter is no word")
            << false << 9 << 6 << cells({"", "", "", "", "", "", "", "", "", "x"}) << "Zeile 7, Spalte 10: x";
        QTest::newRow("scratch row") << false << 5 << 7 << cells({"", "", "", "", "", "3"})
                                     << "Zeile 8, Einer: 3";
        QTest::newRow("division task, digit with its comma")
            << true << 0 << 0 << cells({"0,", "6", "2", "5", ":"}, 20) << "Aufgabe, Spalte 1: 0 Komma";
        QTest::newRow("division task, the colon")
            << true << 4 << 0 << cells({"0,", "6", "2", "5", ":"}, 20) << "Aufgabe, Spalte 5: geteilt durch";
        QTest::newRow("shifted task, equals")
            << true << 6 << 1 << cells({"6", "2,", "5", ":", "2", "5", "="}, 20)
            << "Verschiebung, Spalte 7: gleich";
        // Column 5 would be "Einer" in a subtraction; a division names its columns by number only.
        QTest::newRow("division below, no place values")
            << true << 5 << 4 << cells({}, 20) << "Zeile 5, Spalte 6";
    }
    void squaresInWords() {
        QFETCH(bool, division);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QStringList, rowTexts);
        QFETCH(QString, spoken);
        QCOMPARE(spokenSheetCell(division, col, row, rowTexts), spoken);
        // The place alone, as an open editor is named, is the name up to what the square holds.
        const QString place = spokenSheetPlace(division, col, row, rowTexts);
        QVERIFY(spoken.isEmpty() || spoken.startsWith(place));
        // A square without a name of its own, a word's further letter, is part of the word.
        if (spoken.isEmpty()) QVERIFY2(place.contains(QStringLiteral(", Teil von ")), qPrintable(place));
    }

    void ruleByMode() {
        QCOMPARE(spokenSheetRule(false), QStringLiteral("Strich über dem Ergebnis"));
        QCOMPARE(spokenSheetRule(true), QStringLiteral("Strich unter der vierten Zeile"));
    }

    void divisionSolutionWithItsShift_data() {
        QTest::addColumn<double>("Z1");
        QTest::addColumn<double>("DR");
        QTest::addColumn<double>("ER");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("two places") << 0.625 << 0.25 << 2.5
                                    << "Lösung: 2,5. Verschiebung: 62,5 geteilt durch 25";
        QTest::newRow("one place") << 4.6 << 0.5 << 9.2 << "Lösung: 9,2. Verschiebung: 46 geteilt durch 5";
        // A whole divisor has a shift of 0, and the task is still spoken, with its numbers
        // unchanged.
        QTest::newRow("whole divisor, nothing shifted")
            << 6.0 << 2.0 << 3.0 << "Lösung: 3. Verschiebung: 6 geteilt durch 2";
        QTest::newRow("smallest dividend")
            << 0.0001 << 0.01 << 0.01 << "Lösung: 0,01. Verschiebung: 0,01 geteilt durch 1";
    }
    void divisionSolutionWithItsShift() {
        QFETCH(double, Z1);
        QFETCH(double, DR);
        QFETCH(double, ER);
        QFETCH(QString, spoken);
        QCOMPARE(spokenDivisionSolution({Z1, DR, ER}), spoken);
    }
};

// The guiless main creates no GUI application, so the tests run without a display. The moc file
// has to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(WorksheetLogicTest)
#include "worksheet_logic_test.moc"
