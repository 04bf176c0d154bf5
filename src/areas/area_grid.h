// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The area of a green figure on squared paper, in cm²: a staircase of squares or a
// trapezoid, told apart by the last letter of the window's caption.

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_control.h"

class TForm7 : public TForm {
    Q_OBJECT
  public:
    TForm7();

    TImage* Image1;
    QLineEdit* Edit1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* ergebnis;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    // The figure's area in grid squares after "&Neu", in cm² once "&Prüfen" divided it.
    double ERG = 0;

    void FormCreate();
    // Clears the drawing area and draws the grid with its axes around (mx, my).
    void Koordinatenachse(int mx, int my, int lx, int ly);
    void Button1Click();
    void Button2Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The empty grid waits for the first showing: a window made at start-up and never
    // opened holds no pixels.
    bool m_gridDrawn = false;
    // The figure in words, said after "&Neu", on reopening and on the picture's key.
    QString figureWords;
    // Each draws its figure and returns it in words.
    QString paintStaircase();
    QString paintTrapezoid();
};
