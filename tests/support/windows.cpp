// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/windows.h"

// Pairs menu item names with the names of the windows they open; Form10 and Form13 each appear
// under two items, so a window name alone does not identify an entry.
QList<WindowCommand> everyWindow() {
    return {{"schwierigkeitsgrad", "Form2"},   {"addieren1", "Form3"}, {"Gesamtauswertung", "Form4"},
            {"Fehlerliste", "Form5"},          {"MenuItem6", "Form6"}, {"Flaechen", "Form7"},
            {"flaechenumrechnungen", "Form8"}, {"klammern", "Form9"},  {"MenuItem9", "Form10"},
            {"MenuItem11", "Form10"},          {"Kuerzen", "Form11"},  {"Vergleichen", "Form12"},
            {"MenuItem16", "Form13"},          {"MenuItem3", "Form13"}};
}
