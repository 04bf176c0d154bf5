// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/evaluation.h"

#include "core/rtl.h"

TForm4::TForm4() : TForm(QStringLiteral("Form4"), QStringLiteral("Gesamtauswertung"), 508, 300) {
    move(295, 224);
    ausw = new TStringGrid(client(), QStringLiteral("ausw"), 16, 15, 479, 172, 6, 8);
    ausw->SetFixedRows(1);
    ausw->SetFixedCols(1);
    ausw->SetDefaultRowHeight(21);
    const int widths[] = {148, 64, 64, 64, 64, 73};
    for (int c = 0; c < 6; ++c)
        ausw->setColumnWidth(c, widths[c]);
    ausw->setAccessibleName(QStringLiteral("Gesamtauswertung"));
    ausw->setAccessibleDescription(
        QStringLiteral("Gestellte Aufgaben, richtige und falsche Antworten für jede Übung"));
    BitBtn1 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"),
                          396, 232, 99, 30);
    // Row 0 and column 0 hold headings, so keyboard use starts on the first counter.
    ausw->setCurrentCell(1, 1);
    setActiveControl(ausw);
    FormCreate();
}

void TForm4::FormCreate() {
    // The order must match enum Row: rows[r - 1] labels grid row r, so "Kürzen" at index 5 heads
    // row 6, Kuerzen.
    const char* rows[] = {"Addieren",     "Subtrahieren", "Geschickt R.", "Flächenberechnungen",
                          "Umrechnungen", "Kürzen",       "Erweitern"};
    for (int r = 1; r <= 7; ++r)
        ausw->SetCells(0, r, QString::fromUtf8(rows[r - 1]));
    const char* heads[] = {"Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."};
    for (int c = 1; c <= 5; ++c)
        ausw->SetCells(c, 0, QString::fromUtf8(heads[c - 1]));
    // Erh parses the cell text, so a counter needs a number before its first increment; columns 4
    // and 5 stay empty here.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 7; ++r)
            ausw->SetCells(c, r, QStringLiteral("0"));
}

// The cell text itself is the counter: Erh(Richtig, Kuerzen) turns column 2, row 6 from "0" into
// "1". Adding in 64 bits keeps the largest int from overflowing.
void TForm4::Erh(int I, int J) {
    ausw->SetCells(I, J, IntToStr(int64_t(StrToInt(ausw->Cells(I, J))) + 1));
}
