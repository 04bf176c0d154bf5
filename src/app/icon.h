// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QIcon>

// The program's own icon, at every size it is asked for.
QIcon appIcon();
