// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fractions/reduce_expand.h"

#include "core/rtl.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "shared/records.h"

#include <QFontMetricsF>

namespace {
// The labels size themselves to their text, so a longer number is never cut off.
void setLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}
} // namespace

TForm11::TForm11() : TForm(QStringLiteral("Form11"), QStringLiteral("Kürzen"), 521, 454) {
    const QFont fraction = designFont(Fonts::Arial19);
    const QFont large = designFont(Fonts::Arial21);
    const QFont buttons = designFont(Fonts::Arial16);
    // The font is set before the caption so that setLabel measures with the right one. Label4, the
    // equals sign, passes a null accessible and so gets no accessible name of its own.
    auto label = [&](const char* name, const char* text, int x, int y, const QFont& font,
                     const char* accessible) {
        QLabel* l = makeLabel(client(), QString::fromLatin1(name), QString(), x, y);
        l->setFont(font);
        setLabel(l, QString::fromUtf8(text));
        if (accessible) l->setAccessibleName(QString::fromUtf8(accessible));
        return l;
    };
    auto edit = [&](const char* name, int x, int y, int w, int h, const char* accessible) {
        QLineEdit* e =
            makeEdit(client(), QString::fromLatin1(name), x, y, w, h, QString::fromUtf8(accessible));
        e->setFont(fraction);
        return e;
    };
    Label1 = label("Label1", "", 135, 131, fraction, "Zähler");
    Label2 = label("Label2", "", 135, 176, fraction, "Nenner");
    Label3 = label("Label3", "____           ____", 135, 144, fraction, "Bruchstriche");
    Label3->resize(163, 26);
    Label4 = label("Label4", "=", 204, 152, fraction, nullptr);
    Label6 = label("Label6", "(    )", 187, 128, large, "Erweiterungsfaktor");
    Edit4 = edit("Edit4", 196, 128, 26, 25, "Erweiterungsfaktor");
    Label5 = label("Label5", "(      )", 180, 177, large, "Klammern um den Kürzungsfaktor");
    Edit3 = edit("Edit3", 193, 177, 33, 25, "Kürzungsfaktor");
    // At 193 the field would cover half the closing bracket: it is centred in the gap
    // between the brackets instead, so both stay whole.
    const QFontMetricsF brackets(Label5->font());
    const qreal open = brackets.horizontalAdvance(QLatin1Char('('));
    // The gap is the width of the spaces between the brackets: the whole text less both brackets.
    // If the text were 60 wide and each bracket 9, the gap would be 42; a field 33 wide would then
    // start 9 + 4.5 = 13.5 after the label's left edge, rounded to 14. Measuring the font keeps
    // this right when the font turns out wider or narrower.
    const qreal gap =
        brackets.horizontalAdvance(Label5->text()) - open - brackets.horizontalAdvance(QLatin1Char(')'));
    Edit3->move(Label5->x() + qRound(open + (gap - Edit3->width()) / 2), Edit3->y());
    Edit1 = edit("Edit1", 247, 128, 51, 26, "Zähler der Antwort");
    Edit2 = edit("Edit2", 247, 177, 51, 26, "Nenner der Antwort");
    ergebnis = label("ergebnis", "", 43, 317, large, "Ergebnis");
    Edit3->setAccessibleDescription(
        QStringLiteral("Die Zahl eingeben, durch die Zähler und Nenner geteilt werden"));
    Edit1->setAccessibleDescription(
        QStringLiteral("Den Zähler des gekürzten oder erweiterten Bruchs eingeben"));
    Edit2->setAccessibleDescription(
        QStringLiteral("Den Nenner des gekürzten oder erweiterten Bruchs eingeben"));
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 48, 394, 75, 46);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 176, 394, 83, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"),
                          376, 394, 112, 46);
    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button2),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(buttons);
    // The pupil writes the answer fraction first, then the factor.
    setTabOrder(Edit1, Edit2);
    // Each call places its second widget directly after its first, so the calls build the chain
    // from front to back; Edit4 is not part of it.
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, BitBtn1);
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    centreOnScreen(this);
    FormCreate();
}

void TForm11::FormCreate() {
    Randomize();
}

void TForm11::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Every opening poses a fresh task, so the answer field takes the focus each time.
    if (Button2->isVisible()) Edit1->setFocus();
}

