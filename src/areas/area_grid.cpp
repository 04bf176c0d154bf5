// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areas/area_grid.h"

#include "core/area_grid_logic.h"
#include "core/decimal_answer_logic.h"
#include "core/rtl.h"
#include "core/spoken_logic.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "shared/evaluation.h"
#include "shared/records.h"

#include <QShortcut>
#include <cstdlib>

namespace {
// Button1Click shows this text in ergebnis and the A key speaks it, so both give the pupil the
// same wording.
const QString Hint = QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");
}

// Builds the window in its state before the first figure, with Button1 shown and Button2 hidden.
// The caption is more than a title: Button1Click derives the kind of figure from Caption() at the
// moment of the press, so changing the title also changes the task.
TForm7::TForm7() : TForm(QStringLiteral("Form7"), QStringLiteral("Flächenberechnungen"), 745, 699) {
    setLightSurface(this, QColor(230, 221, 213));
    setAutoFillBackground(true);

    const QFont text = designFont(Fonts::Sans17);
    const QFont button = designFont(Fonts::Sans14);
    Image1 = new TImage(client(), QStringLiteral("Image1"), 26, 20, 699, 491);
    Image1->setAccessibleName(QStringLiteral("Figur auf Karopapier"));
    Image1->setAccessibleDescription(QStringLiteral("Die grüne Figur, deren Fläche zu berechnen ist"));
    // A Tab stop, so that the figure can be heard again: from its description, or by a key.
    Image1->setFocusPolicy(Qt::StrongFocus);
    // The widget context lets the key fire while Image1 itself has the focus, so an "a" typed into
    // Edit1 stays text. The handler reads figureWords when the key is pressed and so speaks the
    // current figure; before the first "&Neu" that text is still empty.
    auto* again = new QShortcut(QKeySequence(Qt::Key_A), Image1, nullptr, nullptr, Qt::WidgetShortcut);
    connectHandler(again, &QShortcut::activated, this, [this] { announce(this, {figureWords, Hint}); });
    // The unit in words: a reader says "cm²" as "cm hochgestellt 2".
    Edit1 = makeEdit(client(), QStringLiteral("Edit1"), 50, 530, 92, 40,
                     QStringLiteral("Antwort in Quadratzentimetern"));
    Edit1->setFont(text);
    Edit1->setAccessibleDescription(
        QStringLiteral("Die Fläche in Quadratzentimetern eingeben, mit Punkt statt Komma"));
    StaticText1 = makeLabel(client(), QStringLiteral("StaticText1"), QStringLiteral("cm"), 156, 536, 40, 27);
    StaticText1->setFont(text);
    StaticText1->setAccessibleName(QStringLiteral("Einheit"));
    // A small "2" raised beside "cm" makes the unit cm².
    StaticText2 = makeLabel(client(), QStringLiteral("StaticText2"), QStringLiteral("2"), 187, 530, 15, 17);
    StaticText2->setFont(designFont(Fonts::Sans12));
    StaticText2->setAccessibleName(QStringLiteral("Hochzahl"));
    StaticText3 = makeLabel(client(), QStringLiteral("StaticText3"), QString(), 257, 536, 343, 27);
    StaticText3->setFont(text);
    StaticText3->setAccessibleName(QStringLiteral("Richtige Fläche"));
    ergebnis = makeLabel(client(), QStringLiteral("ergebnis"), QString(), 32, 585, 693, 25);
    ergebnis->setFont(text);
    ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));
    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 26, 624, 75, 46);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 224, 624, 117, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkAbort, QStringLiteral("BitBtn1"), QStringLiteral("Abbruch"), 558,
                          625, 138, 46);
    // The casts give the braced list a single element type, which the loop needs to deduce;
    // pointers to different button classes would not compile here.
    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button2),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(button);
    // No figure exists before the first "&Neu", so there is nothing to check yet.
    Button2->hide();
    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    setActiveControl(Button1);
    // On a screen too small for the window the figure opens whole, before the buttons.
    setTaskControl(Image1);
    centreOnScreen(this);
    // Has to come after the labels are made, since it writes into ergebnis.
    FormCreate();
}

void TForm7::FormCreate() {
    Randomize();
    ergebnis->setText(Hint);
}

// Draws the empty grid on the first showing, before the base class handles the event.
// Koordinatenachse sets m_gridDrawn, so a later showing skips this step; drawing again would wipe
// the figure left from the last visit.
void TForm7::showEvent(QShowEvent* event) {
    if (!m_gridDrawn) {
        const int mx = gridCentre(Image1->width()), my = gridCentre(Image1->height());
        Koordinatenachse(mx, my, mx, my);
    }
    TForm::showEvent(event);
    // The figure drawn at the last visit is still there and can still be judged.
    if (!figureWords.isEmpty()) announce(this, {figureWords});
}

