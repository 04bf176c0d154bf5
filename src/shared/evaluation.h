// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The evaluation table: per kind of exercise the tasks posed and the answers judged
// right or wrong. Counters only ever grow, one at a time, through Erh.

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/string_grid.h"

class TForm4 : public TForm {
    Q_OBJECT
  public:
    TForm4();

    // Columns of the counters and rows of the exercises.
    enum Column { Gesamt = 1, Richtig = 2, Falsch = 3 };
    enum Row {
        Addieren = 1,
        Subtrahieren = 2,
        GeschicktR = 3,
        Flaechen = 4,
        Umrechnungen = 5,
        Kuerzen = 6,
        Erweitern = 7
    };

    TStringGrid* ausw;
    TBitBtn* BitBtn1;

    void FormCreate();
    // Increments the counter in cell (I, J); raises ConvertError if it holds no integer.
    void Erh(int I, int J);
};
