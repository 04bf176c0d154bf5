// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A term as it is spoken: symbols a reader would drop or misread become words,
// "-12 - ( -5 )" is "minus 12 minus Klammer auf minus 5 Klammer zu", "7.98" is "7,98",
// "m²" is "Quadratmeter".
QString spokenTerm(const QString& shown);

// Square units as words: "Richtig: 0,3 m²" is "Richtig: 0,3 Quadratmeter"; a reader would
// say "m hochgestellt 2".
QString withUnitWords(const QString& shown);

// A decimal point between digits as the comma a German reader says: "Lösung: 8.07" is
// "Lösung: 8,07"; everything else stays as shown.
QString withDecimalComma(const QString& shown);

// A line of the error list as its task is read: "30-( - 7)  Falsch: -23   Richtig: 37" is
// "30 minus Klammer auf minus 7 Klammer zu, falsch: minus 23, richtig: 37"; fractions
// "12/24" are "12 durch 24". A line the pupil typed is read as a term too.
QString spokenErrorLine(const QString& line);
// What the error list holds, said as it opens: how many lines, then the first.
QString spokenErrorList(const QStringList& lines);
