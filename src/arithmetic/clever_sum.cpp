// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arithmetic/clever_sum.h"

#include "core/rtl.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "shared/records.h"

// Runs one adding exercise on five movable number tiles and keeps the pupil's statistics for it.
// Numbers flow from the pool Z into each tile's Wert, and the check reads them back from the
// tiles, so Z matters only while a task is being dealt. Two buttons alternate: posing a task
// offers Button2, checking it offers Button1, so a task is judged once. The constructor builds the
// controls first, because FormCreate already writes to them, and chains the tab order last,
// because the tiles exist only after FormCreate.
TForm6::TForm6() : TForm(QStringLiteral("Form6"), QStringLiteral("Geschicktes Rechnen"), 707, 550) {
    move(263, 161);
    const QFont sans = designFont(Fonts::Sans22);
    setFont(sans);
    auto text = [this](const char* name, const char* caption, int x, int y) {
        return makeLabel(client(), QString::fromLatin1(name), QString::fromLatin1(caption), x, y);
    };
    // Accessible texts are decoded as UTF-8 because they hold umlauts, as in "Fünfte Zahl"; the
    // object names are plain ASCII.
    auto edit = [this](const char* name, int x, int y, const char* accessible, const char* description) {
        QLineEdit* e =
            makeEdit(client(), QString::fromLatin1(name), x, y, 64, 45, QString::fromUtf8(accessible));
        e->setAccessibleDescription(QString::fromUtf8(description));
        return e;
    };
    StaticText5 = text("StaticText5", "(", 63, 128);
    StaticText1 = text("StaticText1", "+", 152, 128);
    StaticText6 = text("StaticText6", ")", 248, 128);
    StaticText2 = text("StaticText2", "+", 272, 128);
    StaticText7 = text("StaticText7", "(", 312, 128);
    StaticText3 = text("StaticText3", "+", 392, 128);
    StaticText8 = text("StaticText8", ")", 480, 128);
    StaticText9 = text("StaticText9", "+", 512, 128);
    // Created in reading order, which is also the tab order.
    Edit1 =
        edit("Edit1", 132, 184, "Summe der ersten Klammer", "Die beiden Zahlen der ersten Klammer addieren");
    StaticText4 = text("StaticText4", "+", 272, 192);
    Edit2 = edit("Edit2", 370, 184, "Summe der zweiten Klammer",
                 "Die beiden Zahlen der zweiten Klammer addieren");
    StaticText10 = text("StaticText10", "+", 512, 192);
    Edit4 = edit("Edit4", 560, 184, "Fünfte Zahl", "Die Zahl hinter den Klammern abschreiben");
    Edit3 = edit("Edit3", 251, 256, "Summe der beiden Klammern", "Die beiden Klammersummen addieren");
    StaticText11 = text("StaticText11", "+", 512, 264);
    Edit5 =
        edit("Edit5", 560, 256, "Zwischenergebnis", "Die fünfte Zahl noch einmal oder eine Nebenrechnung");
    Edit6 = edit("Edit6", 488, 328, "Gesamtergebnis",
                 "Die Summe aller fünf Zahlen eingeben; nur sie wird geprüft");
    ergebnis = makeLabel(client(), QStringLiteral("ergebnis"), QString(), 63, 400, 561, 40);
    ergebnis->setFont(designFont(Fonts::Sans17));
    ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 40, 472, 99, 46);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 184, 472, 120, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"),
                          488, 472, 163, 46);
    const QFont buttons = designFont(Fonts::Sans14);
    // The casts give the braced list one element type, which TButton and TBitBtn pointers together
    // would not.
    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button2),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(buttons);
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    setActiveControl(Edit1);
    FormCreate();
    // The tiles come after the edit fields, in their own order, before the buttons.
    QWidget* previous = Edit6;
    // Links Edit6 to tile 0, tile 0 to tile 1 and so on, leaving previous at tile 4 for the link
    // to Button1.
    for (TZahl* tile : ZAHLA) {
        setTabOrder(previous, tile);
        previous = tile;
    }
    setTabOrder(previous, Button1);
}

