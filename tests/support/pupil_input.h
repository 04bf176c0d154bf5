// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Input as a pupil produces it, for the reliability tests: typing on the keyboard (which
// cannot produce control characters), pasting (which can), the texts a hostile or
// careless pupil enters, and the resident memory of the process.

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;
class QWidget;

// Types the text key by key into the widget with the focus among its children; keys
// that a keyboard cannot produce (control characters) are sent too and ignored as a
// keyboard's would be.
void typeText(QWidget* widget, const QString& text);
// Pastes the text at the cursor, as Ctrl+V does.
void pasteText(QLineEdit* edit, const QString& text);

// One hostile text with a name for the test table.
struct HostileText {
    const char* name;
    QString text;
};
// The texts every typed field must survive: signs, commas, points, blanks, letters,
// umlauts, emoji, very long strings, the edges of 32 bits, "1e999", "nan", empty, "+",
// "-", "0x10", "$10", "17,0,0", a 10,000-digit number, control characters and a NUL.
QList<HostileText> hostileTexts();

// The editor of a grid cell while one is open, else nullptr.
QLineEdit* cellEditor(QAbstractItemView* grid);

// Resident memory of this process in KiB (from /proc, on Windows its working set), 0 where unknown.
long residentMemoryKiB();
