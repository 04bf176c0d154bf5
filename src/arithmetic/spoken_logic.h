#pragma once

#include <QString>

// A term as it is spoken: symbols a reader would drop or misread become words,
// "-12 - ( -5 )" is "minus 12 minus Klammer auf minus 5 Klammer zu", "7.98" is "7,98",
// "m²" is "Quadratmeter".
QString spokenTerm(const QString& shown);

// Text as it is spoken: a decimal point between digits becomes the comma a German reader
// says, "Lösung: 8.07" is "Lösung: 8,07"; everything else stays as shown.
QString withDecimalComma(const QString& shown);
