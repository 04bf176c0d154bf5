// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/area_grid_logic.h"

#include "core/rtl.h"

#include <QStringList>
#include <algorithm>
#include <map>

// Computes figures on squared paper in grid squares and pixels, and describes them in German. The
// draw functions choose random parameters in a fixed order, and the spokenFigure overloads work
// from the finished struct, so words and picture rest on the same numbers. The pixel offsets in
// gridSquare and trapezoid must stay equal, or the two kinds of figure would sit differently on
// the grid.
int gridCentre(int extent) {
    return static_cast<int>(RoundHalfEven(extent / 2.0));
}

FigureKind figureKindFromCaption(const QString& caption) {
    if (caption.endsWith(QLatin1Char('n'))) return FigureKind::Staircase;
    if (caption.endsWith(QLatin1Char('1'))) return FigureKind::Trapezoid;
    return FigureKind::None;
}

QRect gridSquare(int u, int v) {
    // The shifts -10 and 6 put the squares onto the grid lines at x = 20 + 30 i, y = 36 + 30 j.
    return QRect(GridPitch * u - 10, GridPitch * v + 6, GridPitch, GridPitch);
}

// The start square stands alone at column s, and each row then begins at s + 1. The extremes are
// column 11 + 10 = 21 and row 6 + 7 = 13, whose square ends at pixel 650 across and 426 down,
// inside the drawing area.
Staircase drawStaircase() {
    Staircase st;
    const int s = Random(10) + 2;
    const int t = Random(4) + 3;
    st.squares.push_back({s, t});
    st.area = 1;
    const int q = Random(8);
    for (int j = 0; j <= q; ++j) {
        const int w = Random(8) + 3;
        for (int i = 1; i <= w; ++i) {
            st.squares.push_back({s + i, t + j});
            ++st.area;
        }
    }
    return st;
}

Trapezoid trapezoid(int a, int b, int c, int d) {
    // The mean of the sides d and d - 2 is d - 1, so d = 5 and b = 3 give 4 * 3 = 12 squares.
    Trapezoid tz{a, b, c, d, {}, (d - 1) * b};
    const int top = GridPitch * a + 6;
    const int bottom = GridPitch * (a + b) + 6;
    const int left = GridPitch * c - 10;
    const int right = GridPitch * (c + d) - 10;
    // The bottom side is drawn in by one square at each end; at d = 2 both bottom corners fall on
    // the same point.
    tz.corners = {{left, top}, {right, top}, {right - GridPitch, bottom}, {left + GridPitch, bottom}};
    return tz;
}

Trapezoid drawTrapezoid() {
    const int a = Random(5) + 1;
    const int b = Random(5) + 1;
    const int c = Random(10) + 1;
    const int d = Random(9) + 2; // 2..10: d = 2 is a triangle, d = 1 would cross itself
    return trapezoid(a, b, c, d);
}

namespace {
// A length of so many grid squares, in cm with a decimal comma: "2 cm", "1,5 cm".
QString cm(int squares) {
    return QString::number(squares / 2) + (squares % 2 ? QStringLiteral(",5") : QString()) +
           QStringLiteral(" cm");
}
} // namespace

QString spokenFigure(const Staircase& st) {
    // Each row of squares: its first column and its length.
    std::map<int, std::pair<int, int>> rows;
    for (const QPoint& sq : st.squares) {
        // A new row enters with length 0 and is counted just below; the map's key order later
        // gives the rows from top to bottom.
        auto [it, added] = rows.try_emplace(sq.y(), sq.x(), 0);
        it->second.first = std::min(it->second.first, sq.x());
        ++it->second.second;
    }
    struct Rect {
        int start, width, height;
    };
    std::vector<Rect> rects;
    for (const auto& [row, span] : rows) {
        // Only neighbouring rows of equal start and length merge. The first row of a drawn
        // staircase starts one column further left, so it stays a rectangle of its own.
        if (!rects.empty() && rects.back().start == span.first && rects.back().width == span.second)
            ++rects.back().height;
        else
            rects.push_back({span.first, span.second, 1});
    }
    QStringList sizes;
    for (const Rect& r : rects)
        sizes << cm(r.width) + QStringLiteral(" breit und ") + cm(r.height) + QStringLiteral(" hoch");
    if (sizes.size() == 1) return QStringLiteral("Ein Rechteck, ") + sizes.first() + QLatin1Char('.');
    return QStringLiteral("Eine Figur aus %1 Rechtecken übereinander, von oben nach unten: ")
               .arg(sizes.size()) +
           sizes.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString spokenFigure(const Trapezoid& tz) {
    if (tz.d == 2)
        return QStringLiteral("Ein Dreieck mit der Grundseite %1 und der Höhe %2.").arg(cm(tz.d), cm(tz.b));
    return QStringLiteral("Ein Trapez mit den parallelen Seiten %1 und %2 und der Höhe %3.")
        .arg(cm(tz.d), cm(tz.d - 2), cm(tz.b));
}
