// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader is told by the program's announcements, recorded in their order
// while this lives.

#include <QStringList>

struct Heard {
    Heard();
    ~Heard();
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    QStringList said;
};
