// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keyboard access to the menu beyond the "&" letters of its captions: F10 opens the menu
// bar, and an item whose caption has no "&" is chosen by its first letter (with Alt on
// the menu bar), as long as no "&" letter of its menu claims that key. Where several
// items share the letter, each press selects the next of them.

class QMainWindow;

void installMenuKeys(QMainWindow* window);
