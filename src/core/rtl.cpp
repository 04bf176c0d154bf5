// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rtl.h"

#include <QDateTime>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>

// Supplies the random draws, number readers and number formats the exercises share. StrToInt and
// StrToIntDef both go through readInt and differ in what a refused text leads to; ValReal checks a
// text's form by hand before from_chars converts it, and IsResult judges an answer on top of that.
// FloatToStr builds its text from the digits and exponent of a scientific rendering. The generator
// and the replaceable random source are the shared state: while a source is set, Random bypasses
// the generator, and Randomize has no effect on the draws.
ConvertError::ConvertError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {
std::mt19937& generator() {
    static std::mt19937 gen(std::random_device{}());
    return gen;
}
RandomSource& source() {
    static RandomSource s;
    return s;
}
} // namespace

int Random(int n) {
    // The source is asked before n is checked, so it also gets n <= 0, and its return value is
    // passed on as it is.
    if (source()) return source()(n);
    // The distribution below needs 0 <= n - 1, so an empty range has to leave here.
    if (n <= 0) {
        generator()();
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

void Randomize() {
    generator().seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}

void setRandomSource(RandomSource s) {
    source() = std::move(s);
}

QString IntToStr(int64_t value) {
    return QString::number(value);
}

namespace {
// Writes out on success alone; the callers choose the error or the fallback from the return value.
bool readInt(const QString& text, int& out) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= n) return false;
    int64_t value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        value = value * 10 + (c.unicode() - '0');
        // The bound is one above INT32_MAX so that the digits of -2147483648 pass; 2147483648
        // without a minus is refused after the loop. Leaving at once also keeps value from
        // overflowing on a long row of digits.
        if (value > 2147483648LL) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return false;
    out = static_cast<int>(value);
    return true;
}
} // namespace

int StrToInt(const QString& text) {
    int value = 0;
    if (!readInt(text, value)) throw ConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
    return value;
}

int StrToIntDef(const QString& text, int fallback) {
    int value = 0;
    return readInt(text, value) ? value : fallback;
}

namespace {
// Whether a number of the accepted form that no double holds lies above the range
// rather than below it: its first significant digit stands for a power of ten that is
// not negative.
bool aboveRange(const char* p, const char* end) {
    // Starts at -1 so that a first significant digit just before the point gets power 0. For
    // 12e400 the power reaches 1 and the sum is 401, above the range; for 0.001e-400 the power is
    // -3 and the sum -403, below it.
    int64_t power = -1; // of the first significant digit
    bool significant = false, point = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            point = true;
        } else if (!significant && *p == '0') {
            if (point) --power;
        } else {
            significant = true;
            if (!point) ++power;
        }
    }
    if (!significant) return false;
    int64_t exponent = 0;
    if (p < end) {
        ++p;
        const bool negative = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        // Far beyond either end of the range it no longer matters how far.
        for (; p < end && exponent < 1000000; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    return power + exponent >= 0;
}
} // namespace

double ValReal(const QString& text, bool* ok, bool* tooLarge) {
    if (ok) *ok = false;
    if (tooLarge) *tooLarge = false;
    const QByteArray bytes = text.toUtf8();
    const char* p = bytes.constData();
    const char* const end = p + bytes.size(); // an embedded NUL is a character like any other
    auto digit = [&] { return p < end && *p >= '0' && *p <= '9'; };
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    // from_chars takes no plus sign, so it starts behind the sign, which is put back on return.
    const char* const number = p;
    int digits = 0;
    while (digit())
        ++p, ++digits;
    if (p < end && *p == '.') {
        ++p;
        while (digit())
            ++p, ++digits;
    }
    if (digits == 0) return 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (!digit()) return 0;
        while (digit())
            ++p;
    }
    if (p != end) return 0;
    // from_chars, not strtod: the C locale Qt takes from the environment may want a comma.
    double value = 0;
    const auto read = std::from_chars(number, end, value, std::chars_format::general);
    // from_chars reports too large and too small alike. "1e-400" also ends with ok false and 0,
    // but with tooLarge false, so IsResult takes it as 0.
    if (read.ec == std::errc::result_out_of_range && tooLarge) *tooLarge = aboveRange(number, end);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return 0;
    if (ok) *ok = true;
    return negative ? -value : value;
}

bool IsResult(double expected, const QString& text) {
    bool tooLarge = false;
    const double given = ValReal(text, nullptr, &tooLarge);
    return !tooLarge && std::fabs(expected - given) < 0.00001;
}

QString FloatToStr(double value, QChar decimalSeparator) {
    if (std::isnan(value)) return QStringLiteral("Nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    // Catches -0.0 too, which would otherwise come out as "-0".
    if (value == 0) return QStringLiteral("0");
    // to_chars, not printf: the C locale Qt takes from the environment may have a comma.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    QString mantissa = QString::fromLatin1(buf, written.ptr - buf); // 15 significant digits
    const int ePos = mantissa.indexOf(QLatin1Char('e'));
    const int exponent = mantissa.mid(ePos + 1).toInt();
    QString digits = mantissa.left(ePos);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative) digits.remove(0, 1);
    digits.remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString out;
    // The exponent tells where the point belongs among the bare digits: 62.5 gives "625" and 1, so
    // two digits stand before it; 1200 gives "12" and 3 and gets two zeros appended; 0.05 gives
    // "5" and -2 and gets one zero after the point.
    if (exponent >= 15 || exponent < -5) {
        out = digits.left(1);
        if (digits.size() > 1) out += decimalSeparator + digits.mid(1);
        out += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        out = QStringLiteral("0") + decimalSeparator + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        out = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        out = digits.left(exponent + 1) + decimalSeparator + digits.mid(exponent + 1);
    }
    return negative ? QLatin1Char('-') + out : out;
}

QChar LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

// nearbyint follows the current rounding mode, whose default sends halves to the even neighbour;
// std::round would send them away from zero.
int64_t RoundHalfEven(double value) {
    return static_cast<int64_t>(std::nearbyint(value));
}

QString FixedWidth(double value, int width) {
    return QString::number(RoundHalfEven(value)).rightJustified(width, QLatin1Char(' '));
}
