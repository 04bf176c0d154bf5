// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every font the program writes in, named once. The windows and pictures are designed in
// pixels, so their fonts have pixel sizes, and a larger system font cuts no text; pictures
// write without antialiasing, some at a point size of their own.

#include <QFont>

enum class Fonts {
    Sans10,
    Sans12,
    Sans14,
    Sans15,
    Sans16,
    Sans17,
    Sans19,
    Sans22,
    Arial14,
    Arial16,
    Arial17,
    Arial19,
    Arial21,
    Times22,
    Fixed, // the system's fixed-pitch font
    Picture,
    Picture12pt,
    Picture18pt,
};

QFont designFont(Fonts which);

// The layouts are made for DejaVu Sans and the Liberation fonts, which a system may lack
// (Windows has none of them): where the program brings them in fonts/ beside it, each
// family of the layouts that the system does not have is given the brought font (once).
void useBundledFonts();
