// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areas/unit_conversion.h"

#include "core/decimal_answer_logic.h"
#include "core/rtl.h"
#include "core/spoken_logic.h"
#include "core/unit_conversion_logic.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "shared/evaluation.h"
#include "shared/records.h"

// Lays the task out as one line: number, unit, equals sign, answer field, target unit. The labels
// for number and units stay empty until Button1Click fills them.
TForm8::TForm8() : TForm(QStringLiteral("Form8"), QStringLiteral("Umrechnungen"), 632, 313) {
    setFont(designFont(Fonts::Sans17));
    auto text = [this](const char* name, const QString& caption, int x, int y, int w, int h,
                       const char* accessible) {
        QLabel* l = makeLabel(client(), QString::fromLatin1(name), caption, x, y, w, h);
        // A null pointer leaves the label without an accessible name, as for the equals sign.
        if (accessible) l->setAccessibleName(QString::fromUtf8(accessible));
        return l;
    };
    StaticText1 = text("StaticText1", QString(), 40, 48, 104, 40, "Zahl");
    StaticText2 = text("StaticText2", QString(), 144, 48, 69, 40, "Einheit der Zahl");
    StaticText4 = text("StaticText4", QStringLiteral("="), 244, 49, 25, 28, nullptr);
    Edit1 = makeEdit(client(), QStringLiteral("Edit1"), 280, 44, 160, 40, QStringLiteral("Antwort"));
    Edit1->setAccessibleDescription(
        QStringLiteral("Die Zahl in der Einheit dahinter eingeben, mit Punkt statt Komma"));
    StaticText3 = text("StaticText3", QString(), 444, 48, 76, 40, "Einheit der Antwort");
    ergebnis = text("ergebnis", QString(), 56, 152, 518, 30, "Ergebnis");
    ergebnis1 = text("ergebnis1", QString(), 56, 192, 518, 30, "Richtige Antwort");
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 57, 251, 75, 46);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 192, 251, 120, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkAbort, QStringLiteral("BitBtn1"), QStringLiteral("Abbruch"), 444,
                          251, 132, 46);
    // No task exists before the first "&Neu", so there is nothing to check yet.
    Button2->hide();
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    setActiveControl(Button1);
    centreOnScreen(this);
    FormCreate();
}

// Seeds the random numbers once for the window; Button1Click then draws from them without seeding
// again.
void TForm8::FormCreate() {
    Randomize();
}

// Poses a new conversion and switches from "&Neu" to "&Prüfen". Number, units and expected answer
// come from one Conversion, so they belong together; ERG and the text of StaticText3 are what
// Button2Click later judges by.
void TForm8::Button1Click() {
    // Before the button hides itself: a reader says a field that the focus moves to
    // straight, not one it reaches through the next button.
    Edit1->setFocus();
    ergebnis->setText(QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!"));
    ergebnis1->clear();
    Button2->show();
    Button1->hide();
    Edit1->clear();
    const Conversion c = drawConversion();
    StaticText1->setText(IntToStr(c.shown));
    StaticText2->setText(c.unit);
    StaticText3->setText(c.target);
    // Already in the target unit and possibly a fraction: 5 cm² expressed in dm² is 0.05, which is
    // why the pupil enters a decimal number.
    ERG = c.expected;
    // Counted when posed, so a task left unchecked is still part of the total.
    Form4->Erh(TForm4::Gesamt, TForm4::Umrechnungen);
    // The unit in words: a reader says "m²" as "m hochgestellt 2".
    Edit1->setAccessibleName(QStringLiteral("Antwort in ") + spokenTerm(StaticText3->text()));
    // Speaks the whole task as one phrase, such as 5 m² in dm², followed by the hint on the
    // decimal point.
    announce(this, {spokenTerm(StaticText1->text() + QLatin1Char(' ') + StaticText2->text() +
                               QStringLiteral(" in ") + StaticText3->text()),
                    ergebnis->text()});
}

// Compares the entry with ERG and leaves ERG as it is. The unit for the correction is read from
// the label, so the text of StaticText3 must not change between posing and checking.
void TForm8::Button2Click() {
    const AreaVerdict v =
        judgeDecimalAnswer(ERG, Edit1->text(), StaticText3->text(), LocaleDecimalSeparator());
    if (v.right) {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist richtig"));
        Form4->Erh(TForm4::Richtig, TForm4::Umrechnungen);
    } else {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist falsch"));
        // Button1Click emptied this label, so after a right answer there is no correction to show
        // or speak.
        ergebnis1->setText(v.correction);
        Form4->Erh(TForm4::Falsch, TForm4::Umrechnungen);
    }
    Button1->show();
    Button2->hide();
    // Takes the focus back from wherever Qt moved it when Button2 was hidden.
    Button1->setFocus();
    announce(this, {ergebnis->text(), spokenTerm(ergebnis1->text())});
}
