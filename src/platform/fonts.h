#pragma once
// Every font the program writes in, named once. The windows are designed in pixels, so
// their fonts have pixel sizes; pictures write in the application's font, without
// antialiasing, at its own size or at a point size of their own.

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
