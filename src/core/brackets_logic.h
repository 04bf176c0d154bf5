// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Calculating with brackets: a term  ±a ± ( ±b ± c' )  where c' is c or ( -c ), shown as
// texts, and its value.

#include <QString>

struct BracketTerm {
    QString vz1;  // sign of a: empty or " -"
    QString z1;   // a
    QString rz1;  // operator before the bracket
    QString vz2;  // sign of b
    QString z2;   // b
    QString rz2;  // operator inside the bracket
    QString vz3;  // empty or "( -" when c is negative
    QString z3;   // c
    QString klr3; // empty or ")" closing "( -"
    int erg = 0;  // the value of the term as shown
};

// Draws a term in the fixed order: five choices of one draw each (sign of a, sign of b,
// c negative, operator before and inside the bracket; 0 picks the first option), then
// a, b and c below schw. A zero may carry a minus sign.
BracketTerm drawBracketTerm(int schw);
