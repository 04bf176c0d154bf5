// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/worksheet_spoken.h"

#include "core/spoken_logic.h"

namespace {
// The layout of a written subtraction: A, B and C end in the ones column, the carries and
// the result are written into the same columns.
constexpr int onesColumn = 5;

QString rowRole(bool division, int row) {
    static const char* subtraction[] = {"Minuend", "Erster Subtrahend", "Zweiter Subtrahend", "Übertrag",
                                        "Ergebnis"};
    static const char* dividing[] = {"Aufgabe", "Verschiebung"};
    if (division) return row < 2 ? QString::fromUtf8(dividing[row]) : QString();
    return row < 5 ? QString::fromUtf8(subtraction[row]) : QString();
}

QString columnRole(bool division, int col, int row) {
    static const char* places[] = {"Einer", "Zehner", "Hunderter", "Tausender", "Zehntausender"};
    if (division || col > onesColumn) return QString();
    // Only the subtrahends have their sign in the first column.
    if (col == 0) return row == 1 || row == 2 ? QStringLiteral("Rechenzeichen") : QString();
    return QString::fromUtf8(places[onesColumn - col]);
}

bool isLetter(const QString& text) {
    return text.size() == 1 && text.at(0).isLetter();
}

// A square's text in words: a digit written with its comma is "3 Komma".
QString spokenSquare(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() > 1 && t.endsWith(QLatin1Char(',')) && t.at(t.size() - 2).isDigit())
        return spokenTerm(t.chopped(1)) + QStringLiteral(" Komma");
    return spokenTerm(t);
}
} // namespace

namespace {
// The letters written one per square around col, as a word; empty where the square holds
// no letter or a letter alone. first is the word's first column.
QString wordAt(const QStringList& rowTexts, int col, int* first) {
    if (col >= rowTexts.size() || !isLetter(rowTexts.at(col))) return QString();
    int from = col, to = col;
    while (from > 0 && isLetter(rowTexts.at(from - 1)))
        --from;
    while (to + 1 < rowTexts.size() && isLetter(rowTexts.at(to + 1)))
        ++to;
    if (to == from) return QString();
    *first = from;
    return rowTexts.mid(from, to - from + 1).join(QString());
}
} // namespace

QString spokenSheetPlace(bool division, int col, int row, const QStringList& rowTexts) {
    const QString rowName = rowRole(division, row), colName = columnRole(division, col, row);
    const QString column = colName.isEmpty() ? QStringLiteral("Spalte %1").arg(col + 1) : colName;
    QString place = rowName.isEmpty() ? QStringLiteral("Zeile %1, %2").arg(row + 1).arg(column)
                                      : rowName + QStringLiteral(", ") + column;
    int first = col;
    const QString word = wordAt(rowTexts, col, &first);
    if (!word.isEmpty() && first < col) place += QStringLiteral(", Teil von ") + word;
    return place;
}

QString spokenSheetCell(bool division, int col, int row, const QStringList& rowTexts) {
    const QString place = spokenSheetPlace(division, col, row, rowTexts);
    int first = col;
    const QString word = wordAt(rowTexts, col, &first);
    // The word is read whole at its first square; a row read out says nothing more of it.
    if (!word.isEmpty()) return first == col ? place + QStringLiteral(": ") + word : QString();
    const QString said = spokenSquare(col < rowTexts.size() ? rowTexts.at(col) : QString());
    return said.isEmpty() ? place : place + QStringLiteral(": ") + said;
}

QString spokenSheetRule(bool division) {
    // It lies under the fourth row: under the carries of a subtraction, above its result.
    return division ? QStringLiteral("Strich unter der vierten Zeile")
                    : QStringLiteral("Strich über dem Ergebnis");
}

QString spokenDivisionSolution(const DivisionTask& task) {
    const ShiftedTask shifted = expectedShift(task);
    return QStringLiteral("Lösung: ") + withDecimalComma(numberText(task.ER)) +
           QStringLiteral(". Verschiebung: ") +
           spokenTerm(shifted.dividend + QStringLiteral(" : ") + shifted.divisor);
}
