// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fractions/compare.h"

#include "core/rtl.h"
#include "platform/announcer.h"
#include "platform/handler.h"

namespace {
// The labels size themselves to their text, so a longer number is never cut off.
void setLabel(QLabel* label, const QString& text) {
    label->setText(text);
    // The size is measured from the text just set, so this has to come after setText; the other
    // order would fit the label to its previous text.
    label->adjustSize();
}
} // namespace

TForm12::TForm12() : TForm(QStringLiteral("Form12"), QStringLiteral("Vergleichen"), 515, 407) {
    const QFont text = designFont(Fonts::Arial14);
    const QFont large = designFont(Fonts::Arial21);
    const QFont buttons = designFont(Fonts::Arial16);
    // Each label is made empty, given its font and only then its caption, because setLabel sizes
    // it with the font it has at that moment. A null accessible leaves the accessible name alone.
    auto label = [&](const char* name, const char* caption, int x, int y, const QFont& font,
                     const char* accessible) {
        QLabel* l = makeLabel(client(), QString::fromLatin1(name), QString(), x, y);
        l->setFont(font);
        setLabel(l, QString::fromUtf8(caption));
        if (accessible) l->setAccessibleName(QString::fromUtf8(accessible));
        return l;
    };
    Label1 = label("Label1", "", 135, 131, text, "Zähler des ersten Bruchs");
    Label2 = label("Label2", "", 135, 176, text, "Nenner des ersten Bruchs");
    Label3 = label("Label3", "__                     ___", 134, 144, text, "Bruchstriche");
    // This replaces the size setLabel has just fitted to the strokes with a fixed one.
    Label3->resize(130, 20);
    Edit1 =
        makeEdit(client(), QStringLiteral("Edit1"), 186, 147, 29, 32, QStringLiteral("Vergleichszeichen"));
    Edit1->setFont(text);
    Edit1->setAccessibleDescription(QStringLiteral("<, > oder = zwischen die beiden Brüche eingeben"));
    Label4 = label("Label4", "", 241, 131, text, "Zähler des zweiten Bruchs");
    Label5 = label("Label5", "", 240, 176, text, "Nenner des zweiten Bruchs");
    // The two parts of each fraction name each other. A reader that opens the window reads
    // out only labels that relate to nothing, in the order they stand, numerators first;
    // the task is said once, by its announcement, fraction by fraction.
    Label1->setBuddy(Label2);
    Label2->setBuddy(Label1);
    Label4->setBuddy(Label5);
    Label5->setBuddy(Label4);
    ergebnis = label("ergebnis", "", 43, 317, large, "Ergebnis");
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 48, 354, 75, 46);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 176, 354, 83, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"),
                          376, 354, 112, 46);
    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button2),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(buttons);
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    centreOnScreen(this);
    FormCreate();
}

void TForm12::FormCreate() {
    Randomize();
}

void TForm12::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Every opening poses a fresh task, so the sign field takes the focus each time.
    if (Button2->isVisible()) Edit1->setFocus();
}

void TForm12::Clear() {
    // Label3 is left out: its fraction strokes stay the same for every task.
    for (QLabel* l : {Label1, Label2, Label4, Label5})
        setLabel(l, QString());
    Edit1->clear();
    setLabel(ergebnis, QString());
}

void TForm12::Aufg() {
    // The task is copied into the members because Button2Click judges from them later, not from
    // the labels.
    const CompareTask t = drawCompareTask();
    N1 = t.N1;
    F1 = t.F1;
    M1 = t.M1;
    N2 = t.N2;
    M2 = t.M2;
    setLabel(Label1, IntToStr(M1));
    // F1 is a factor of both denominators, while the numerators are shown as drawn: F1 = 3, N1 = 4
    // and N2 = 5 give the denominators 12 and 15. The cast comes before the multiplication, so the
    // product is formed in 64 bits and cannot overflow an int.
    setLabel(Label2, IntToStr(int64_t(F1) * N1));
    setLabel(Label4, IntToStr(M2));
    setLabel(Label5, IntToStr(int64_t(F1) * N2));
    // The announcement reads its numbers back from the labels, so all four must be filled first.
    announce(this,
             {QStringLiteral("Erster Bruch: Zähler %1, Nenner %2").arg(Label1->text(), Label2->text()),
              QStringLiteral("Zweiter Bruch: Zähler %1, Nenner %2").arg(Label4->text(), Label5->text())});
}

void TForm12::Button1Click() {
    Clear();
    Aufg();
    // Button2Click swaps the buttons back, so after a check the next step is a new task and the
    // same one is not judged again by a click.
    Button1->hide();
    Button2->show();
    // Hiding the button that has the focus makes Qt pass the focus on, so the field is given it
    // after the swap.
    Edit1->setFocus();
}

void TForm12::Button2Click() {
    // The values go by position: N1 and N2, the shared factor, then M1 and M2. All are int, so a
    // swapped pair would still compile and judge another task.
    const bool right = judgeCompare({N1, N2, F1, M1, M2}, Edit1->text());
    setLabel(ergebnis,
             right ? QStringLiteral("Das Ergebnis ist richtig") : QStringLiteral("Das Ergebnis ist falsch"));
    Button2->hide();
    Button1->show();
    Button1->setFocus();
    announce(this, {ergebnis->text()});
}
