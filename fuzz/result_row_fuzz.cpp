// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The subtraction worksheet's result row: only columns 1 to 5 count; a cell that is no
// whole number ends the reading with its own message, any other row reads as the sum of
// its cells weighted by their columns; the digit pieces name exactly the wrong digits;
// and the verdict is "richtig" only for the right value with every digit right.

#include "core/rtl.h"
#include "core/worksheet_logic.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    // 0 before the first task, else 1 to 13999.
    const int64_t expected = in.byte() % 16 == 0 ? 0 : in.inRange(1, 13999);
    const QStringList row = in.cells();
    const QByteArray rowText = shown(row.join(QLatin1Char('|')));

    const QString pieces = wrongDigitPieces(expected, row);
    const QString digits = IntToStr(expected);
    QString expectedPieces;
    for (int i = 0; i < digits.size(); ++i) {
        const int col = 5 - i;
        const bool right = col < row.size() && row[col] == QString(digits[digits.size() - 1 - i]);
        if (!right) expectedPieces += QStringLiteral("Fehler %1. Ziffer ").arg(i + 1);
    }
    FUZZ_CHECK(pieces == expectedPieces, "pieces %s for %lld in %s", shown(pieces).constData(),
               static_cast<long long>(expected), rowText.constData());

    // The first cell that is no whole number, scanning from the ones digit leftwards.
    QString bad;
    bool hasBad = false;
    int64_t sum = 0;
    int64_t weight = 1;
    for (int col = 5; col >= 1; --col, weight *= 10) {
        const QString cell = col < row.size() ? row[col] : QString();
        if (cell.isEmpty() || hasBad) continue;
        if (StrToIntDef(cell, 1) != StrToIntDef(cell, 2)) {
            hasBad = true;
            bad = cell;
        } else {
            sum += int64_t(StrToIntDef(cell, 0)) * weight;
        }
    }
    int64_t value = 0;
    try {
        value = resultRowValue(row);
        FUZZ_CHECK(!hasBad, "%s read although a cell is no whole number", rowText.constData());
    } catch (const ConvertError& e) {
        FUZZ_CHECK(hasBad &&
                       e.message() == QLatin1Char('"') + bad + QLatin1String("\" is an invalid integer"),
                   "message %s for %s", shown(e.message()).constData(), rowText.constData());
        return 0;
    }
    FUZZ_CHECK(value == sum, "%s read as %lld", rowText.constData(), static_cast<long long>(value));

    // Cells outside columns 1 to 5 change nothing.
    QStringList other = row;
    while (other.size() < 7)
        other << QString();
    other[0] = QStringLiteral("x");
    other[6] = QStringLiteral("y");
    FUZZ_CHECK(resultRowValue(other) == value, "column 0 or 6 read in %s", rowText.constData());

    const QString message = subtractionMessage(pieces, value, expected);
    if (!pieces.isEmpty())
        FUZZ_CHECK(message == pieces + QLatin1String("von hinten."), "message %s",
                   shown(message).constData());
    else
        FUZZ_CHECK(message == QLatin1String(value == expected ? "Das Ergebnis ist richtig"
                                                              : "Das Ergebnis ist falsch"),
                   "message %s for %s", shown(message).constData(), rowText.constData());
    return 0;
}
