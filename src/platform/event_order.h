// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's accessibility events as a screen reader can follow them while the focus arrives at
// a control. The program's handler stands in front of Qt's bridge only from a control's
// focus-in until Qt reports that focus; every other event takes Qt's own way.

#include <QtGlobal>

class QString;
class QWidget;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Tells a screen reader of the edit's focus before the edit moves its caret. Qt reports the
// caret first, and Orca 43 takes a field whose caret moves for its focus without a word, so
// a field reached by Tab would be silent (Orca 48 on Qt 6.8 says it).
void focusBeforeCaret(QWidget* edit);
#endif

// The focus arriving at `widget` now is not reported; `said` is announced instead.
void sayInsteadOfFocus(QWidget* widget, const QString& said);
