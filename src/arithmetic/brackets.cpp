// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arithmetic/brackets.h"

#include "core/brackets_logic.h"
#include "core/rtl.h"
#include "core/spoken_logic.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "shared/difficulty.h"
#include "shared/records.h"

// Builds a calculation of four lines, each simpler than the one above. For 12 - (5 - (-3)) the
// second line merges the two inner signs into 12 - (5 + 3), the third is 12 - 8 and the last is 4.
// The pupil then enters + in Edit1, 8 in Edit2 and 4 in Edit3.
TForm9::TForm9() : TForm(QStringLiteral("Form9"), QStringLiteral("Mit Klammern rechnen"), 528, 486) {
    setFont(designFont(Fonts::Sans19));
    // The fixed brackets and equals signs pass a width of 0, which makes the height 0 as well, and
    // an empty accessible text, which leaves them without a name.
    auto text = [this](const char* name, const char* caption, int x, int y, int w, const char* accessible) {
        QLabel* l = makeLabel(client(), QString::fromLatin1(name), QString::fromLatin1(caption), x, y, w,
                              w > 0 ? 28 : 0);
        // Texts of one line start at one height, whatever their box.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (*accessible) l->setAccessibleName(QString::fromUtf8(accessible));
        return l;
    };
    const QFont editFont = designFont(Fonts::Arial19);
    auto edit = [&](const char* name, int x, int y, int w, const char* accessible) {
        QLineEdit* e =
            makeEdit(client(), QString::fromLatin1(name), x, y, w, 31, QString::fromUtf8(accessible));
        e->setFont(editFont);
        // Background and text colour are set as a pair, so the entry stays legible under a dark
        // system palette.
        setColourPair(e, QPalette::Base, Qt::white, QPalette::Text, Qt::black);
        return e;
    };
    // First line: the full term, with the inner operator in rz2 and the third number's bracket and
    // sign in vz3.
    vz1 = text("vz1", "", 80, 63, 16, "Vorzeichen der ersten Zahl");
    z1 = text("z1", "", 104, 64, 57, "Erste Zahl");
    rz1 = text("rz1", "", 168, 63, 17, "Rechenzeichen vor der Klammer");
    kll = text("kll", "(", 192, 63, 0, "");
    vz2 = text("vz2", "", 206, 64, 30, "Vorzeichen der zweiten Zahl");
    z2 = text("z2", "", 235, 63, 47, "Zweite Zahl");
    rz2 = text("rz2", "", 299, 63, 17, "Rechenzeichen in der Klammer");
    vz3 = text("vz3", "", 316, 63, 28, "Klammer und Vorzeichen der dritten Zahl");
    z3 = text("z3", "", 349, 63, 50, "Dritte Zahl");
    klr3 = text("klr3", "", 402, 63, 12, "Klammer zu");
    klr = text("klr", ")", 416, 63, 0, "");

    // Second line: repeats the term, but Edit1 takes the place of rz2 and vz3.
    StaticText1 = text("StaticText1", "=", 40, 128, 0, "");
    vz4 = text("vz4", "", 80, 128, 16, "Vorzeichen der ersten Zahl");
    z4 = text("z4", "", 104, 128, 57, "Erste Zahl");
    rz3 = text("rz3", "", 168, 128, 17, "Rechenzeichen vor der Klammer");
    kll1 = text("kll1", "(", 192, 128, 0, "");
    vz5 = text("vz5", "", 200, 128, 30, "Vorzeichen der zweiten Zahl");
    z5 = text("z5", "", 235, 128, 47, "Zweite Zahl");
    Edit1 = edit("Edit1", 312, 128, 19, "Zusammengefasstes Vorzeichen");
    // A single sign: the edit's inner margins would hide it in so narrow a field.
    Edit1->setTextMargins(-2, 0, -2, 0);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setAccessibleDescription(QStringLiteral(
        "Rechenzeichen in der Klammer und Vorzeichen der dritten Zahl als ein Zeichen, + oder -"));
    z6 = text("z6", "", 349, 128, 50, "Dritte Zahl");
    klr1 = text("klr1", ")", 416, 128, 0, "");

    // Third line: the whole bracket has shrunk to one number, entered in Edit2.
    StaticText2 = text("StaticText2", "=", 40, 192, 0, "");
    vz6 = text("vz6", "", 80, 192, 16, "Vorzeichen der ersten Zahl");
    z7 = text("z7", "", 104, 192, 57, "Erste Zahl");
    rz4 = text("rz4", "", 168, 192, 17, "Rechenzeichen vor der Klammer");
    Edit2 = edit("Edit2", 232, 192, 99, "Wert der Klammer");
    Edit2->setAccessibleDescription(QStringLiteral("Den Wert der Klammer ausrechnen und eingeben"));

    StaticText3 = text("StaticText3", "=", 40, 248, 0, "");
    Edit3 = edit("Edit3", 80, 248, 99, "Ergebnis des Terms");
    Edit3->setAccessibleDescription(QStringLiteral("Das Ergebnis ausrechnen und eingeben"));

    ergebnis = makeLabel(client(), QStringLiteral("ergebnis"), QString(), 40, 320, 457, 24);
    ergebnis->setFont(designFont(Fonts::Sans16));
    ergebnis->setAccessibleName(QStringLiteral("Wert des Terms"));
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 48, 394, 75, 46);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 176, 394, 75, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"),
                          376, 394, 112, 46);
    const QFont buttons = designFont(Fonts::Sans16);
    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button2),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(buttons);
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    setActiveControl(Edit1);
    centreOnScreen(this);
    // Comes last, like any step that may rely on the finished controls.
    FormCreate();
}

