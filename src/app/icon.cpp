// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/icon.h"

QIcon appIcon() {
    // The installed icon's PNG renderings; QIcon reads each size when first asked for it.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icons/zahlwirbel-%1.png").arg(size), QSize(size, size));
    return icon;
}
