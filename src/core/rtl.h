// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Run-time functions the exercises are written against: random numbers, whole-number
// conversion with its error, the lenient real reading and the number formats.

#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

// Raised by StrToInt; the handler boundary shows its message in a message box.
class ConvertError : public std::runtime_error {
  public:
    explicit ConvertError(const QString& message);
    QString message() const { return m_message; }

  private:
    QString m_message;
};

// Uniform whole number in 0..n-1; 0 when n <= 0 (a draw is still taken, as the
// generator always advances).
int Random(int n);
// Seeds the generator from the millisecond clock.
void Randomize();

// Tests replace the generator to pin a task: the source gets n and returns the draw.
using RandomSource = std::function<int(int n)>;
void setRandomSource(RandomSource source); // empty function restores the real generator

QString IntToStr(int64_t value);

// Decimal whole number with optional leading blanks and sign, within 32 bits;
// anything else raises ConvertError("\"text\" is an invalid integer").
int StrToInt(const QString& text);
// The same reading without the error: fallback for text that does not convert.
int StrToIntDef(const QString& text, int fallback);

// Lenient real reading: leading blanks or tabs, optional sign, digits with optional
// point and fraction digits, optional exponent. Anything else, and anything that is
// not finite, reads as 0. ok (if given) tells whether the text was a complete number;
// tooLarge (if given) whether it had that form but a magnitude beyond any double.
double ValReal(const QString& text, bool* ok = nullptr, bool* tooLarge = nullptr);

// Whether the text, read leniently, is the expected result within 1e-5. A number too
// large for a double is no result at all, although the reading makes it 0: else "1e400"
// would be right wherever the result is 0.
bool IsResult(double expected, const QString& text);

// General number format: at most 15 significant digits, no trailing zeros, no separator
// for whole values; exponent form only for very large or very small magnitudes.
QString FloatToStr(double value, QChar decimalSeparator = QLatin1Char('.'));
// The locale's decimal separator, for results shown to the pupil.
QChar LocaleDecimalSeparator();

// Nearest integer, a half to the even neighbour (4.5 -> 4, 5.5 -> 6).
int64_t RoundHalfEven(double value);

// Whole value right-aligned in a field of the given width, padded with blanks
// (FixedWidth(7, 4) == "   7"); wider values are not cut.
QString FixedWidth(double value, int width);