// Runs at start-up: the first task is posed and counted before the pupil opens the window.
void TForm6::FormCreate() {
    Randomize();
    // Form2 and Form4 must exist before this window is constructed, since dealing and counting the
    // first task use both.
    Z = drawCleverNumbers(Form2->Schw);
    for (int Nr = 0; Nr < 5; ++Nr) {
        // The tile keeps a reference to Z, so a later task must refill this same member rather
        // than hand over another pool.
        auto* ZAHL = new TZahl(client(), Z);
        ZAHL->Bilden(Nr, true);
        ZAHLA[Nr] = ZAHL;
        // Only arrow keys emit this signal; a mouse drag ends without any announcement of the
        // place.
        connect(ZAHL, &TZahl::movedByKey, this,
                [this, ZAHL] { announceAfterPause(this, tilePlace(ZAHL->Wert, gapOf(ZAHL))); });
    }
    taskPosed();
}

// The tile must overlap the sign row vertically by at least one pixel, and its centre must lie
// strictly between the two signs. A tile in its start row covers y 50 to 99, above the signs at
// 128, and gives -1.
int TForm6::gapOf(const TZahl* tile) const {
    const QRect t = tile->geometry();
    if (t.bottom() < StaticText5->geometry().top() || t.top() > StaticText5->geometry().bottom()) return -1;
    // Each gap lies between two signs of the template; the last one after its final "+".
    const std::pair<const QLabel*, const QLabel*> gaps[] = {{StaticText5, StaticText1},
                                                            {StaticText1, StaticText6},
                                                            {StaticText7, StaticText3},
                                                            {StaticText3, StaticText8},
                                                            {StaticText9, nullptr}};
    const int x = t.center().x();
    for (int i = 0; i < 5; ++i) {
        const int from = gaps[i].first->geometry().right();
        // The last gap has no right-hand sign, so it ends 75 pixels after the plus for a tile 55
        // wide.
        const int to = gaps[i].second ? gaps[i].second->geometry().left() : from + tile->width() + 20;
        if (x > from && x < to) return i;
    }
    return -1;
}

void TForm6::Button1Click() {
    Randomize();
    // Z is refilled before the loop because each Bilden call takes its number out of it.
    Z = drawCleverNumbers(Form2->Schw);
    for (int Nr = 0; Nr < 5; ++Nr)
        ZAHLA[Nr]->Bilden(Nr, false);
    taskPosed();
    Clear();
    Edit1->setFocus();
}

// Needs all five tiles dealt, since it reads their Wert for the announcement.
void TForm6::taskPosed() {
    Button2->show();
    Button1->hide();
    ergebnis->clear();
    Form4->Erh(TForm4::Gesamt, TForm4::GeschicktR);
    QStringList numbers;
    for (TZahl* tile : ZAHLA)
        numbers << IntToStr(tile->Wert);
    announce(this, {QStringLiteral("Zahlen: ") + numbers.join(QStringLiteral(", "))});
}

void TForm6::Button2Click() {
    CleverNumbers tiles{};
    for (int i = 0; i < 5; ++i)
        tiles[i] = ZAHLA[i]->Wert;
    // Tile positions and the intermediate fields play no part: the numbers go in by start slot,
    // and Edit6 is the only field read.
    const CleverVerdict v = judgeCleverSum(tiles, Edit6->text());
    if (v.right) {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist richtig"));
        Form4->Erh(TForm4::Richtig, TForm4::GeschicktR);
    } else {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist falsch"));
        Form5->AddLine(v.errorLine);
        Form4->Erh(TForm4::Falsch, TForm4::GeschicktR);
    }
    Button1->show();
    Button2->hide();
    // Button2, just pressed, is now hidden, so the focus is put on the button for the next task.
    Button1->setFocus();
    announce(this, {ergebnis->text()});
}

void TForm6::Clear() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    ergebnis->clear();
}
