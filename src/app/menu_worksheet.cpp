// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two commands of the worksheet. They pose no task: the window shows what it showed
// last, in the new mode and size, until the pupil presses "&Neu".
#include "app/forms.h"
#include "app/main_window.h"
#include "arithmetic/worksheet.h"

static void openWorksheet(const QString& caption, int cols, int rows) {
    Form13->SetCaption(caption);
    Form13->StringGrid1->SetColCount(cols);
    Form13->StringGrid1->SetRowCount(rows);
    Form13->ShowModal();
}

void TForm1::MenuItem16Click() {
    openWorksheet(QStringLiteral("Schriftliches Rechnen - Geschicktes Subtrahieren"), 16, 10);
}
void TForm1::MenuItem3Click() {
    openWorksheet(QStringLiteral("Division mit Dezimalzahlen"), 20, 15);
}
