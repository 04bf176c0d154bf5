// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader gets from the windows beyond Qt's own interfaces: the program's
// labels, fields and announcements.

// Installs their interfaces; CreateForms calls it before any window exists.
void installAccessibility();
