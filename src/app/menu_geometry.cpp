// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight commands of the drawing board. Each shows the buttons of its task group and
// hides the rest; the cuboid command poses its task before it sets the buttons.
#include "app/forms.h"
#include "app/main_window.h"
#include "geometry/board.h"

namespace {
void lineButtons(bool cuboidCheck, bool otherCheck) {
    Form10->Button2->setVisible(cuboidCheck);
    Form10->Button3->show();
    Form10->Button4->show();
    Form10->Button5->setVisible(otherCheck);
    Form10->Panel1->hide();
    for (QRadioButton* r : {Form10->RadioButton1, Form10->RadioButton2, Form10->RadioButton3})
        r->hide();
}

// Reflection and angle tasks share the point and line radio buttons; only the angle
// task shows the panel of answers, set last.
void radioButtons(bool anglePanel) {
    Form10->Button2->hide();
    Form10->Button3->hide();
    Form10->Button4->hide();
    if (!anglePanel) Form10->Panel1->hide();
    Form10->Button5->show();
    for (QRadioButton* r : {Form10->RadioButton1, Form10->RadioButton2, Form10->RadioButton3})
        r->show();
    if (anglePanel) Form10->Panel1->show();
}

void openTask(const QString& caption, bool anglePanel) {
    Form10->SetCaption(caption);
    radioButtons(anglePanel);
    Form10->Leeren();
    Form10->ShowModal();
}
} // namespace

void TForm1::RZeichnenClick() {
    Form10->SetCaption(QStringLiteral("Räumliches Zeichnen"));
    Form10->Leeren();
    lineButtons(true, false);
    Form10->ShowModal();
}

void TForm1::geradenClick() {
    Form10->SetCaption(QStringLiteral("Geraden zeichnen"));
    lineButtons(false, true);
    Form10->Leeren();
    Form10->ShowModal();
}

void TForm1::MenuItem17Click() {
    Form10->SetCaption(QStringLiteral("Abstand-Punkt Gerade"));
    lineButtons(false, false);
    Form10->Leeren();
    Form10->ShowModal();
}

void TForm1::MenuItem9Click() {
    openTask(QStringLiteral("Achsenspiegelung"), false);
}
void TForm1::MenuItem10Click() {
    openTask(QStringLiteral("Punktspiegelung"), false);
}
void TForm1::MenuItem12Click() {
    openTask(QStringLiteral("Spiegelgerade suchen"), false);
}
void TForm1::MenuItem14Click() {
    openTask(QStringLiteral("Suche den Spiegelpunkt"), false);
}
void TForm1::MenuItem11Click() {
    openTask(QStringLiteral("Winkelarten"), true);
}
