// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet: a grid of small cells like squared paper, for written subtraction or,
// when the caption begins with "D", for dividing decimal numbers.

#include "core/worksheet_logic.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/string_grid.h"

#include <QFrame>

class TForm13 : public TForm {
    Q_OBJECT
  public:
    TForm13();

    TStringGrid* StringGrid1;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Panel1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QFrame* Panel2;
    TImage* Image1;
    TButton* BitBtn3;
    TButton* BitBtn2;
    TButton* BitBtn1;
    TBitBtn* BitBtn4;

    // The task values live as long as the window, zero before the first task.
    int A = 0;
    int B = 0;
    int C = 0;
    double Z1 = 0;
    double DR = 0;
    double ER = 0;

    void FormCreate();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn1Click();

  private:
    void AufgabeSub();
    void AufgabeDiv();
    void SWrite(const QString& TE, int SP, int ZEI);
    void Fuellen(int Zeile, int Wert);
    void clearGrid();
    QStringList row(int r) const;
    void checkSubtraction();
    void checkDivision();
    // The messages and the solution panel belong to the mode that wrote them: after a
    // change of mode they stay on screen until "&Neu", but are not read out.
    void textsWritten();
    void showEvent(QShowEvent* event) override;
    bool m_textsOfDivision = false;
};
