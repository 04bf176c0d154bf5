// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arithmetic/tile.h"

#include "core/rtl.h"
#include "platform/focus_marks.h"
#include "platform/keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

TZahl::TZahl(QWidget* parent, CleverNumbers& pool) : TImage(parent, QString(), 0, 0, 55, 50), m_pool(pool) {
    setAccessibleDescription(QStringLiteral("Mit der Maus oder den Pfeiltasten in eine Lücke der Vorlage "
                                            "schieben, mit Umschalt in kleinen Schritten"));
    // Tab only: a tile dragged with the mouse leaves the focus in the field the pupil
    // was typing in, so the next digit still lands there.
    setFocusPolicy(Qt::TabFocus);
}

void TZahl::Bilden(int Nr, bool Neu) {
    Wert = takeNumber(m_pool);
    move(50 + 70 * Nr, 50);
    if (Neu) {
        setObjectName(QStringLiteral("ZAHLA%1").arg(Nr));
        resize(55, 50);
        setEnabled(true);
        show();
    }
    Canvas& c = canvas();
    // The canvas's own pen and brush: a black outline and white fill, which also wipes
    // the old number.
    c.Rectangle(0, 0, 55, 50);
    c.Font = designFont(Fonts::Picture18pt);
    c.TextOut(8, 10, IntToStr(Wert));
    setAccessibleName(QStringLiteral("Zahl %1").arg(Wert));
    refresh();
}

void TZahl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (button == Qt::LeftButton) {
        imove = true;
        mausclpos = QPoint(x, y);
        // The held tile lies above the others while it moves.
        raise();
        setCursor(Qt::DragMoveCursor);
    }
    TImage::MouseDown(button, shift, x, y);
}

void TZahl::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    if (!imove) return;
    // Moving by the pointer's offset keeps the grabbed point under the pointer.
    move(pos().x() + x - mausclpos.x(), pos().y() + y - mausclpos.y());
    TImage::MouseMove(shift, x, y);
}

void TZahl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    stopMoving();
    TImage::MouseUp(button, shift, x, y);
}

void TZahl::hideEvent(QHideEvent* event) {
    stopMoving();
    TImage::hideEvent(event);
}

void TZahl::stopMoving() {
    imove = false;
    unsetCursor();
}

void TZahl::keyPressEvent(QKeyEvent* event) {
    const std::optional<QPoint> step = arrowStep(event);
    if (!step || !parentWidget()) return TImage::keyPressEvent(event);
    const QRect window = parentWidget()->rect();
    const QPoint to(std::clamp(x() + step->x(), 0, window.width() - width()),
                    std::clamp(y() + step->y(), 0, window.height() - height()));
    // A drag by the step, grabbed at the centre, so a key does what the mouse does.
    if (to == pos()) return;
    dragBy(event->modifiers(), QPoint(width() / 2, height() / 2), to - pos());
    emit movedByKey();
}

void TZahl::paintEvent(QPaintEvent* event) {
    TImage::paintEvent(event);
    QPainter p(this);
    // At a fractional scale the tile covers one device pixel more or less depending on
    // where it lies, so the picture's right and bottom line can be cut off or leave a
    // white strip: the outline is drawn again along the device pixels it covers, over a
    // white band that takes the picture's own lines away.
    p.save();
    // As wide as the canvas draws a line at the ratio of what is painted on.
    const int line = std::max(1, int(std::lround(p.deviceTransform().m11()))), band = 2 * line + 1;
    const QRect covered = toDevicePixels(p, rect());
    const QRegion ring = QRegion(covered) - covered.adjusted(band, band, -band, -band);
    for (const QRect& r : ring)
        p.fillRect(r, toQColor(clWhite));
    for (const QRect& r : QRegion(covered) - covered.adjusted(line, line, -line, -line))
        p.fillRect(r, toQColor(clBlack));
    p.restore();
    if (!hasFocus() || !keyboardInUse(this)) return;
    drawFocusFrame(p, this, false);
}
