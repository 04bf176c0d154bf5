// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/unit_conversion_logic.h"

#include "core/rtl.h"

// Builds an area conversion task for a given kind, or for a drawn one. The kinds that divide start
// from a multiple of z, so their answer is z itself or z / 10: z = 7 with kind 4 shows 7000 cm²
// and expects 0.7 m².
Conversion conversion(int z, int k) {
    Conversion c;
    switch (k) {
    case 1:
        c = {z, QStringLiteral("m²"), QStringLiteral("mm²"), 0};
        c.expected = c.shown * 1000000; // at most 1000000000, within 32 bits
        break;
    case 2:
        c = {10 * z, QStringLiteral("dm²"), QStringLiteral("cm²"), 0};
        c.expected = c.shown * 100;
        break;
    case 3:
        c = {100 * z, QStringLiteral("cm²"), QStringLiteral("dm²"), 0};
        c.expected = c.shown / 100.0;
        break;
    case 4:
        c = {1000 * z, QStringLiteral("cm²"), QStringLiteral("m²"), 0};
        c.expected = c.shown / 10000.0;
        break;
    default:
        c = {100000 * z, QStringLiteral("mm²"), QStringLiteral("m²"), 0};
        c.expected = c.shown / 1000000.0;
        break;
    }
    return c;
}

Conversion drawConversion() {
    // Two statements fix the order of the draws; as arguments of one call they could run in either
    // order.
    const int z = Random(1000) + 1;
    const int k = Random(5) + 1;
    return conversion(z, k);
}
