// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The general number format: at most 15 significant digits, no trailing zeros, no
// separator for whole values, and the text reads back (with either separator) to the
// number rounded to 15 digits, which prints as the same text again.

#include "core/add_subtract_logic.h"
#include "core/rtl.h"
#include "fuzz_support.h"

#include <cmath>

namespace {
struct Parts {
    QString mantissa; // digits and separator, without sign
    bool hasExponent = false;
};

Parts split(const QString& text) {
    Parts p;
    p.mantissa = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    const int e = int(p.mantissa.indexOf(QLatin1Char('E')));
    if (e >= 0) {
        p.hasExponent = true;
        p.mantissa.truncate(e);
    }
    return p;
}

int significantDigits(QString mantissa, QChar separator) {
    mantissa.remove(separator);
    while (mantissa.startsWith(QLatin1Char('0')))
        mantissa.remove(0, 1);
    return int(mantissa.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QChar separator = (in.byte() & 1) ? QLatin1Char(',') : QLatin1Char('.');
    // Either a raw bit pattern or the value of a text, so both odd doubles and the
    // numbers pupils type are covered.
    const bool fromBits = in.byte() & 1;
    const double value = fromBits ? in.real() : ValReal(in.rest());
    const QString text = FloatToStr(value, separator);

    if (std::isnan(value)) {
        FUZZ_CHECK(text == QLatin1String("Nan"), "NaN printed as %s", shown(text).constData());
        return 0;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == QLatin1String(value > 0 ? "+Inf" : "-Inf"), "infinity printed as %s",
                   shown(text).constData());
        return 0;
    }
    FUZZ_CHECK(text.startsWith(QLatin1Char('-')) == (value < 0), "sign of %.17g in %s", value,
               shown(text).constData());
    const Parts p = split(text);
    FUZZ_CHECK(!p.mantissa.isEmpty() && p.mantissa[0].isDigit(), "%.17g printed as %s", value,
               shown(text).constData());
    FUZZ_CHECK(significantDigits(p.mantissa, separator) <= 15, "%.17g printed as %s", value,
               shown(text).constData());
    const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    FUZZ_CHECK(!text.contains(other), "%.17g printed with the wrong separator: %s", value,
               shown(text).constData());
    if (p.mantissa.contains(separator))
        FUZZ_CHECK(!p.mantissa.endsWith(QLatin1Char('0')) && !p.mantissa.endsWith(separator),
                   "trailing zeros in %s", shown(text).constData());
    // Whole values below 1e15 have no separator and no exponent.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        FUZZ_CHECK(!p.hasExponent && !p.mantissa.contains(separator), "%.17g printed as %s", value,
                   shown(text).constData());

    // Reading back: the point form directly, the comma form through the comma step.
    const QString pointText = separator == QLatin1Char(',') ? Komma(text) : text;
    bool ok = false;
    const double back = ValReal(pointText, &ok);
    // 15 digits of the largest doubles round up beyond the range; those read as 0.
    if (std::fabs(value) > 1.79769313486231e308) return 0;
    FUZZ_CHECK(ok, "%s (from %.17g) does not read back", shown(pointText).constData(), value);
    FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 6e-15,
               "%s reads back as %.17g, printed from %.17g", shown(pointText).constData(), back, value);
    FUZZ_CHECK(FloatToStr(back, separator) == text, "%.17g prints as %s, read back as %.17g, prints as %s",
               value, shown(text).constData(), back, shown(FloatToStr(back, separator)).constData());
    return 0;
}
