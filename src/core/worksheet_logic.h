// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet: written subtraction of two numbers from a third, and division of
// decimal numbers by shifting the decimal point. Posing a task, laying it out in cells
// and judging the pupil's cells, all from plain values and cell texts.

#include <QString>
#include <QStringList>
#include <cstdint>

// The window's mode is its caption's first letter: "D" divides, anything else subtracts.
bool isDivisionCaption(const QString& caption);

// ---- Written subtraction: A - B - C ----

struct SubtractionTask {
    int A = 0;
    int B = 0;
    int C = 0;
    int64_t result() const { return int64_t(A) - B - C; }
};

// Draws A, B, C in this order, the whole draw again until B + C < A.
SubtractionTask drawSubtraction();

// The pieces "Fehler i. Ziffer " for every result digit, counted from the right from 1,
// whose cell of the result row does not hold exactly that digit. row4[c] is column c.
QString wrongDigitPieces(int64_t expected, const QStringList& row4);

// The number the pupil wrote in columns 1 to 5 of the result row: each non-empty cell
// converted as a whole number and weighted by its column. Raises ConvertError for a
// cell that is not a whole number.
int64_t resultRowValue(const QStringList& row4);

// The check's message line once the value could be read: the pieces closed with
// "von hinten.", or the verdict when every digit was right.
QString subtractionMessage(const QString& pieces, int64_t value, int64_t expected);

// ---- Decimal division: Z1 : DR = ER ----

struct DivisionTask {
    double Z1 = 0; // dividend
    double DR = 0; // divisor
    double ER = 0; // quotient
};

// A number as the worksheet writes it: "." as point, 15 significant digits, no
// trailing zeros, whatever the locale.
QString numberText(double value);

// Value divided by 10 once or twice, one draw Random(2) deciding.
double K(int value);

// E, its K, D, its K; drawn again while the dividend's text is "0" (a zero divisor).
DivisionTask drawDivision();

// A number's text as cells: one character each, a "." joined as "," to the cell before.
QStringList numberCells(const QString& text);
// Row 0 of a task: dividend cells, ":", divisor cells, "=".
QStringList divisionTaskCells(const DivisionTask& task);

// The number of places after the point in the divisor's text.
int shiftCount(double divisor);

// What the pupil wrote in row 1, each piece the non-empty cells joined with "," made ".".
struct ShiftedRow {
    bool hasColon = false;
    bool hasEquals = false;
    QString dividend; // before ":" (up to "=" or the row's end without ":")
    QString divisor;  // between ":" and "=" (to the row's end without "=")
    QString quotient; // after "=" (nothing without "=")
};
ShiftedRow readShiftedRow(const QStringList& row1);

// The task with the point shifted until the divisor is whole: "62.5" and "25" for
// 0.625 : 0.25.
struct ShiftedTask {
    QString dividend;
    QString divisor;
};
ShiftedTask expectedShift(const DivisionTask& task);

struct DivisionVerdict {
    bool quotientRight = false;
    bool shiftRight = false;
    QString label3, label4, label5, label6; // expected and pupil's shifted task
};
// A row without ":" or "=" is judged wrong on both counts.
DivisionVerdict judgeDivision(const DivisionTask& task, const QStringList& row1);
