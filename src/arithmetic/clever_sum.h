// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Clever adding: the pupil lays five number tiles into the template
// ( _ + _ ) + ( _ + _ ) + _ , adds the brackets below and types the total.

#include "arithmetic/tile.h"
#include "core/clever_sum_logic.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <array>

class TForm6 : public TForm {
    Q_OBJECT
  public:
    TForm6();

    QLabel* StaticText5;
    QLabel* StaticText1;
    QLabel* StaticText6;
    QLabel* StaticText2;
    QLabel* StaticText7;
    QLabel* StaticText3;
    QLabel* StaticText8;
    QLabel* StaticText9;
    QLineEdit* Edit1;
    QLabel* StaticText4;
    QLineEdit* Edit2;
    QLabel* StaticText10;
    QLineEdit* Edit4;
    QLineEdit* Edit3;
    QLabel* StaticText11;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLabel* ergebnis;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    // The tiles, by the slot each starts in, and the numbers of the task that the tiles
    // take their numbers from.
    std::array<TZahl*, 5> ZAHLA{};
    CleverNumbers Z{};

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Clear();

  private:
    void taskPosed();
    // The template gap under the tile's centre, 0 to 4 from the left, or -1.
    int gapOf(const TZahl* tile) const;
};
