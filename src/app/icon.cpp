// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/icon.h"

QIcon appIcon() {
    // The installed icon's PNG renderings. Qt 6.4 decodes each as it is added, not when
    // first asked for; an X11 desktop asks for every size when the window is shown anyway.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icons/zahlwirbel-%1.png").arg(size), QSize(size, size));
    return icon;
}
