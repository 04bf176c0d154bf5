// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The answer fields as a screen reader reads them. Qt's own interface (6.4 and 6.8) reports
// each character as a style run of no length, and Orca 43, which reads a field by its runs,
// said "1" for a field that holds "12" when the focus came to it; it also places the
// characters as if no field had margins or centred its text.

class QAccessibleInterface;
class QLineEdit;

// The interface of a field of the program's windows: its text is one run without style,
// its characters lie where they are drawn.
QAccessibleInterface* editFieldInterface(QLineEdit* edit);
