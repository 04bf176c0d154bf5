// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The division worksheet's second row, read into its pieces: each piece is a run of the
// row's cells, and a row with ":" before "=" splits exactly at the first of each; a row without both
// markers is never judged right; and the right row, in any of the ways a pupil may write
// the comma, is judged right on both counts.

#include "core/worksheet_logic.h"
#include "fuzz_support.h"

namespace {
QString joined(const QStringList& cells) {
    QString s = cells.join(QString());
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

// The cells of a number as a pupil may write it: the comma with the digit before it,
// in a cell of its own, or as a point; now and then a blank cell in between.
QStringList written(const QString& number, FuzzInput& in) {
    QStringList cells;
    for (const QChar c : number) {
        const int how = in.byte() % 4;
        if (c == QLatin1Char('.') && how == 0 && !cells.isEmpty())
            cells.last() += QLatin1Char(',');
        else if (c == QLatin1Char('.') && how == 1)
            cells << QStringLiteral(",");
        else
            cells << QString(c);
        if (how == 3 && in.byte() % 8 == 0) cells << QString();
    }
    return cells;
}

DivisionTask task(FuzzInput& in) {
    DivisionTask t;
    const int E = in.inRange(1, 999);
    const int D = in.inRange(1, 39);
    t.ER = (in.byte() & 1) ? E / 100.0 : E / 10.0;
    t.DR = (in.byte() & 1) ? D / 100.0 : D / 10.0;
    t.Z1 = t.ER * t.DR;
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const DivisionTask t = task(in);
    const bool rightRow = in.byte() % 4 == 0;
    QStringList row;
    if (rightRow) {
        const double scale = shiftCount(t.DR) == 2 ? 100 : shiftCount(t.DR) == 1 ? 10 : 1;
        row = written(numberText(t.Z1 * scale), in) + QStringList{QStringLiteral(":")} +
              written(numberText(t.DR * scale), in) + QStringList{QStringLiteral("=")} +
              written(numberText(t.ER), in);
        while (row.size() < 20)
            row << QString();
    } else {
        row = in.cells();
    }

    const ShiftedRow r = readShiftedRow(row);
    const int colon = int(row.indexOf(QStringLiteral(":")));
    const int equals = int(row.indexOf(QStringLiteral("=")));
    FUZZ_CHECK(r.hasColon == (colon >= 0) && r.hasEquals == (equals >= 0), "markers in %s",
               shown(row.join(QLatin1Char('|'))).constData());
    for (const QString* piece : {&r.dividend, &r.divisor, &r.quotient})
        FUZZ_CHECK(!piece->contains(QLatin1Char(',')), "comma left in a piece of %s",
                   shown(row.join(QLatin1Char('|'))).constData());
    // Each piece is a run of the row's cells, never anything from outside the row. (With
    // "=" before ":" the dividend and the quotient overlap, as their column ranges do.)
    const QString all = joined(row);
    for (const QString* piece : {&r.dividend, &r.divisor, &r.quotient})
        FUZZ_CHECK(all.contains(*piece), "piece %s is not in %s", shown(*piece).constData(),
                   shown(row.join(QLatin1Char('|'))).constData());
    if (!r.hasEquals) FUZZ_CHECK(r.quotient.isEmpty(), "quotient without \"=\"");
    if (!r.hasColon) FUZZ_CHECK(r.divisor.isEmpty(), "divisor without \":\"");
    if (r.hasColon && r.hasEquals && colon < equals)
        FUZZ_CHECK(r.dividend + QLatin1Char(':') + r.divisor + QLatin1Char('=') + r.quotient == all,
                   "pieces %s : %s = %s of %s", shown(r.dividend).constData(), shown(r.divisor).constData(),
                   shown(r.quotient).constData(), shown(row.join(QLatin1Char('|'))).constData());

    const DivisionVerdict v = judgeDivision(t, row);
    if (!r.hasColon || !r.hasEquals)
        FUZZ_CHECK(!v.quotientRight && !v.shiftRight, "an incomplete row judged right: %s",
                   shown(row.join(QLatin1Char('|'))).constData());
    if (rightRow)
        FUZZ_CHECK(v.quotientRight && v.shiftRight, "the right row %s judged wrong for %s : %s",
                   shown(row.join(QLatin1Char('|'))).constData(), shown(numberText(t.Z1)).constData(),
                   shown(numberText(t.DR)).constData());
    FUZZ_CHECK(v.label6 == r.divisor && v.label4.endsWith(r.dividend + QLatin1Char(':')),
               "the panel does not show the pupil's pieces");
    return 0;
}
