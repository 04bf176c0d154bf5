// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Calculating with brackets: the pupil rewrites a term  ±a ± ( ±b ± c' )  in three
// lines; "Prüfen" shows the term's value to compare with. Nothing is judged or counted.

#include "platform/controls.h"
#include "platform/form.h"

class TForm9 : public TForm {
    Q_OBJECT
  public:
    TForm9();

    // The term.
    QLabel* vz1;
    QLabel* z1;
    QLabel* rz1;
    QLabel* kll;
    QLabel* vz2;
    QLabel* z2;
    QLabel* rz2;
    QLabel* vz3;
    QLabel* z3;
    QLabel* klr3;
    QLabel* klr;
    // = the term with the operator inside the bracket and the sign of c as one sign.
    QLabel* StaticText1;
    QLabel* vz4;
    QLabel* z4;
    QLabel* rz3;
    QLabel* kll1;
    QLabel* vz5;
    QLabel* z5;
    QLineEdit* Edit1;
    QLabel* z6;
    QLabel* klr1;
    // = the term with the bracket's value.
    QLabel* StaticText2;
    QLabel* vz6;
    QLabel* z7;
    QLabel* rz4;
    QLineEdit* Edit2;
    // = the result.
    QLabel* StaticText3;
    QLineEdit* Edit3;
    QLabel* ergebnis;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    int erg = 0;

    void FormCreate();
    void Button1Click();
    void Button2Click();
};
