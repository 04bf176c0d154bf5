// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time functions the exercises rely on: conversions, formats, rounding, draws.

#include "core/rtl.h"
#include "support/comma_locale.h"
#include "support/program.h"

#include <cmath>

// Feeds short texts and numbers to the conversions, the rounding, the padding and the random
// draws, and compares the results with fixed expectations. Qt Test calls a slot whose name ends in
// _data first to fill a table, then runs the slot named the same without the ending once per row;
// that one fetches its columns by name, so names and types must agree on both sides. Slots without
// a table keep their cases in the body. The class has no fields, so no case hands anything on
// through the object.
class RtlTest : public QObject {
    Q_OBJECT
  private slots:
    // Blanks and one sign may stand before the digits, nothing may follow them, and the number
    // must fit an int. The failing rows carry 0 only to fill the column: strToInt does not compare
    // it.
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "17" << true << 17;
        QTest::newRow("leading blanks") << "   7" << true << 7;
        QTest::newRow("plus") << "+17" << true << 17;
        QTest::newRow("minus") << "-25" << true << -25;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        // 2147483648 does not fit an int, so the minus is applied to a long long; -2147483648 does
        // fit, and the cast gives the column the type it was declared with.
        QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("over max") << "2147483648" << false << 0;
        QTest::newRow("far over") << "99999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank only") << " " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("trailing blank") << "7 " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("comma") << "1,5" << false << 0;
        QTest::newRow("text after") << "95 Punkte" << false << 0;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        if (ok) {
            QCOMPARE(StrToInt(text), value);
            // The default -1 is no row's value, so a readable text that fell back to it would be
            // noticed.
            QCOMPARE(StrToIntDef(text, -1), value);
        } else {
            try {
                StrToInt(text);
                QFAIL("no conversion error");
            } catch (const ConvertError& e) {
                QCOMPARE(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(text));
            }
            QCOMPARE(StrToIntDef(text, -1), -1);
        }
    }

    void valReal_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("int") << "17" << 17.0 << true;
        QTest::newRow("point") << "17.0" << 17.0 << true;
        QTest::newRow("blanks") << " 17" << 17.0 << true;
        QTest::newRow("tab") << "\t-3.5" << -3.5 << true;
        QTest::newRow("plus") << "+17" << 17.0 << true;
        QTest::newRow("exponent") << "1.7e1" << 17.0 << true;
        QTest::newRow("neg exponent") << "25E-1" << 2.5 << true;
        QTest::newRow("trailing blank") << "17 " << 0.0 << false;
        QTest::newRow("two points") << "17.0.0" << 0.0 << false;
        QTest::newRow("comma") << "17,5" << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("sign only") << "-" << 0.0 << false;
        QTest::newRow("bare exponent") << "1e" << 0.0 << false;
        QTest::newRow("overflow") << "1e999" << 0.0 << false;
        QTest::newRow("inf") << "inf" << 0.0 << false;
        QTest::newRow("nan") << "nan" << 0.0 << false;
        QTest::newRow("leading point") << ".5" << 0.5 << true;
        // The length 3 keeps the NUL in the text; without it the string would end after 17 and be
        // readable.
        QTest::newRow("embedded NUL") << QString::fromUtf8("17\0", 3) << 0.0 << false;
        QTest::newRow("hex") << "0x10" << 0.0 << false;
        QTest::newRow("10000 digits") << QString(10000, QLatin1Char('9')) << 0.0 << false;
    }
    void valReal() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, ok);
        // Starts as the opposite of what is expected, so the row fails unless ValReal writes the
        // flag.
        bool read = !ok;
        QCOMPARE(ValReal(text, &read), value);
        QCOMPARE(read, ok);
    }

    // A number of the accepted form beyond any double reads as 0 but is known as too
    // large, and is then no result, not even 0; one beyond the small end is 0 indeed.
    void tooLargeIsNoResult_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<bool>("isZero");
        QTest::newRow("1e400") << "1e400" << true << false;
        QTest::newRow("negative") << "-1e400" << true << false;
        QTest::newRow("just above") << "1.8e308" << true << false;
        QTest::newRow("largest double") << "1.7976931348623157e308" << false << false;
        QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << true << false;
        QTest::newRow("fraction with exponent") << "0.00012e313" << true << false;
        QTest::newRow("leading zeros") << "000.5e309" << true << false;
        QTest::newRow("huge exponent") << "1e99999999999999999999" << true << false;
        // The 1 stands at the 401st place after the point, so the value is 10^(800-401) = 1e399:
        // neither the digits nor the exponent alone decides.
        QTest::newRow("huge fraction digits")
            << "0." + QString(400, QLatin1Char('0')) + "1e800" << true << false;
        QTest::newRow("tiny") << "1e-400" << false << true;
        QTest::newRow("tiny, huge exponent") << "1e-99999999999999999999" << false << true;
        QTest::newRow("large digits, tiny exponent")
            << QString(400, QLatin1Char('9')) + "e-800" << false << true;
        QTest::newRow("zero with large exponent") << "0.000e99999" << false << true;
        QTest::newRow("not a number") << "1e400x" << false << true;
    }
    void tooLargeIsNoResult() {
        QFETCH(QString, text);
        QFETCH(bool, tooLarge);
        QFETCH(bool, isZero);
        bool large = !tooLarge;
        const double value = ValReal(text, nullptr, &large);
        QCOMPARE(large, tooLarge);
        if (tooLarge || isZero) QCOMPARE(value, 0.0);
        // For 1e400 both calls pass 0 and both must be refused; for the largest double 0 is
        // refused and the value itself accepted.
        QCOMPARE(IsResult(0, text), isZero);
        QCOMPARE(IsResult(value, text), !tooLarge);
    }

    void floatToStr_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative whole") << -25.0 << "-25";
        QTest::newRow("large whole") << 1000000000.0 << "1000000000";
        QTest::newRow("fraction") << 0.625 << "0.625";
        QTest::newRow("shifted") << 62.5 << "62.5";
        QTest::newRow("small") << 0.0001 << "0.0001";
        // As a double, 0.1 * 3 is 0.30000000000000004; the text must not show that last digit.
        QTest::newRow("binary noise") << 0.1 * 3 << "0.3";
        QTest::newRow("product") << 2.5 * 0.25 << "0.625";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("exponent large") << 1e20 << "1E20";
        QTest::newRow("exponent small") << 1.5e-7 << "1.5E-7";
    }
    void floatToStr() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FloatToStr(value), text);
    }

    void readingAndFormatIgnoreACommaLocale() {
        CommaLocale comma;
        if (!comma.active()) QSKIP("no locale with a decimal comma could be had");
        QCOMPARE(ValReal(QStringLiteral("2.5")), 2.5);
        // The comma stays unreadable even where the locale writes one, and unreadable text gives
        // 0.
        QCOMPARE(ValReal(QStringLiteral("2,5")), 0.0);
        QCOMPARE(FloatToStr(0.625), QStringLiteral("0.625"));
    }

    void floatToStrSeparator() {
        QCOMPARE(FloatToStr(0.25, QLatin1Char(',')), QStringLiteral("0,25"));
        QCOMPARE(FloatToStr(4, QLatin1Char(',')), QStringLiteral("4"));
    }

    void rounding() {
        // A half goes to the even neighbour: 4.5 lies between 4 and 5 and gives 4, while 5.5 gives
        // 6. Adding 0.5 and cutting would give 5 for the first.
        const std::pair<double, int64_t> cases[] = {{4.5, 4}, {5.5, 6}, {-4.5, -4},
                                                    {2.4, 2}, {2.6, 3}, {-0.5, 0}};
        for (auto [v, r] : cases)
            QCOMPARE(RoundHalfEven(v), r);
    }

    void fixedWidth() {
        QCOMPARE(FixedWidth(0, 4), QStringLiteral("   0"));
        QCOMPARE(FixedWidth(7, 4), QStringLiteral("   7"));
        QCOMPARE(FixedWidth(42, 4), QStringLiteral("  42"));
        QCOMPARE(FixedWidth(999, 4), QStringLiteral(" 999"));
        // The width is a minimum: five digits in a width of four are kept whole.
        QCOMPARE(FixedWidth(12345, 4), QStringLiteral("12345"));
    }

    void randomStaysInRange() {
        Randomize();
        for (int n : {1, 2, 5, 20, 1000}) {
            // The top value n - 1 must turn up, which shows that the range is not one short. With
            // even draws for n = 1000, 20000 tries miss it with a chance of 0.999^20000, about 2
            // in a billion.
            bool seenTop = false;
            for (int i = 0; i < 20000; ++i) {
                const int v = Random(n);
                QVERIFY(v >= 0 && v < n);
                seenTop |= v == n - 1;
            }
            QVERIFY(seenTop);
        }
        QCOMPARE(Random(0), 0);
    }

    void scriptedDraws() {
        // The scripted values come back in the order given, and the first two lie in the range
        // asked for: 3 below 5, 1 below 2.
        ScriptedRandom script{3, 1, 0};
        QCOMPARE(Random(5), 3);
        QCOMPARE(Random(2), 1);
        QCOMPARE(Random(0), 0);
    }
};

QTEST_MAIN(RtlTest)
#include "rtl_test.moc"
