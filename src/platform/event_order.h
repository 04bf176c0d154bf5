// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's accessibility events as a screen reader can follow them while the focus arrives at
// a control. The program's handler stands in front of Qt's bridge only from a control's
// focus-in until Qt reports that focus; every other event takes Qt's own way.

class QString;
class QWidget;

// Tells a screen reader of the edit's focus before the edit moves its caret. Qt reports the
// caret first, and Orca takes a field whose caret moves for its focus without a word, so a
// field reached by Tab would be silent.
void focusBeforeCaret(QWidget* edit);

// The focus arriving at `widget` now is not reported; `said` is announced instead.
void sayInsteadOfFocus(QWidget* widget, const QString& said);