// Wipes the whole canvas with a white rectangle, so anything painted earlier is lost and a figure
// must be drawn afterwards. (mx, my) is the centre; lx and ly are the reach to each side, of which
// 20 pixels stay free as a margin. With lx equal to mx, as both callers pass it, a horizontal line
// runs from x = 20 to x = 2 * mx - 20.
void TForm7::Koordinatenachse(int mx, int my, int lx, int ly) {
    m_gridDrawn = true;
    Canvas& c = Image1->canvas();
    c.PenColor = clBlack;
    c.BrushColor = clWhite;
    c.Rectangle(0, 0, c.Width(), c.Height());
    // Gives 23 vertical lines, for i from -11 to 11, but 15 horizontal ones, for i from -7 to 7,
    // because the picture is wider than it is high.
    for (int i = -11; i <= 11; ++i) {
        c.Line(mx + GridPitch * i, my - ly + 20, mx + GridPitch * i, my + ly - 20);
        if (std::abs(i) < 8) c.Line(mx - lx + 20, my + GridPitch * i, mx + lx - 20, my + GridPitch * i);
    }
    c.Line(mx, my - ly + 20, mx, my + ly - 20);
    c.Line(mx - lx + 20, my, mx + lx - 20, my);
    Image1->refresh();
}

// Poses a new figure and switches the window from "&Neu" to "&Prüfen". The painter chosen by the
// caption leaves the area in ERG, counted in grid squares, where Button2Click picks it up.
void TForm7::Button1Click() {
    // Before the button hides itself: a reader says a field that the focus moves to
    // straight, not one it reaches through the next button.
    Edit1->setFocus();
    Button2->show();
    Button1->hide();
    ergebnis->setText(Hint);
    StaticText3->clear();
    Edit1->clear();
    // A starting value, which the painter of the figure replaces with the real area.
    ERG = 1;
    // The task counts as posed from here on, even if the pupil never checks an answer.
    Form4->Erh(TForm4::Gesamt, TForm4::Flaechen);
    const int mx = gridCentre(Image1->width());
    const int my = gridCentre(Image1->height());
    // Before the painters, because this clears the canvas they draw on.
    Koordinatenachse(mx, my, mx, my);
    const FigureKind kind = figureKindFromCaption(Caption());
    QString figure;
    if (kind == FigureKind::Staircase) figure = paintStaircase();
    if (kind == FigureKind::Trapezoid) figure = paintTrapezoid();
    Image1->refresh();
    // Kept beyond this call for the A key and for showEvent, which repeat the figure in words.
    figureWords = figure;
    Image1->setAccessibleDescription(figure + QStringLiteral(" Die Taste A sagt die Figur noch einmal"));
    announce(this, {figure, ergebnis->text()});
}

// Fills the squares one by one in green and stores their total in ERG, still in grid squares. The
// same Staircase supplies the picture, the area and the words, so the three agree.
QString TForm7::paintStaircase() {
    const Staircase st = drawStaircase();
    Canvas& c = Image1->canvas();
    c.PenColor = clGreen;
    c.BrushColor = clGreen;
    for (const QPoint& sq : st.squares) {
        const QRect r = gridSquare(sq.x(), sq.y());
        // Right and bottom are computed as start plus size because QRect::right() is one less: for
        // left 10 and width 20 it gives 29, while the sum gives 30.
        c.Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    ERG = st.area;
    return spokenFigure(st);
}

// Like paintStaircase, but the corners go to the canvas as they are, without a conversion from
// grid positions.
QString TForm7::paintTrapezoid() {
    const Trapezoid tz = drawTrapezoid();
    ERG = tz.area;
    Canvas& c = Image1->canvas();
    c.PenColor = clGreen;
    c.BrushColor = clGreen;
    c.Polygon(tz.corners);
    return spokenFigure(tz);
}

void TForm7::Button2Click() {
    // Four grid squares make one cm², so 26 squares become 6.5. The division changes ERG itself
    // and must happen once per figure; hiding Button2 below keeps a second press from dividing
    // again.
    ERG = ERG / 4;
    const AreaVerdict v =
        judgeDecimalAnswer(ERG, Edit1->text(), QStringLiteral("cm²"), LocaleDecimalSeparator());
    if (v.right) {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist richtig"));
        Form4->Erh(TForm4::Richtig, TForm4::Flaechen);
    } else {
        ergebnis->setText(QStringLiteral("Das Ergebnis ist falsch"));
        // Filled after a wrong answer; otherwise it stays empty, as Button1Click left it.
        StaticText3->setText(v.correction);
        Form4->Erh(TForm4::Falsch, TForm4::Flaechen);
    }
    Button1->show();
    Button2->hide();
    // Hiding the pressed button makes Qt pass the focus on, so it is set explicitly: the keyboard
    // can then start the next figure at once.
    Button1->setFocus();
    announce(this, {ergebnis->text(), spokenTerm(StaticText3->text())});
}
