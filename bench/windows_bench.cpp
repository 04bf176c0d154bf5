// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window's buttons as the pupil presses them, each with the repaint of the whole
// window (grab), and the opening of every window from the menu.
#include "benchmarks.h"

#include "drive.h"
#include "platform/string_grid.h"
#include "table.h"

#include "geometry/set_square.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPixmap>

namespace {
// Drives the windows through their own controls and times what a press costs. Most bodies run
// inside inWindow's callback, look up controls by object name and give timeSteps two parts: an
// untimed one that brings the window into the right state, and a timed one that acts and usually
// repaints. The two register functions turn these bodies into table rows, with an Exercise
// carrying the names a body needs. A window that does not open, or a set square that stays off,
// ends as a skipped row and not as a figure.
QAbstractButton* button(QWidget* w, const char* name) {
    return qobject_cast<QAbstractButton*>(child(w, name));
}

// Copied into the registered benchmarks, which run long after registration. The const char*
// members stay bare pointers in every copy, so they must point to text that lives as long as the
// program, such as literals; group is a string of its own because the board's names are put
// together at run time.
struct Exercise {
    std::string group;
    const char* menu;
    const char* neu;
    const char* pruefen;                    // nullptr where the task has no check
    std::function<void(QDialog*)> answer{}; // types an answer; by default "0" in every edit field
};

// An empty std::function tests false and brings the "0" default. A task where nothing is to be
// typed therefore needs a lambda that does nothing, not a missing answer.
void typeAnswer(const Exercise& ex, QDialog* w) {
    if (ex.answer)
        ex.answer(w);
    else
        fillEdits(w, QStringLiteral("0"));
}

// Callers mostly pass the inWindow call itself as the argument, so the whole benchmark has already
// run inside it when opened is looked at here.
void skipUnlessOpened(benchmark::State& state, bool opened) {
    if (!opened) state.SkipWithError("the menu item opened no window");
}

// From the menu command to the window's first paint; closing it is not counted. The
// process's first opening of each window is timed in a fresh process of its own.
void openBench(benchmark::State& state, const char* menu) {
    // This untimed round keeps the costs of a first opening out of the figures, and its result
    // decides whether the loop starts at all.
    bool opened = inWindow(menu, [&](QDialog* w) { repaintWhole(w); });
    for (auto _ : state) {
        if (!opened) break;
        // The timer starts ahead of the menu command and is stopped in the callback right after
        // the paint, so whatever inWindow does after the callback is left out.
        const StepTimer t;
        opened = inWindow(menu, [&](QDialog* w) {
            repaintWhole(w);
            t.stop(state);
        });
    }
    // Has to follow the loop: Google Benchmark accepts a loop left by break only when the run is
    // marked as skipped.
    skipUnlessOpened(state, opened);
}

void addOpenRow(const std::string& group, const char* menu) {
    addRow(group, "open from the menu, first paint", Target::Handler,
           [menu](benchmark::State& s) { openBench(s, menu); });
}

// Nothing to prepare and nothing pressed: the figure tells how much of a "+ repaint" row of the
// same window is painting.
void repaintBench(benchmark::State& state, const char* menu) {
    skipUnlessOpened(state, inWindow(menu, [&](QDialog* w) {
                         timeSteps(
                             state, [] {}, [&] { repaintWhole(w); });
                     }));
}

void neuBench(benchmark::State& state, const Exercise& ex) {
    skipUnlessOpened(state, inWindow(ex.menu, [&](QDialog* w) {
                         QAbstractButton* neu = button(w, ex.neu);
                         // Stays nullptr for a task without a check; judged then does nothing and
                         // "&Neu" is pressed straight away.
                         QAbstractButton* pruefen = ex.pruefen ? button(w, ex.pruefen) : nullptr;
                         // Where "&Neu" hides until the task is judged, the pupil judges first.
                         auto judged = [&] {
                             // Looked at before every round, because the press that was just timed
                             // may have hidden the button again. Answering and judging happen
                             // here, outside the timing.
                             if (!neu->isVisible() && pruefen) {
                                 typeAnswer(ex, w);
                                 pruefen->click();
                             }
                         };
                         timeSteps(state, judged, [&] {
                             neu->click();
                             repaintWhole(w);
                         });
                     }));
}

// ex.pruefen must not be nullptr here; the registering functions add this row only for tasks that
// have a check.
void pruefenBench(benchmark::State& state, const Exercise& ex) {
    skipUnlessOpened(state, inWindow(ex.menu, [&](QDialog* w) {
                         QAbstractButton* neu = button(w, ex.neu);
                         QAbstractButton* pruefen = button(w, ex.pruefen);
                         // Each check judges a freshly posed task.
                         auto posed = [&] {
                             // click() works on a hidden button too, as long as it is enabled, so
                             // no look at the visibility is needed as in neuBench. Posing and
                             // typing stay untimed.
                             neu->click();
                             typeAnswer(ex, w);
                         };
                         timeSteps(state, posed, [&] {
                             pruefen->click();
                             repaintWhole(w);
                         });
                     }));
}

// Digits typed into a row of the worksheet.
void fillGridRow(QDialog* w, int row, int fromCol, int toCol) {
    auto* grid = w->findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
    // Both ends are included and each cell gets the last digit of its column number: columns 1 to
    // 5 receive 1, 2, 3, 4, 5, and a column 10 would receive 0. SetCells takes the column first,
    // then the row.
    for (int c = fromCol; c <= toCol; ++c)
        grid->SetCells(c, row, QString::number(c % 10));
}

// One mouse move of a held tile: the tile follows by 4 pixels, back and forth.
void tileDragBench(benchmark::State& state) {
    skipUnlessOpened(state, inWindow("MenuItem6", [&](QDialog* w) {
                         QWidget* tile = child(w, "ZAHLA0");
                         const QPoint grip(20, 20);
                         // Pressed once before the rounds and held through all of them, so that
                         // each timed step is a move alone, without picking the tile up.
                         mousePress(tile, grip);
                         int step = 4;
                         timeSteps(
                             state, [] {},
                             [&] {
                                 mouseDrag(tile, grip + QPoint(step, 0));
                                 repaintWhole(w);
                                 // The sign flips each round, so the pointer goes to x = 24, 16,
                                 // 24, ... around the grip at 20. Without it the tile would wander
                                 // off in one direction as the iterations add up.
                                 step = -step;
                             });
                         mouseRelease(tile, grip);
                     }));
}

// ex is often a temporary of the caller, so each lambda takes a copy; a captured reference would
// dangle by the time the benchmark runs.
void addExercise(const Exercise& ex) {
    addOpenRow(ex.group, ex.menu);
    addRow(ex.group, "repaint alone", Target::None, [ex](benchmark::State& s) { repaintBench(s, ex.menu); });
    addRow(ex.group, "\"&Neu\" + repaint", Target::Handler, [ex](benchmark::State& s) { neuBench(s, ex); });
    if (ex.pruefen)
        addRow(ex.group, "\"&Prüfen\" + repaint", Target::Handler,
               [ex](benchmark::State& s) { pruefenBench(s, ex); });
}

// A closing button pressed in its open window; the window is closed by it.
void closeBench(benchmark::State& state, const char* menu, const char* buttonName) {
    // One untimed press first, as timeSteps does it. timeSteps itself does not fit here, since the
    // press closes the window and each round needs a newly opened one.
    bool opened = inWindow(menu, [&](QDialog* w) { button(w, buttonName)->click(); });
    for (auto _ : state) {
        if (!opened) break;
        opened = inWindow(menu, [&](QDialog* w) {
            // Looked up before the timer starts, so that only the click is measured, not the
            // opening or the search for the button.
            QAbstractButton* b = button(w, buttonName);
            timeStep(state, [&] { b->click(); });
        });
    }
    skipUnlessOpened(state, opened);
}
} // namespace

