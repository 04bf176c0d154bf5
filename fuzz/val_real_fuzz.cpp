// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The lenient real reading with the comma handling in front of it: never NaN or
// infinity, 0 for every text that is not a complete number, the value of the number for
// every text that is; and the comma step turns only the last comma into a point.

#include "core/add_subtract_logic.h"
#include "core/rtl.h"
#include "fuzz_support.h"

#include <QRegularExpression>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {
// The accepted form, written down apart from the reader.
const QRegularExpression& completeNumber() {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?")));
    return re;
}

// The value by the C library in the "C" locale, whatever the process's locale says.
double referenceValue(const QString& text, bool& finite) {
    const QByteArray bytes = text.toLatin1();
    errno = 0;
#ifdef _WIN32
    static const _locale_t c = _create_locale(LC_ALL, "C");
    const double v = _strtod_l(bytes.constData(), nullptr, c);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const double v = strtod_l(bytes.constData(), nullptr, c);
#endif
    finite = std::isfinite(v) && !(errno == ERANGE && std::fabs(v) > 1);
    return finite ? v : 0.0;
}

void checkReading(const QString& text) {
    bool ok = true, tooLarge = true;
    const double value = ValReal(text, &ok, &tooLarge);
    FUZZ_CHECK(std::isfinite(value), "ValReal(%s) not finite", shown(text).constData());
    if (!ok) FUZZ_CHECK(value == 0, "ValReal(%s) = %g without ok", shown(text).constData(), value);
    const bool form = completeNumber().match(text).hasMatch();
    if (ok) FUZZ_CHECK(form, "ValReal(%s) accepted a text that is not a number", shown(text).constData());
    if (!form) {
        FUZZ_CHECK(value == 0, "ValReal(%s) = %g for a text that is not a number", shown(text).constData(),
                   value);
        FUZZ_CHECK(!tooLarge, "ValReal(%s) too large for a text that is not a number",
                   shown(text).constData());
        FUZZ_CHECK(IsResult(0, text), "IsResult(0, %s) false for a text that is not a number",
                   shown(text).constData());
        return;
    }
    bool finite = false;
    const double expected = referenceValue(text, finite);
    // Underflow may read as 0 or as the tiny value; anything readable must be the same.
    if (finite && std::fabs(expected) >= 1e-300)
        FUZZ_CHECK(ok && value == expected, "ValReal(%s) = %.17g, expected %.17g", shown(text).constData(),
                   value, expected);
    if (!finite) FUZZ_CHECK(value == 0, "ValReal(%s) = %g beyond the range", shown(text).constData(), value);
    // Too large exactly where the C library overflows; such a text is no result at all.
    FUZZ_CHECK(tooLarge == !finite, "ValReal(%s) too large: %d", shown(text).constData(), int(tooLarge));
    if (tooLarge)
        FUZZ_CHECK(!IsResult(0, text), "IsResult(0, %s) for a number too large", shown(text).constData());
    if (!tooLarge)
        FUZZ_CHECK(IsResult(value, text), "IsResult(%g, %s) false for its own value", value,
                   shown(text).constData());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QString text = in.rest();
    checkReading(text);

    const QString komma = Komma(text);
    FUZZ_CHECK(komma.size() == text.size(), "Komma changed the length of %s", shown(text).constData());
    const int last = int(text.lastIndexOf(QLatin1Char(',')));
    for (int i = 0; i < text.size(); ++i) {
        const QChar expected = i == last ? QLatin1Char('.') : text[i];
        FUZZ_CHECK(komma[i] == expected, "Komma(%s) = %s", shown(text).constData(), shown(komma).constData());
    }
    checkReading(komma);
    return 0;
}
