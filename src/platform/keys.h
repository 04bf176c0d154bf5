#pragma once
// Keys that stand in for the mouse on the boards, tiles and markers.

#include <QColor>
#include <QPoint>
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
