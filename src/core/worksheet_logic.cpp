// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/worksheet_logic.h"

#include "core/rtl.h"

#include <algorithm>
#include <cmath>

// Poses the worksheet's two kinds of exercise and judges what the pupil's cells hold. For a
// subtraction, wrongDigitPieces and resultRowValue read the result row independently and
// subtractionMessage turns their findings into one line. For a division, judgeDivision takes the
// row apart with readShiftedRow and compares it with expectedShift and the quotient. These
// comparisons are between texts, with numberText as the common spelling, so a change to its format
// changes which answers count as right.
bool isDivisionCaption(const QString& caption) {
    return caption.startsWith(QLatin1Char('D'));
}

SubtractionTask drawSubtraction() {
    SubtractionTask t;
    // A is 9999 to 19997, B and C at least 2999 each. For A = 9999 each can reach 6331, together
    // too much, hence the repeat; the smallest sum, 5998, lies below every A, so a fitting draw
    // exists.
    do {
        t.A = 9999 + Random(9999);
        t.B = 2999 + Random(t.A / 3);
        t.C = 2999 + Random(t.A / 3);
    } while (t.B + t.C >= t.A);
    return t;
}

QString wrongDigitPieces(int64_t expected, const QStringList& row4) {
    const QString r = IntToStr(expected);
    QString pieces;
    for (int i = 0; i < r.size(); ++i) {
        // The last digit belongs in column 5: for 7042 the 2 is looked up there and the 7 in
        // column 2. Cells further left are not looked at; a stray 1 in column 1 shows up in
        // resultRowValue as 17042.
        const int col = 5 - i;
        const QString cell = col >= 0 && col < row4.size() ? row4[col] : QString();
        if (cell != QString(r.at(r.size() - 1 - i)))
            pieces += QStringLiteral("Fehler ") + IntToStr(i + 1) + QStringLiteral(". Ziffer ");
    }
    return pieces;
}

int64_t resultRowValue(const QStringList& row4) {
    // 64 bits: a cell may hold any 32-bit number, weighted by up to 10000.
    int64_t value = 0;
    int64_t weight = 1;
    for (int col = 5; col >= 1; --col) {
        const QString cell = col < row4.size() ? row4[col] : QString();
        if (!cell.isEmpty()) value += int64_t(StrToInt(cell)) * weight;
        weight *= 10;
    }
    return value;
}

QString subtractionMessage(const QString& pieces, int64_t value, int64_t expected) {
    if (!pieces.isEmpty()) return pieces + QStringLiteral("von hinten.");
    return value == expected ? QStringLiteral("Das Ergebnis ist richtig")
                             : QStringLiteral("Das Ergebnis ist falsch");
}

QString numberText(double value) {
    return FloatToStr(value, QLatin1Char('.'));
}

double K(int value) {
    double x = value / 10.0;
    if (Random(2) == 1) x /= 10;
    return x;
}

DivisionTask drawDivision() {
    DivisionTask t;
    // E is at least 1, so a zero dividend comes from D = 0. The smallest other product, 0.01 *
    // 0.01, is still written as 0.0001.
    do {
        const int E = 1 + Random(999);
        t.ER = K(E);
        const int D = Random(40);
        t.DR = K(D);
        t.Z1 = t.ER * t.DR;
    } while (numberText(t.Z1) == QLatin1String("0"));
    return t;
}

QStringList numberCells(const QString& text) {
    QStringList cells;
    for (const QChar c : text) {
        // 0.25 becomes "0,", "2", "5": the point takes no cell of its own.
        if (c == QLatin1Char('.') && !cells.isEmpty())
            cells.last() += QLatin1Char(',');
        else
            cells << QString(c);
    }
    return cells;
}

QStringList divisionTaskCells(const DivisionTask& task) {
    return numberCells(numberText(task.Z1)) + QStringList{QStringLiteral(":")} +
           numberCells(numberText(task.DR)) + QStringList{QStringLiteral("=")};
}

int shiftCount(double divisor) {
    const QString text = numberText(divisor);
    const int point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}

namespace {
// Cells first..last (inclusive) joined, "," read as ".".
QString piece(const QStringList& row, int first, int last) {
    QString s;
    // An empty range, as for the divisor when "=" stands before ":", leaves the piece empty.
    for (int c = std::max(first, 0); c <= last && c < row.size(); ++c)
        s += row[c];
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}
} // namespace

ShiftedRow readShiftedRow(const QStringList& row1) {
    const int colon = int(row1.indexOf(QStringLiteral(":")));
    const int equals = int(row1.indexOf(QStringLiteral("=")));
    const int end = int(row1.size()) - 1;
    ShiftedRow r;
    r.hasColon = colon >= 0;
    r.hasEquals = equals >= 0;
    if (r.hasColon) {
        r.dividend = piece(row1, 0, colon - 1);
        r.divisor = piece(row1, colon + 1, r.hasEquals ? equals - 1 : end);
    } else {
        r.dividend = piece(row1, 0, r.hasEquals ? equals - 1 : end);
    }
    if (r.hasEquals) r.quotient = piece(row1, equals + 1, end);
    return r;
}

ShiftedTask expectedShift(const DivisionTask& task) {
    // The products may miss the exact value in their last binary places: 0.07 * 100 gives slightly
    // more than 7, and the 15 digits of numberText bring it back to "7".
    const double scale = std::pow(10.0, shiftCount(task.DR));
    return {numberText(task.Z1 * scale), numberText(task.DR * scale)};
}

DivisionVerdict judgeDivision(const DivisionTask& task, const QStringList& row1) {
    const ShiftedRow row = readShiftedRow(row1);
    const bool complete = row.hasColon && row.hasEquals;
    const auto [shiftedDividend, shiftedDivisor] = expectedShift(task);

    DivisionVerdict v;
    // Shifting both numbers leaves the quotient unchanged, so it is compared with the unshifted
    // ER. An entry of "0,50" does not match "0.5".
    v.quotientRight = complete && row.quotient == numberText(task.ER);
    v.shiftRight = complete && row.dividend == shiftedDividend && row.divisor == shiftedDivisor;
    v.label3 = QStringLiteral("Verschiebung: ") + shiftedDividend + QLatin1Char(':');
    v.label5 = shiftedDivisor;
    v.label4 = QStringLiteral("Eingabe:") + QString(10, QLatin1Char(' ')) + row.dividend + QLatin1Char(':');
    v.label6 = row.divisor;
    return v;
}
