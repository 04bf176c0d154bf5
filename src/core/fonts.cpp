// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <iterator>

namespace {
// Turns an enum value into a QFont through a table, and registers substitutes for the table's
// families that the system lacks. designFont only names a family, so a substitute comes into play
// when Qt looks that name up. The fonts folder is sought beside the executable, which needs the
// application object to exist first.
struct Entry {
    Fonts name;
    const char* family; // none: the application's font
    int pixelSize;
    int pointSize;
};

// Rows must follow the order of the enum, whose value is the index. A size of 0 is left unset.
constexpr Entry table[] = {
    {Fonts::Sans10, "Sans", 10, 0},       {Fonts::Sans12, "Sans", 12, 0},
    {Fonts::Sans14, "Sans", 14, 0},       {Fonts::Sans15, "Sans", 15, 0},
    {Fonts::Sans16, "Sans", 16, 0},       {Fonts::Sans17, "Sans", 17, 0},
    {Fonts::Sans19, "Sans", 19, 0},       {Fonts::Sans22, "Sans", 22, 0},
    {Fonts::Arial14, "Arial", 14, 0},     {Fonts::Arial16, "Arial", 16, 0},
    {Fonts::Arial17, "Arial", 17, 0},     {Fonts::Arial19, "Arial", 19, 0},
    {Fonts::Arial21, "Arial", 21, 0},     {Fonts::Times22, "Times New Roman", 22, 0},
    {Fonts::Fixed, nullptr, 0, 0},        {Fonts::Picture, "Sans", 12, 0},
    {Fonts::Picture12pt, nullptr, 0, 12}, {Fonts::Picture18pt, nullptr, 0, 18},
};
// Stops the build on a missing or extra row as long as Picture18pt stays the last enumerator;
// swapped rows show up only in designFont's assertion.
static_assert(std::size(table) == std::size_t(Fonts::Picture18pt) + 1);
} // namespace

QFont designFont(Fonts which) {
    const Entry& e = table[int(which)];
    Q_ASSERT(e.name == which);
    if (which == Fonts::Fixed) return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont f;
    if (e.family) f = QFont(QString::fromLatin1(e.family));
    if (e.pixelSize) f.setPixelSize(e.pixelSize);
    if (e.pointSize) f.setPointSize(e.pointSize);
    return f;
}

void useBundledFonts() {
    struct Bundled {
        const char* family; // as the layouts name it
        const char* font;   // what they are made for
        const char* file;
    };
    // Arial and Times New Roman, where a system has them, have the Liberation fonts' metrics.
    static constexpr Bundled bundled[] = {
        {"Sans", "DejaVu Sans", "DejaVuSans.ttf"},
        {"Arial", "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"Times New Roman", "Liberation Serif", "LiberationSerif-Regular.ttf"},
    };
    static bool done = false;
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    if (done || !dir.exists()) return;
    // Set only once the folder was found, so a call that finds none leaves a later one free to
    // try.
    done = true;
    const QStringList families = QFontDatabase::families();
    for (const Bundled& b : bundled) {
        const QString family = QString::fromLatin1(b.family), font = QString::fromLatin1(b.font);
        if (families.contains(family)) continue;
        if (!families.contains(font))
            QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(b.file)));
        // Needed even when the font is already installed: with DejaVu Sans but no Sans, only
        // loading the file is skipped.
        QFont::insertSubstitution(family, font);
    }
}
