// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning the set square by one degree rebuilds its whole picture. This measures that
// rebuild at a new angle each time, and the masking that makes it transparent on screen,
// against the 16.7 ms of a frame at 60 Hz.

#include "geometry/set_square.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct Timing {
    double median, p10, p90;
};

Timing measure(int runs, const std::function<void(int)>& step) {
    std::vector<double> ms;
    ms.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step(i);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() / 10], ms[ms.size() * 9 / 10]};
}

void report(const char* what, const Timing& t) {
    std::printf("%-34s median %.3f ms  (p10 %.3f, p90 %.3f)  %.1f%% of a frame\n", what, t.median, t.p10,
                t.p90, 100.0 * t.median / (1000.0 / 60));
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget board;
    board.resize(842, 687);
    auto* geo = new TGeo(&board);
    GeoErzeugen(geo);

    constexpr int runs = 2000;
    // Every step a different whole angle, as the spin edit gives them, over the full range.
    auto angle = [](int i) { return double(i % 721 - 360); };
    for (int i = 0; i < 200; ++i) { // warm the glyph caches
        geo->dw = angle(i);
        geo->GeoBild();
    }

    std::printf("GeoBild, %d runs, each at a new angle\n", runs);
    report("GeoBild", measure(runs, [&](int i) {
               geo->dw = angle(i + 1);
               geo->GeoBild();
           }));
    qint64 sink = 0;
    report("GeoBild + transparent picture", measure(runs, [&](int i) {
               geo->dw = angle(i + 1);
               geo->GeoBild();
               sink += geo->canvas().shownImage().cacheKey();
           }));
    return sink == 42 ? 1 : 0;
}
