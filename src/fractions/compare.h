// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Comparing two fractions: the pupil types "<", ">" or "=" between them. No records.

#include "core/compare_logic.h"
#include "platform/controls.h"
#include "platform/form.h"

class TForm12 : public TForm {
    Q_OBJECT
  public:
    TForm12();

    // The task posed last.
    int N1 = 1;
    int N2 = 1;
    int F1 = 1;
    int M1 = 0;
    int M2 = 0;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* ergebnis;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    void Clear();
    void Aufg();
    void Button1Click();
    void Button2Click();
    void FormCreate();

  protected:
    void showEvent(QShowEvent* event) override;
};
