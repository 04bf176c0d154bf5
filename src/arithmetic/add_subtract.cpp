// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arithmetic/add_subtract.h"

#include "core/rtl.h"
#include "core/spoken_logic.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "shared/records.h"

// Builds a line of six labels, each holding one part of the term, and an answer field. For 5 -
// (-3) the parts are 5 in z1, the minus in rz, the opening bracket with its sign in vz2, 3 in z2
// and the closing bracket in kl.
TForm3::TForm3() : TForm(QStringLiteral("Form3"), QStringLiteral("Form3"), 647, 300) {
    setFont(designFont(Fonts::Sans22));
    const QFont task = designFont(Fonts::Times22);
    const QFont sans = designFont(Fonts::Sans17);
    auto taskText = [&](const char* name, int x, int w, const char* accessible) {
        QLabel* l = makeLabel(client(), QString::fromLatin1(name), QString(), x, 65, w, 29);
        l->setFont(task);
        l->setAccessibleName(QString::fromUtf8(accessible));
        return l;
    };
    vz1 = taskText("vz1", 88, 35, "Vorzeichen der ersten Zahl");
    z1 = taskText("z1", 128, 64, "Erste Zahl");
    rz = taskText("rz", 200, 26, "Rechenzeichen");
    vz2 = taskText("vz2", 240, 40, "Klammer und Vorzeichen der zweiten Zahl");
    z2 = taskText("z2", 288, 59, "Zweite Zahl");
    kl = taskText("kl", 344, 40, "Klammer zu");
    StaticText6 = makeLabel(client(), QStringLiteral("StaticText6"), QStringLiteral("="), 400, 63, 20, 31);
    StaticText6->setFont(sans);
    Edit1 = makeEdit(client(), QStringLiteral("Edit1"), 440, 62, 80, 32, QStringLiteral("Antwort"));
    Edit1->setFont(designFont(Fonts::Sans19));
    Edit1->setAccessibleDescription(QStringLiteral("Das Ergebnis der Aufgabe als ganze Zahl eingeben"));
    ergebnis = makeLabel(client(), QStringLiteral("ergebnis"), QString(), 16, 152, 616, 33);
    ergebnis->setFont(sans);
    ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 8, 242, 90, 38);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 151, 243, 90, 38);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkCancel, QStringLiteral("BitBtn1"), QStringLiteral("Abbrechen"),
                          480, 236, 135, 46);
    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button2),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(sans);
    // Nothing can be checked until Button1Click has posed a task.
    Button2->hide();
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    setActiveControl(Edit1);
    centreOnScreen(this);
}

// Returns the window to its state before the first task. Emptying rz also matters for the next
// draw, because Button1Click passes its text to drawAddSubTask.
void TForm3::Leeren() {
    for (QLabel* l : {vz1, vz2, z1, z2, rz, kl, ergebnis})
        l->clear();
    Edit1->clear();
    Button1->show();
    Button2->hide();
}

// Reads the task back from the labels, which are its only store in this class. The values fill
// AddSubTask by position, so their order must follow that of its fields.
AddSubTask TForm3::shownTask() const {
    return {vz1->text(), z1->text(), rz->text(), vz2->text(), z2->text(), kl->text()};
}

// Draws a task for the mode in the caption and the difficulty in Form2, then spreads its parts
// over the labels.
void TForm3::Button1Click() {
    Randomize();
    Edit1->clear();
    int row = 1;
    // The operator of the previous task goes into the draw, so rz has to be read before it is
    // overwritten below. The call can change row, which starts at 1 and selects where the new task
    // is counted.
    const AddSubTask t = drawAddSubTask(addSubModeFromCaption(Caption()), Form2->Schw, rz->text(), &row);
    vz1->setText(t.vz1);
    vz2->setText(t.vz2);
    kl->setText(t.kl);
    rz->setText(t.rz);
    z1->setText(t.z1);
    z2->setText(t.z2);
    Form4->Erh(TForm4::Gesamt, row);
    Button2->show();
    Button1->hide();
    ergebnis->clear();
    Edit1->setFocus();
    announce(this, {spokenTerm(QStringList{t.vz1, t.z1, t.rz, t.vz2, t.z2, t.kl}.join(QLatin1Char(' ')))});
}

// Judges the entry against the term as it stands in the labels, so these must stay untouched after
// Button1Click. The row for counting comes with the verdict, since the one from the draw was not
// kept.
void TForm3::Button2Click() {
    const AddSubVerdict v = judgeAddSub(shownTask(), Edit1->text());
    if (v.right) {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist richtig"));
        Form4->Erh(TForm4::Richtig, v.row);
    } else {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist falsch"));
        // A wrong answer is also added to the list in Form5, in the wording the verdict supplies.
        Form5->AddLine(v.errorLine);
        Form4->Erh(TForm4::Falsch, v.row);
    }
    Button1->show();
    Button2->hide();
    Button1->setFocus();
    announce(this, {ergebnis->text()});
}
