// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A term as it is spoken: symbols a reader would drop or misread become words,
// "-12 - ( -5 )" is "minus 12 minus Klammer auf minus 5 Klammer zu", "7.98" is "7,98",
// "m²" is "Quadratmeter".
QString spokenTerm(const QString& shown);

// A decimal point between digits as the comma a German reader says: "Lösung: 8.07" is
// "Lösung: 8,07"; everything else stays as shown.
QString withDecimalComma(const QString& shown);
