// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet as a screen reader says it: each square by the role of its row and, in
// written subtraction, the place value of its column; words written one letter per square
// read as words; the solution of a division with the shifted task it expects.

#include "core/worksheet_logic.h"

#include <QString>
#include <QStringList>

// Where a square lies: "Ergebnis, Einer", "Erster Subtrahend, Rechenzeichen",
// "Verschiebung, Spalte 3", "Zeile 7, Spalte 2"; a square holding a further letter of a
// word written across squares is part of it ("Ergebnis, Spalte 9, Teil von Ergebnis").
// rowTexts[c] is column c of the square's row.
QString spokenSheetPlace(bool division, int col, int row, const QStringList& rowTexts);

// A square's name: its place, then what it holds in words ("Ergebnis, Einer: 7",
// "Zweiter Subtrahend, Rechenzeichen: minus", "Aufgabe, Spalte 1: 0 Komma"). A word
// written across squares ("Uebertrag") is read whole at its first square; its other
// squares have no name, only their place ("…, Teil von Uebertrag").
QString spokenSheetCell(bool division, int col, int row, const QStringList& rowTexts);

// The line drawn over the sheet, by what it marks in the mode the sheet is in.
QString spokenSheetRule(bool division);

// "Lösung" of a division, with the shifted task that leads to it:
// "Lösung: 2,5. Verschiebung: 62,5 geteilt durch 25".
QString spokenDivisionSolution(const DivisionTask& task);
