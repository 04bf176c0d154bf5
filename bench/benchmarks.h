#pragma once
// The rows of the table, registered in the order they are printed.

void registerDrawingBenchmarks(); // the set square's picture against the raw limit
void registerBoardBenchmarks();   // the drawing board's tasks, drawing, the set square
void registerWindowBenchmarks();  // every other window
