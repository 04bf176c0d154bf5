// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The geometry drawing board: eight construction tasks told apart by the window's
// caption, the pupil's points and lines drawn with the mouse, and the model solutions.

#include "core/board_logic.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/shape.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QShortcut>
#include <cstdint>

class TGeo;

class TForm10 : public TForm {
    Q_OBJECT
  public:
    TForm10();

    TImage* Image1;
    QLabel* Label1;
    QLabel* Label2;
    TShape* Shape1;
    TButton* Button1;
    TButton* Button6;
    QDoubleSpinBox* FloatSpinEdit1;
    TButton* Button3;
    TButton* Button4;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    TButton* Button2;
    TButton* Button5;
    TBitBtn* BitBtn1;
    QFrame* Panel1;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;

    // The current task's random numbers; their meaning depends on the task.
    uint16_t A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
    bool smove = false; // the set-square marker is being dragged
    bool pon = false;   // a solid line is armed for the next release
    bool pgon = false;  // a dashed line is armed for the next release
    bool pson = false;  // set by the dashed-line radio button, read nowhere
    QPoint pa[3];       // [1] last press on the board, [2] last release ([0] unused)
    QPoint pu[3];       // [1], [2] a line of the task: the mirror line or the angle's legs
    QPoint mausclpos;   // where the marker was grabbed
    double w = 0, w1 = 0;
    TGeo* Geo = nullptr; // the set square while it is switched on

    void FormCreate();
    void Leeren();
    void Raster(int MX, int MY, int LX, int LY);
    void ASpiegeln();
    void PSpiegeln(bool connectingLines);
    void Senkrechte();
    void Parallele();
    void Abmessen();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void FloatSpinEdit1Change();
    void Shape1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void Shape1MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void Shape1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void Image1Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4MouseDown();
    void RadioButton5MouseDown();
    void RadioButton6MouseDown();
    void RadioButton7MouseDown();
    void RadioButton8MouseDown();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

  private:
    Canvas& board() { return Image1->canvas(); }
    GeoTask task() const { return taskFromCaption(Caption()); }
    void clearBoard();
    void judgeAngle(AngleKind answer);
    // Board text "x A" style: the "x" centred on its point.
    void label(QPoint p, const QString& name);
    void removeSetSquare();
    // "+" or "-" on the marker: one degree through the spin edit, which turns the set
    // square and keeps its own limits.
    void turnSetSquareBy(int degrees);

    // For a pupil who cannot see the board: the task's numbers, the given figure in
    // words, and what the pupil drew, which the checks compare with their model.
    BoardFigure figure() const;
    QString givenWords() const;
    QString modelWords;
    PupilDrawing drawn;
    // The key on the board that says the task, the figure and any model again.
    void sayTaskAgain();
    // After a check: the model in words and how near the pupil's drawing comes to it.
    void sayModel();
    // Alt+P in the distance task, which shows no check button: the measurement in words.
    QShortcut* distanceCheck;
    // Where the set square's centre lies, in the words of the pen.
    QString markerPlace() const;
    void describeMarker();
};
