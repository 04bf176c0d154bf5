#include "app/icon.h"

// The same image as the installed icon: PNG renderings of assets/zahlwirbel.svg.
QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icons/zahlwirbel-%1.png").arg(size), QSize(size, size));
    return icon;
}