// Rows appear in the order of these calls, since addRow appends. In each Exercise the menu item
// comes first, then the button for a new task, then the one that checks it; where no answer
// follows, the edit fields get "0".
void registerWindowBenchmarks() {
    addOpenRow("Form2 \"Schwierigkeitsgrad\"", "schwierigkeitsgrad");
    addRow("Form2 \"Schwierigkeitsgrad\"", "\"&Ok\" (takes the level, closes)", Target::Handler,
           [](benchmark::State& s) { closeBench(s, "schwierigkeitsgrad", "BitBtn1"); });
    addOpenRow("Form4 \"Gesamtauswertung\"", "Gesamtauswertung");
    addOpenRow("Form5 \"Fehlerliste\"", "Fehlerliste");

    addExercise({"Form3 \"&Addieren\"", "addieren1", "Button1", "Button2"});
    addExercise({"Form3 \"&Gemischt\" (negative)", "gemischt2", "Button1", "Button2"});
    addExercise({"Form6 \"&Geschickes Rechnen\"", "MenuItem6", "Button1", "Button2"});
    addRow("Form6 \"&Geschickes Rechnen\"", "drag step of a tile + repaint", Target::Handler, tileDragBench);
    addExercise({"Form7 \"&Flächenberechungen\"", "Flaechen", "Button1", "Button2"});
    addExercise({"Form7 \"Flaechen&berechnungen1\"", "Flaechenberechnungen1", "Button1", "Button2"});
    addExercise({"Form8 \"&Umrechnungen\"", "flaechenumrechnungen", "Button1", "Button2"});
    addExercise({"Form9 \"Mit &Klammern rechnen\"", "klammern", "Button1", "Button2"});
    addExercise({"Form11 \"Kürzen\"", "Kuerzen", "Button1", "Button2",
                 [](QDialog* w) { fillEdits(w, QStringLiteral("2")); }});
    addExercise({"Form11 \"&Erweitern\"", "Erweitern", "Button1", "Button2",
                 [](QDialog* w) { fillEdits(w, QStringLiteral("2")); }});
    addExercise({"Form12 \"&Vergleichen\"", "Vergleichen", "Button1", "Button2",
                 [](QDialog* w) { fillEdits(w, QStringLiteral("<")); }});
    // Types 1, 2, 3, 4, 5 into columns 1 to 5 of row 4. It has a name because the "&Lösung" row
    // below reuses its group.
    const Exercise subtraction{"Form13 \"&Mehrfaches Subtrahieren\"", "MenuItem16", "BitBtn3", "BitBtn2",
                               [](QDialog* w) { fillGridRow(w, 4, 1, 5); }};
    addExercise(subtraction);
    addRow(subtraction.group, "\"&Lösung\" + repaint", Target::Handler, [](benchmark::State& s) {
        // Borrows pruefenBench for another button by putting BitBtn1 in the place of the check.
        // The group may stay empty, as pruefenBench does not read it, and the empty lambda leaves
        // the new task unanswered.
        pruefenBench(s, {"", "MenuItem16", "BitBtn3", "BitBtn1", [](QDialog*) {}});
    });
    addExercise({"Form13 \"&Dividieren\"", "MenuItem3", "BitBtn3", "BitBtn2",
                 [](QDialog* w) { fillGridRow(w, 1, 0, 8); }});
}

