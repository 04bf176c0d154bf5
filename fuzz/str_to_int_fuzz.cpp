// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-number conversion: it accepts exactly blanks or tabs, an optional sign and
// decimal digits within 32 bits; what it accepts prints back to an equal number, and
// what it refuses raises exactly the message the pupil sees.

#include "core/rtl.h"
#include "fuzz_support.h"

namespace {
// The grammar, checked apart from the conversion: the value as a decimal text without
// sign and leading zeros, or nothing when the text is not a whole number.
bool wholeNumber(const QString& text, bool& negative, QString& digits) {
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    negative = i < text.size() && text[i] == QLatin1Char('-');
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    digits = text.mid(i);
    if (digits.isEmpty()) return false;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return true;
}

// Whether the digits lie within the 32-bit range, compared as texts of equal length.
bool fits(bool negative, const QString& digits) {
    const QString limit = QLatin1String(negative ? "2147483648" : "2147483647");
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QString text = in.rest();

    bool negative = false;
    QString digits;
    const bool expected = wholeNumber(text, negative, digits) && fits(negative, digits);

    bool accepted = false;
    int value = 0;
    try {
        value = StrToInt(text);
        accepted = true;
    } catch (const ConvertError& e) {
        FUZZ_CHECK(e.message() == QLatin1Char('"') + text + QLatin1String("\" is an invalid integer"),
                   "message %s for %s", shown(e.message()).constData(), shown(text).constData());
    }
    FUZZ_CHECK(accepted == expected, "accepted %d for %s", accepted, shown(text).constData());
    // The variant without the error agrees, whatever fallback it is given.
    FUZZ_CHECK(StrToIntDef(text, 1) == (accepted ? value : 1), "StrToIntDef for %s", shown(text).constData());
    FUZZ_CHECK(StrToIntDef(text, -7) == (accepted ? value : -7), "StrToIntDef for %s",
               shown(text).constData());
    if (!accepted) return 0;

    // Printed back: the same digits, a minus only for a negative value, and read again equal.
    const QString printed = IntToStr(value);
    const QString canonical =
        (negative && digits != QLatin1String("0") ? QStringLiteral("-") : QString()) + digits;
    FUZZ_CHECK(printed == canonical, "%s printed as %s", shown(text).constData(), shown(printed).constData());
    FUZZ_CHECK(StrToInt(printed) == value, "%s does not read back", shown(printed).constData());
    return 0;
}
