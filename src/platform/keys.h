#pragma once
// Keys that stand in for the mouse on the boards, tiles and markers.

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <optional>

class QKeyEvent;
class QPainter;
class QRect;

// An arrow key's step: 10 px, with Shift 1 px; nothing for other keys.
std::optional<QPoint> arrowStep(const QKeyEvent* event);

// The colour of every keyboard focus mark (tile and marker frames, the board's pen):
// none of the board's own colours, clear on white and beside black.
extern const QColor focusColour;

// A 2-px focus frame just inside the rectangle, round for the marker.
void drawFocusFrame(QPainter& painter, const QRect& inside, bool round);

// Whether the pupil is using the keyboard in the control's window: focus marks show only
// then, as ":focus-visible" does in a browser. It starts on focus by Tab or Backtab and
// on an arrow key or Space, and ends with a mouse or touch press in that window.
bool keyboardInUse(const QWidget* control);

// Rules for keys that hold in every window, installed once at start-up: the above, and
// that Alt with a letter never types that letter into a field, even where no button
// answers to it.
void installKeyRules();

// A drag of the control by offset, grabbed at grip in its own coordinates, as the mouse
// does it: press, move, and the release where the pointer ends once the control has
// followed it.
template <class Press, class Move, class Release>
void dragByKey(const QWidget* control, QPoint grip, QPoint offset, Press press, Move move, Release release) {
    const QPoint before = control->pos();
    press(grip);
    move(grip + offset);
    release(grip + offset - (control->pos() - before));
}