namespace {
// A press and a release on the board: the pupil's line or mark is drawn on release.
void boardStrokeBench(benchmark::State& state, const char* menu, const char* arm) {
    skipUnlessOpened(state, inWindow(menu, [&](QDialog* w) {
                         QWidget* board = child(w, "Image1");
                         QAbstractButton* armer = button(w, arm);
                         // The arming button is clicked before every stroke, outside the timing,
                         // so each round draws under the same conditions even if a finished stroke
                         // ends the drawing mode.
                         timeSteps(
                             state, [&] { armer->click(); },
                             [&] {
                                 mousePress(board, QPoint(120, 140));
                                 mouseRelease(board, QPoint(420, 300));
                                 repaintWhole(w);
                             });
                     }));
}

void angleAnswerBench(benchmark::State& state) {
    skipUnlessOpened(state, inWindow("MenuItem11", [&](QDialog* w) {
                         QWidget* acute = child(w, "RadioButton6");
                         QAbstractButton* neu = button(w, "Button1");
                         // A new task before each answer, untimed, so that no round presses a
                         // radio button in a task already answered.
                         timeSteps(
                             state, [&] { neu->click(); },
                             [&] {
                                 // Press and release are sent as mouse events instead of click(),
                                 // so that work hanging on either event is part of the time.
                                 mousePress(acute, QPoint(8, 8));
                                 mouseRelease(acute, QPoint(8, 8));
                                 repaintWhole(w);
                             });
                     }));
}

// "&Geodreieck an" as the pupil presses it; false if no set square came.
bool switchSetSquareOn(QDialog* w) {
    QAbstractButton* b = button(w, "Button6");
    // The caption names what the next press does, so "&Geodreieck an" means that it is off now. A
    // set square already on is left alone, and reading the caption again afterwards tells whether
    // the press took effect.
    if (b->text() == QStringLiteral("&Geodreieck an")) b->click();
    return b->text() == QStringLiteral("&Geodreieck aus");
}

const char* const noSetSquare = "the set square did not switch on";

// Each step turns the set square to an angle it did not have before.
void turnBench(benchmark::State& state) {
    skipUnlessOpened(state, inWindow("MenuItem9", [&](QDialog* w) {
                         if (!switchSetSquareOn(w)) {
                             // The return leaves only the callback, before any iteration has run;
                             // the error set here is what marks the row as skipped.
                             state.SkipWithError(noSetSquare);
                             return;
                         }
                         auto* spin = qobject_cast<QDoubleSpinBox*>(child(w, "FloatSpinEdit1"));
                         int angle = int(spin->value());
                         // Counts up by one degree and wraps: 358, 359, -359, -358. Two rounds in
                         // a row never share a value, which matters because a spin box given the
                         // value it already has reports no change, and no turn would be timed.
                         auto next = [&] { angle = angle >= 359 ? -359 : angle + 1; };
                         timeSteps(state, next, [&] {
                             spin->setValue(angle);
                             repaintWhole(w);
                         });
                     }));
}

// GeoBild itself at a new angle each time, on the set square the board switched on.
void geoBildBench(benchmark::State& state) {
    skipUnlessOpened(state, inWindow("MenuItem9", [&](QDialog* w) {
                         // Searched for only after the switch, so nullptr covers both cases: the
                         // button did not switch, or there is no TGeo in the window.
                         TGeo* geo = switchSetSquareOn(w) ? w->findChild<TGeo*>() : nullptr;
                         if (!geo) {
                             state.SkipWithError(noSetSquare);
                             return;
                         }
                         int angle = 0;
                         // Sets the angle straight in the object, untimed and past the spin box,
                         // so that the step holds GeoBild alone, with neither the box's handler
                         // nor a repaint.
                         auto next = [&] { geo->dw = angle = angle >= 359 ? -359 : angle + 1; };
                         timeSteps(state, next, [&] { geo->GeoBild(); });
                     }));
}

void switchBench(benchmark::State& state) {
    skipUnlessOpened(state, inWindow("MenuItem9", [&](QDialog* w) {
                         QAbstractButton* b = button(w, "Button6");
                         // Must start switched on: the untimed click then turns it off and the
                         // timed click turns it on. Starting from off, the two would swap and the
                         // row would show the switching off.
                         if (!switchSetSquareOn(w)) {
                             state.SkipWithError(noSetSquare);
                             return;
                         }
                         timeSteps(
                             state,
                             [&] {
                                 b->click(); /* off */
                             },
                             [&] {
                                 b->click();
                                 repaintWhole(w);
                             });
                     }));
}

void markerDragBench(benchmark::State& state) {
    skipUnlessOpened(state, inWindow("MenuItem9", [&](QDialog* w) {
                         // The set square comes first, then the marker is gripped and held through
                         // all rounds, as with the tile in tileDragBench.
                         if (!switchSetSquareOn(w)) {
                             state.SkipWithError(noSetSquare);
                             return;
                         }
                         QWidget* marker = child(w, "Shape1");
                         const QPoint grip(10, 10);
                         mousePress(marker, grip);
                         int step = 4;
                         timeSteps(
                             state, [] {},
                             [&] {
                                 mouseDrag(marker, grip + QPoint(step, 0));
                                 repaintWhole(w);
                                 // Back and forth around the grip at 10: x = 14, 6, 14, so the
                                 // marker stays near its place however many iterations run.
                                 step = -step;
                             });
                         mouseRelease(marker, grip);
                     }));
}
} // namespace

