// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reducing and expanding fractions in one layout; the first letter of the caption is the
// mode ("K" reduce, "E" expand).

#include "core/reduce_expand_logic.h"
#include "platform/controls.h"
#include "platform/form.h"

class TForm11 : public TForm {
    Q_OBJECT
  public:
    TForm11();

    // The task posed last; a reduce check brings it to lowest terms (Kurz).
    int M = 0;
    int N = 0;
    int F = 0;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLineEdit* Edit4;
    QLabel* Label5;
    QLineEdit* Edit3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* ergebnis;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    void Clear();
    void AufgK();
    void AufgE();
    void Button1Click();
    void Button2Click();
    void FormCreate();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool reduceMode() const;
    bool expandMode() const;
    FractionAnswer answer() const;
    void record(const FractionVerdict& verdict, int row);
};
