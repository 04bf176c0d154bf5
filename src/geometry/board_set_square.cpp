// The set square on the drawing board: switched on and off, dragged by its marker,
// turned with the spin edit, and removed whenever the window closes.
#include "geometry/board.h"

#include "geometry/set_square.h"
#include "platform/rtl.h"

namespace {
const QString setSquareOn = QStringLiteral("&Geodreieck an");
const QString setSquareOff = QStringLiteral("&Geodreieck aus");
// The marker's top left corner lies this far right of and below the set square's, so
// its centre sits on the zero of the scale.
constexpr int markerOffset = 290;
} // namespace

void TForm10::Button6Click() {
    if (Button6->text() == setSquareOn) {
        Shape1->move(315, 315);
        // Created after the marker, so it lies above the marker and the board.
        Geo = new TGeo(this);
        GeoErzeugen(Geo);
        Shape1->show();
    } else {
        removeSetSquare();
    }
    Button6->setText(Button6->text() == setSquareOn ? setSquareOff : setSquareOn);
}

void TForm10::removeSetSquare() {
    delete Geo;
    Geo = nullptr;
    Shape1->hide();
}

void TForm10::FloatSpinEdit1Change() {
    if (!Geo) return;
    Geo->dw = double(RoundHalfEven(FloatSpinEdit1->value()));
    Geo->GeoBild();
}

void TForm10::Shape1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
    if (button != Qt::LeftButton) return;
    smove = true;
    mausclpos = QPoint(X, Y);
}

void TForm10::Shape1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (!smove) return;
    Shape1->move(Shape1->x() + X - mausclpos.x(), Shape1->y() + Y - mausclpos.y());
    if (Geo) Geo->move(Shape1->x() - markerOffset, Shape1->y() - markerOffset);
}

void TForm10::Shape1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    smove = false;
}

void TForm10::FormClose() {
    if (Button6->text() != setSquareOff) return;
    removeSetSquare();
    Button6->setText(setSquareOn);
}

void TForm10::turnSetSquareBy(int degrees) {
    FloatSpinEdit1->setValue(FloatSpinEdit1->value() + degrees);
}
