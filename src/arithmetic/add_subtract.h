// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Addition and subtraction in six modes, told apart by the window's caption.

#include "core/add_subtract_logic.h"
#include "platform/controls.h"
#include "platform/form.h"

class TForm3 : public TForm {
    Q_OBJECT
  public:
    TForm3();

    QLabel* vz1;
    QLabel* z1;
    QLabel* rz;
    QLabel* vz2;
    QLabel* z2;
    QLabel* kl;
    QLabel* StaticText6;
    QLineEdit* Edit1;
    QLabel* ergebnis;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    void Leeren();
    void Button1Click();
    void Button2Click();

  private:
    AddSubTask shownTask() const;
};