void registerBoardBenchmarks() {
    // A check of nullptr marks a task without a checking button: it gets no "&Prüfen" row, and
    // neuBench skips the judging.
    const struct {
        const char* caption;
        const char* menu;
        const char* check;
    } tasks[] = {
        {"Räumliches Zeichnen", "RZeichnen", "Button2"},
        {"Geraden zeichnen", "geraden", "Button5"},
        {"Abstand-Punkt Gerade", "MenuItem17", nullptr},
        {"Achsenspiegelung", "MenuItem9", "Button5"},
        {"Punktspiegelung", "MenuItem10", "Button5"},
        {"Spiegelgerade suchen", "MenuItem12", "Button5"},
        {"Suche den Spiegelpunkt", "MenuItem14", "Button5"},
        {"Winkelarten", "MenuItem11", nullptr},
    };
    for (const auto& t : tasks) {
        const std::string group = std::string("Form10 \"") + t.caption + "\"";
        // The lambda does nothing on purpose: with no answer at all, typeAnswer would write "0"
        // into the window's edit fields.
        Exercise ex{group, t.menu, "Button1", t.check, [](QDialog*) {}};
        addOpenRow(group, ex.menu);
        addRow(group, "\"&Neu\" (Leeren) + repaint", Target::Handler,
               [ex](benchmark::State& s) { neuBench(s, ex); });
        if (ex.pruefen)
            addRow(group, "\"&Prüfen\" (model solution) + repaint", Target::Handler,
                   [ex](benchmark::State& s) { pruefenBench(s, ex); });
    }
    addRow("Form10 \"Geraden zeichnen\"", "draw a line (press, release) + repaint", Target::Handler,
           [](benchmark::State& s) { boardStrokeBench(s, "geraden", "Button3"); });
    addRow("Form10 \"Achsenspiegelung\"", "draw a line (press, release) + repaint", Target::Handler,
           [](benchmark::State& s) { boardStrokeBench(s, "MenuItem9", "RadioButton2"); });
    addRow("Form10 \"Winkelarten\"", "answer \"spitzer Winkel\" + repaint", Target::Handler,
           angleAnswerBench);
    // One repaint row stands for all the board's tasks, taken with the menu item of
    // "Achsenspiegelung".
    addRow("Form10", "repaint alone", Target::None,
           [](benchmark::State& s) { repaintBench(s, "MenuItem9"); });

    // The raw limit right before GeoBild, so the two are held against each other under the
    // same load of the machine.
    registerDrawingBenchmarks();
    addRow("Set square", "GeoBild at a new angle", Target::GeoBild, geoBildBench);
    addRow("Set square", "turn by one degree + repaint", Target::Handler, turnBench);
    addRow("Set square", "\"&Geodreieck an\" + repaint", Target::Handler, switchBench);
    addRow("Set square", "drag step of the marker + repaint", Target::Handler, markerDragBench);
}