// The mode is read from the caption at each call and not stored, so changing the caption changes
// the mode. The comparison is case-sensitive, and the caption set by the constructor means
// reducing.
bool TForm11::reduceMode() const {
    return Caption().startsWith(QLatin1Char('K'));
}

bool TForm11::expandMode() const {
    return Caption().startsWith(QLatin1Char('E'));
}

void TForm11::Clear() {
    setLabel(Label1, QString());
    setLabel(Label2, QString());
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    setLabel(ergebnis, QString());
}

// Poses the fraction M/N multiplied by F: M = 2, N = 4 and F = 3 show 6/12. The members keep the
// parts, which Button2Click needs for its check.
void TForm11::AufgK() {
    const FractionTask t = drawReduceTask(Form2->Schw);
    N = t.N;
    F = t.F;
    M = t.M;
    // The cast comes before the multiplication, so the product is formed in 64 bits.
    setLabel(Label1, IntToStr(int64_t(M) * F));
    setLabel(Label2, IntToStr(int64_t(F) * N));
    // The task is entered under Gesamt when it is posed, not when it is checked, so one that is
    // left unanswered is entered too.
    Form4->Erh(TForm4::Gesamt, TForm4::Kuerzen);
    announce(this, {QStringLiteral("Zähler %1, Nenner %2").arg(Label1->text(), Label2->text())});
}

// Here the pupil does the multiplying, so M and N are shown as drawn together with the factor: 2/3
// with factor 4 expands to 8/12.
void TForm11::AufgE() {
    const FractionTask t = drawExpandTask(Form2->Schw);
    N = t.N;
    F = t.F;
    M = t.M;
    setLabel(Label1, IntToStr(M));
    setLabel(Label2, IntToStr(N));
    // Edit4 lies over the brackets of Label6. As the factor is given in this mode, the field makes
    // way for the number written into the label.
    Edit4->hide();
    setLabel(Label6, QLatin1Char('(') + IntToStr(F) + QLatin1Char(')'));
    Form4->Erh(TForm4::Gesamt, TForm4::Erweitern);
    announce(this, {QStringLiteral("Zähler %1, Nenner %2, Erweiterungsfaktor %3")
                        .arg(Label1->text(), Label2->text(), IntToStr(F))});
}

void TForm11::Button1Click() {
    Clear();
    Button1->hide();
    Button2->show();
    if (reduceMode())
        AufgK();
    else
        AufgE();
    Edit1->setFocus();
}

// The task is taken from the labels as it was shown, so it stays the posed fraction even after
// Kurz has changed M, N and F.
FractionAnswer TForm11::answer() const {
    return {Label1->text(), Label2->text(), Edit1->text(), Edit2->text(), Edit3->text()};
}

// Shows, counts and announces one verdict; row picks the line of the records for the mode. The
// error line goes to Form5 only for a wrong answer.
void TForm11::record(const FractionVerdict& verdict, int row) {
    if (verdict.right) {
        setLabel(ergebnis, QStringLiteral("Das Ergebnis ist richtig"));
        Form4->Erh(TForm4::Richtig, row);
    } else {
        setLabel(ergebnis, QStringLiteral("Das Ergebnis ist falsch"));
        Form4->Erh(TForm4::Falsch, row);
        Form5->AddLine(verdict.errorLine);
    }
    announce(this, {ergebnis->text()});
}

void TForm11::Button2Click() {
    // Hiding "Prüfen" here keeps a click from checking the same task twice, which would count it
    // twice in the records.
    Button1->show();
    Button2->hide();
    Button1->setFocus();
    // The posed 6/12 from M = 2, N = 4 and F = 3 becomes M = 1, N = 2 and F = 6, so the check
    // expects full reduction and not just the drawn factor. Kurz therefore has to run before
    // judgeReduce.
    if (reduceMode()) {
        // From here on M/N is the expected answer and F the whole factor removed.
        Kurz(M, N, F);
        // An empty verdict skips record altogether: no result is shown or announced, and neither
        // the records nor the error list change.
        if (const auto v = judgeReduce({M, N, F}, answer())) record(*v, TForm4::Kuerzen);
    }
    if (expandMode())
        if (const auto v = judgeExpand({M, N, F}, answer())) record(*v, TForm4::Erweitern);
}
