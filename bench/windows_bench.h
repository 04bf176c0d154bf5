/*
 * Registration entry points; registerBoardBenchmarks already calls registerDrawingBenchmarks among
 * its own rows.
 */
#pragma once

void registerWindowBenchmarks();
void registerBoardBenchmarks();
void registerDrawingBenchmarks();