// Seeds the random numbers once, when the window is built; each "&Neu" continues the same
// sequence.
void TForm9::FormCreate() {
    Randomize();
}

// Draws one term and writes it into all the lines that repeat it. The labels are numbered through
// the window, not by operand: z4 and z7 repeat the first number, z5 the second and z6 the third. A
// change to one of them must reach its copies too, or the lines would no longer be equal.
void TForm9::Button1Click() {
    // Old entries and the old result go first, so that they never stand beside a new term.
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
    ergebnis->clear();
    const BracketTerm t = drawBracketTerm(Form2->Schw);
    for (QLabel* l : {vz1, vz6, vz4})
        l->setText(t.vz1);
    for (QLabel* l : {vz2, vz5})
        l->setText(t.vz2);
    // Set in the first line alone, as are klr3 and rz2: the later lines leave the merging of these
    // signs to the pupil.
    vz3->setText(t.vz3);
    klr3->setText(t.klr3);
    for (QLabel* l : {rz1, rz3, rz4})
        l->setText(t.rz1);
    rz2->setText(t.rz2);
    for (QLabel* l : {z4, z7, z1})
        l->setText(t.z1);
    for (QLabel* l : {z2, z5})
        l->setText(t.z2);
    for (QLabel* l : {z3, z6})
        l->setText(t.z3);
    // Kept for Button2Click, which shows it on request; until then the window does not reveal the
    // value.
    erg = t.erg;
    Edit1->setFocus();
    // The outer brackets are fixed captions, so they are taken from their labels and joined in at
    // the places where they stand on the first line.
    announce(this, {spokenTerm(QStringList{t.vz1, t.z1, t.rz1, kll->text(), t.vz2, t.z2, t.rz2, t.vz3, t.z3,
                                           t.klr3, klr->text()}
                                   .join(QLatin1Char(' ')))});
}

// Shows the value kept by Button1Click so that the pupil can compare it with the entries, which
// stay as typed. Label and value are spoken together, for example as "Wert des Terms: 4", because
// a bare number would not say what it stands for.
void TForm9::Button2Click() {
    ergebnis->setText(IntToStr(erg));
    announce(this, {ergebnis->accessibleName() + QStringLiteral(": ") + spokenTerm(ergebnis->text())});
}
