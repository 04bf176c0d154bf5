// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Converting an area from one of the units m², dm², cm², mm² into another.

#include "platform/controls.h"
#include "platform/form.h"

class TForm8 : public TForm {
    Q_OBJECT
  public:
    TForm8();

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText4;
    QLineEdit* Edit1;
    QLabel* StaticText3;
    QLabel* ergebnis;
    QLabel* ergebnis1;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    // The expected answer in the target unit.
    double ERG = 0;

    void FormCreate();
    void Button1Click();
    void Button2Click();
};
