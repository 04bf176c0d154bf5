// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's accessibility events in the order a screen reader can follow.

class QWidget;

// Tells a screen reader of the edit's focus before the edit moves its caret. Qt reports the
// caret first, and Orca takes a field whose caret moves for its focus without a word, so a
// field reached by Tab would be silent.
void focusBeforeCaret(QWidget* edit);

// Puts the program's handler in front of Qt's accessibility bridge.
void installEventOrder();
