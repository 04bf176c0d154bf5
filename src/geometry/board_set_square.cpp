// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The set square on the drawing board: switched on and off, dragged by its marker,
// turned with the spin edit, and removed whenever the window closes.
#include "geometry/board.h"

#include "core/rtl.h"
#include "geometry/set_square.h"
#include "platform/announcer.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {
const QString setSquareOn = QStringLiteral("&Geodreieck an");
const QString setSquareOff = QStringLiteral("&Geodreieck aus");
// The marker's top left corner lies this far right of and below the set square's, so
// its centre sits on the zero of the scale.
constexpr int markerOffset = 290;

// A windowed control of the platform is a window of its own: it paints its whole
// rectangle, in its parent's colour where it draws nothing, before its face.
class OwnBackground : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* control = static_cast<QWidget*>(watched);
            QPainter(control).fillRect(control->rect(),
                                       control->parentWidget()->palette().color(QPalette::Window));
        }
        return false;
    }
};

// The set square is an image control, which the platform paints above the board, the
// labels and the marker but beneath every windowed control: buttons, the spin edit, radio
// buttons and the panel. Nothing of it shows through a gap between letters or a rounded
// corner of those either.
void stackAsImageControl(TGeo* geo) {
    auto* background = new OwnBackground(geo);
    QWidget* lowest = nullptr;
    for (QObject* child : geo->parentWidget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == geo || qobject_cast<QLabel*>(control) || qobject_cast<TImage*>(control) ||
            qobject_cast<TShape*>(control))
            continue;
        if (!control->autoFillBackground()) control->installEventFilter(background);
        if (!lowest) lowest = control;
    }
    if (lowest) geo->stackUnder(lowest);
}
} // namespace

void TForm10::Button6Click() {
    if (Button6->text() == setSquareOn) {
        Shape1->move(315, 315);
        Geo = new TGeo(client());
        stackAsImageControl(Geo);
        GeoErzeugen(Geo);
        Shape1->show();
        describeMarker();
    } else {
        removeSetSquare();
    }
    Button6->setText(Button6->text() == setSquareOn ? setSquareOff : setSquareOn);
    announce(this, {Geo ? QStringLiteral("Geodreieck an") : QStringLiteral("Geodreieck aus")});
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
    // The focused angle field says its own value.
    if (!FloatSpinEdit1->hasFocus())
        announceAfterPause(this, QStringLiteral("Geodreieck auf %1 Grad gedreht").arg(int(Geo->dw)));
}

void TForm10::Shape1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
    if (button != Qt::LeftButton) return;
    smove = true;
    mausclpos = QPoint(X, Y);
}

void TForm10::Shape1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (!smove) return;
    const QPoint before = Shape1->pos();
    Shape1->move(Shape1->x() + X - mausclpos.x(), Shape1->y() + Y - mausclpos.y());
    if (Geo) Geo->move(Shape1->x() - markerOffset, Shape1->y() - markerOffset);
    if (Shape1->pos() == before) return;
    describeMarker();
    // Told as the pen is: once the keys or the mouse pause.
    announceAfterPause(this, markerPlace());
}

QString TForm10::markerPlace() const {
    const QPoint centre = Shape1->geometry().topLeft() + QPoint(Shape1->width() / 2, Shape1->height() / 2);
    return setSquarePlace(centre - Image1->pos(), task());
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
    if (!Geo) return;
    // From the angle shown: a set square switched on again starts unturned, whatever
    // the field still holds.
    const double to = std::clamp(Geo->dw + degrees, FloatSpinEdit1->minimum(), FloatSpinEdit1->maximum());
    if (to == Geo->dw) return;
    if (to == FloatSpinEdit1->value())
        FloatSpinEdit1Change();
    else
        FloatSpinEdit1->setValue(to);
}
