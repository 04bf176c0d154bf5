// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label with an accessible name says to a screen reader its name and what it shows
// ("Erste Zahl: 17"), and nothing while it shows nothing.

#include <QString>

class QAccessibleInterface;
class QLabel;

// A label left over from another use of its window, still shown but not to be read out.
void setLabelSilent(QLabel* label, bool silent);

// The name a label shows to a screen reader.
QString accessibleLabelName(const QLabel* label);

// The interface that gives a label of the program's windows that name.
QAccessibleInterface* namedLabelInterface(QLabel* label);
