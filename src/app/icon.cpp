#include "app/icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

static QPixmap drawIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x6f, 0xd9));
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.2, s * 0.2);

    // A swirl of three arcs in the colours of the exercises' verdicts and figures.
    const QColor colours[] = {QColor(0xff, 0xc8, 0x2e), QColor(0x4c, 0xd9, 0x64), QColor(0xff, 0xff, 0xff)};
    for (int i = 0; i < 3; ++i) {
        QPen pen(colours[i], s * 0.07, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const qreal r = s * (0.16 + 0.1 * i);
        p.drawArc(QRectF(s / 2 - r, s / 2 - r, 2 * r, 2 * r), (90 + 120 * i) * 16, 240 * 16);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(6, int(s * 0.22)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("+"));
    return pm;
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}
