// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of the table, registered in the order they are printed.

void registerBoardBenchmarks();   // the drawing board's tasks, drawing, the set square
void registerDrawingBenchmarks(); // the raw limit for the set square's picture (by the above)
void registerWindowBenchmarks();  // every other window
