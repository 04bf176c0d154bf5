// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/board.h"

#include "core/rtl.h"
#include "platform/announcer.h"
#include "platform/handler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QString drawingHint = QStringLiteral(
    "Klicke mit der linken Maustaste auf den Punkt. Zum Zeichnen von Linien Linientyp anklicken.");
// Used alone as the first description of Shape1; describeMarker later puts the marker's place in
// front of it.
const QString markerHelp = QStringLiteral(
    "Die Pfeiltasten verschieben das Geodreieck, mit Umschalt in kleinen Schritten; Plus und Minus drehen "
    "es um ein Grad");
const QString dragHint =
    QStringLiteral("Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt");
} // namespace

TForm10::TForm10() : TForm(QStringLiteral("Form10"), QStringLiteral("Form10"), 842, 687) {
    // A white board with black writing in every theme, like the paper it stands for.
    setLightSurface(this, Qt::white);
    setAutoFillBackground(true);

    Image1 = new TImage(client(), QStringLiteral("Image1"), 4, 8, 832, 555);
    Image1->setAccessibleName(QStringLiteral("Zeichenfläche"));
    // The function asks task() each time it is called, so the words for the pen's place follow the
    // current task although it is handed over only once.
    Image1->setKeyboardPen(
        QStringLiteral(
            "Mit der linken Maustaste oder dem Stift Punkte setzen und Linien ziehen: die Pfeiltasten "
            "bewegen "
            "den Stift, mit Umschalt in kleinen Schritten, die Leertaste setzt ihn auf und hebt ihn ab. "
            "Die Taste A sagt die Aufgabe und die Figur noch einmal"),
        [this](QPoint p) { return penPlace(p, task()); });
    // The widget context limits the key to the moments when the drawing area itself has the focus,
    // so a plain A does nothing of the kind elsewhere in the window.
    auto* again = new QShortcut(QKeySequence(Qt::Key_A), Image1, nullptr, nullptr, Qt::WidgetShortcut);
    connectHandler(again, &QShortcut::activated, this, [this] { sayTaskAgain(); });
    Label1 = makeLabel(client(), QStringLiteral("Label1"), QString(), 11, 568, 820, 29);
    Label1->setFont(designFont(Fonts::Arial17));
    Label1->setAccessibleName(QStringLiteral("Aufgabe"));
    Label2 = makeLabel(client(), QStringLiteral("Label2"), drawingHint, 12, 598, 502, 14);
    Label2->setFont(designFont(Fonts::Sans10));
    Label2->setAccessibleName(QStringLiteral("Hinweis und Ergebnis"));
    Shape1 = new TShape(client(), QStringLiteral("Shape1"), 147, 318, 20, 20, 9737471);
    Shape1->hide();
    Shape1->setFocusPolicy(Qt::StrongFocus);
    Shape1->setAccessibleName(QStringLiteral("Geodreieck"));
    Shape1->setAccessibleDescription(markerHelp);

    Button1 = new TButton(client(), QStringLiteral("Button1"), QStringLiteral("&Neu"), 0, 627, 75, 46);
    Button6 =
        new TButton(client(), QStringLiteral("Button6"), QStringLiteral("&Geodreieck an"), 75, 627, 138, 46);
    FloatSpinEdit1 = new QDoubleSpinBox(client());
    FloatSpinEdit1->setObjectName(QStringLiteral("FloatSpinEdit1"));
    FloatSpinEdit1->setGeometry(213, 636, 57, 27);
    FloatSpinEdit1->setDecimals(0);
    FloatSpinEdit1->setSingleStep(1);
    // Whole degrees, up to a full turn either way; Qt clamps values outside this range to its
    // ends.
    FloatSpinEdit1->setRange(-360, 360);
    FloatSpinEdit1->setValue(0);
    FloatSpinEdit1->setAccessibleName(QStringLiteral("Drehwinkel des Geodreiecks"));
    FloatSpinEdit1->setAccessibleDescription(
        QStringLiteral("Winkel in Grad, um den das Geodreieck gedreht ist"));
    Button3 = new TButton(client(), QStringLiteral("Button3"), QStringLiteral("&Linie (durchgez.)"), 272, 628,
                          152, 46);
    Button4 = new TButton(client(), QStringLiteral("Button4"), QStringLiteral("Linie (&gestrichelt)"), 424,
                          627, 152, 46);
    RadioButton1 =
        makeRadio(client(), QStringLiteral("RadioButton1"), QStringLiteral("&Punkt"), 280, 640, 61, 22);
    RadioButton2 = makeRadio(client(), QStringLiteral("RadioButton2"), QStringLiteral("Linie (durchgezogen)"),
                             384, 640, 160, 22);
    RadioButton3 = makeRadio(client(), QStringLiteral("RadioButton3"), QStringLiteral("Linie (gestrichelt)"),
                             555, 640, 138, 22);
    RadioButton1->setChecked(true);
    Button2 = new TButton(client(), QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 576, 627, 117, 46);
    Button5 = new TButton(client(), QStringLiteral("Button5"), QStringLiteral("&Prüfen"), 694, 576, 138, 46);
    BitBtn1 = new TBitBtn(this, TBitBtn::bkAbort, QStringLiteral("BitBtn1"), QStringLiteral("Abbruch"), 694,
                          627, 138, 46);

    for (QPushButton* b : {static_cast<QPushButton*>(Button1), static_cast<QPushButton*>(Button6),
                           static_cast<QPushButton*>(Button3), static_cast<QPushButton*>(Button4),
                           static_cast<QPushButton*>(Button2), static_cast<QPushButton*>(Button5),
                           static_cast<QPushButton*>(BitBtn1)})
        b->setFont(designFont(Fonts::Sans14));

    Panel1 = new QFrame(client());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(595, 328, 232, 232);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->setAccessibleName(QStringLiteral("Winkelarten"));
    Panel1->setAccessibleDescription(QStringLiteral("Die Art des gezeichneten Winkels anklicken"));
    // A light face on the white board, whatever the theme's buttons look like.
    setLightSurface(Panel1, QColor(239, 239, 239));
    const char* kinds[] = {"rechter Winkel", "gestreckter Winkel", "spitzer Winkel", "stumpfer Winkel",
                           "überstumpfer Winkel"};
    // The table holds the addresses of the member pointers, so the loop below can fill the five
    // fields.
    QRadioButton** angleButtons[] = {&RadioButton4, &RadioButton5, &RadioButton6, &RadioButton7,
                                     &RadioButton8};
    // Caption and field are paired by index alone, and eventFilter ties each field to its own
    // handler, so both tables must keep the same order. The tops run 26, 66, 106, 146, 186, and
    // the last button ends at 212, inside the panel's height of 232. The event filter is needed
    // because the answer is taken from the press and not from a clicked signal.
    for (int i = 0; i < 5; ++i) {
        *angleButtons[i] = makeRadio(Panel1, QStringLiteral("RadioButton%1").arg(i + 4),
                                     QString::fromUtf8(kinds[i]), 24, 26 + 40 * i, 190, 26);
        (*angleButtons[i])->installEventFilter(this);
    }
    RadioButton4->setChecked(true);
    // Focus entering the panel lands on its first answer.
    Panel1->setFocusProxy(RadioButton4);
    // The board and its marker come after the buttons, so the window still opens on the
    // answers or on "&Neu", and Shift+Tab from "&Neu" reaches the board.
    setTabOrder(BitBtn1, Image1);
    setTabOrder(Image1, Shape1);

    connectHandler(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectHandler(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connectHandler(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connectHandler(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    // valueChanged is also emitted when code sets a different value, so turning the set square by
    // way of this box runs the same handler as typing into it.
    connectHandler(FloatSpinEdit1, &QDoubleSpinBox::valueChanged, this, [this] { FloatSpinEdit1Change(); });
    connectHandler(
        Shape1, &TShape::mouseDown, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { Shape1MouseDown(b, s, x, y); });
    connectHandler(Shape1, &TShape::mouseMove, this,
                   [this](Qt::KeyboardModifiers s, int x, int y) { Shape1MouseMove(s, x, y); });
    connectHandler(
        Shape1, &TShape::mouseUp, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { Shape1MouseUp(b, s, x, y); });
    connectHandler(Shape1, &TShape::stepped, this, [this](int step) { turnSetSquareBy(step); });
    connectHandler(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connectHandler(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connectHandler(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connectHandler(Image1, &TImage::click, this, [this] { Image1Click(); });
    // Press and release are what draw: the first gives the start of a stroke, the second its end.
    connectHandler(
        Image1, &TImage::mouseDown, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { Image1MouseDown(b, s, x, y); });
    connectHandler(
        Image1, &TImage::mouseUp, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { Image1MouseUp(b, s, x, y); });

    // Hidden, the distance task's check buttons take no Alt+P; this one stands in for them
    // there and has no key elsewhere, where it would make a shown button's letter ambiguous.
    distanceCheck = new QShortcut(this);
    connectHandler(distanceCheck, &QShortcut::activated, this, [this] { Button5Click(); });

    setActiveControl(Panel1);
    // On a screen too small for the window the instruction is the task: it opens in view,
    // and the buttons below it with it where they fit.
    setTaskControl(Label1);
    centreOnScreen(this);
    // This comes last because resetting the board needs the controls made above.
    FormCreate();
}

void TForm10::FormCreate() {
    // Qt paints every widget double-buffered already.
    Randomize();
    // "Neu" runs the same call in Button1Click, so the window starts out just as it does after
    // that button.
    Leeren();
}

// Puts the picture and everything remembered about it back together: recorded strokes, spoken
// model, armed line and hint. Resetting only some of these would leave the records of one task
// beside the drawing of another.
void TForm10::clearBoard() {
    // A pen held over the old task would draw its line onto the new one.
    Image1->liftPen();
    drawn = {};
    modelWords.clear();
    // A solid line is armed from the start, so on a line button task the first stroke is drawn
    // without pressing Button3.
    pon = true;
    pgon = false;
    pson = false;
    // setChecked does not emit clicked, so RadioButton1Click does not run here and the hint set
    // below is the one that stays.
    RadioButton1->setChecked(true);
    Label2->setText(drawingHint);
    Canvas& c = board();
    // Pen and brush are both white, so the rectangle wipes the area without leaving an outline.
    // Only the pen goes back to black afterwards; the brush stays white.
    c.PenColor = clWhite;
    c.BrushColor = clWhite;
    c.BrushStyle = bsSolid;
    c.Rectangle(0, 0, Image1->width(), Image1->height());
    c.PenColor = clBlack;
}

void TForm10::label(QPoint p, const QString& name) {
    // The text starts up and to the left of p so that its "x", not the corner of the text, lies on
    // the point: for (100, 100) it starts at (97, 92).
    board().TextOut(p.x() - 3, p.y() - 8, QStringLiteral("x ") + name);
}

// Onto the board that "Neu" has just wiped.
void TForm10::Raster(int MX, int MY, int LX, int LY) {
    // MX and MY are the centre of the grid, LX and LY its reach to each side, of which the lines
    // leave out the last 20: with LY = 270 the vertical lines run from MY - 250 to MY + 250.
    Canvas& c = board();
    c.PenColor = clBlack;
    for (int I = -13; I <= 13; ++I) {
        c.Line(MX + 30 * I, MY - LY + 20, MX + 30 * I, MY + LY - 20);
        if (std::abs(I) < 9) c.Line(MX - LX + 20, MY + 30 * I, MX + LX - 20, MY + 30 * I);
    }
    // X and Y are where the text starts, not the point meant; the letter A goes a little to the
    // left and below the cross.
    auto Punkt = [&c](int X, int Y) {
        c.TextOut(X, Y, QStringLiteral("X"));
        c.TextOut(X - 8, Y + 8, QStringLiteral("A"));
    };
    // The point meant is the grid crossing at MX - 390, MY + 240, the leftmost vertical line with
    // the lowest horizontal one. The cross starts 5 to the left and 8 above it so that it covers
    // the crossing.
    Punkt(MX - 395, MY + 232);
}

void TForm10::Button1Click() {
    Leeren();
}

// Arms a line for the next release on the board. Image1MouseUp disarms it again, so each further
// line needs another press of a line button.
void TForm10::Button3Click() {
    pon = true;
}

// Arms a dotted line. pon may still be set from clearBoard; the dotted style wins, because
// Image1MouseUp looks at pgon when it chooses the pen.
void TForm10::Button4Click() {
    pgon = true;
}

// Nothing is drawn on a click, which carries no position here; the press and release handlers do
// the work.
void TForm10::Image1Click() {}

void TForm10::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // Only remembered here: nothing appears on the board before the release.
    pa[1] = QPoint(X, Y);
}

// Finishes the stroke begun in Image1MouseDown. The kind of task decides what is drawn: a line if
// one is armed, a mark or line by the checked radio button, or nothing at all. Whatever is painted
// is also added to drawn, which clearBoard empties along with the picture.
void TForm10::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    pa[2] = QPoint(X, Y);
    Canvas& c = board();
    // The brush is white from clearing: a mark gets a white box behind it.
    c.BrushStyle = bsSolid;
    const GeoTask t = task();
    if (isLineButtonTask(t) && (pon || pgon)) {
        c.PenColor = clGreen;
        c.PenStyle = pgon ? psDot : psSolid;
        c.Line(pa[1].x(), pa[1].y(), pa[2].x(), pa[2].y());
        drawn.lines.emplace_back(pa[1], pa[2]);
        // The cross marks the end of the line, shifted so that it is centred near the release
        // point.
        c.TextOut(pa[2].x() - 4, pa[2].y() - 8, QStringLiteral("X"));
        c.PenStyle = psSolid;
        c.PenColor = clBlack;
    } else if (isReflectionTask(t)) {
        c.PenColor = clGreen;
        // Marks are written as text, which takes the font colour and not the pen colour, so both
        // are set to green and both are put back to black below.
        c.FontColor = clGreen;
        // A mark goes where the button was pressed; moving the mouse before letting go does not
        // shift it.
        if (RadioButton1->isChecked()) {
            c.TextOut(pa[1].x() - 4, pa[1].y() - 8, QStringLiteral("X"));
            drawn.marks.push_back(pa[1]);
        } else {
            // Here the checked button decides and the armed flags are not asked, so several lines
            // can be drawn one after another without choosing the type again.
            if (RadioButton3->isChecked()) c.PenStyle = psDot;
            if (RadioButton2->isChecked()) c.PenStyle = psSolid;
            c.Line(pa[1].x(), pa[1].y(), pa[2].x(), pa[2].y());
            drawn.lines.emplace_back(pa[1], pa[2]);
            c.PenStyle = psSolid;
        }
        c.PenColor = clBlack;
        c.FontColor = clBlack;
    }
    // An armed line serves exactly one release, drawn or not.
    pon = false;
    pgon = false;
    pson = false;
    Image1->refresh();
}

// The three radio handlers each set one of the flags and clear the other two, so a choice replaces
// whatever was armed before it.
void TForm10::RadioButton1Click() {
    pon = true;
    pgon = false;
    pson = false;
    Label2->setText(QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));
}

void TForm10::RadioButton2Click() {
    pgon = true;
    pon = false;
    pson = false;
    Label2->setText(dragHint);
}

void TForm10::RadioButton3Click() {
    pson = true;
    pon = false;
    pgon = false;
    Label2->setText(dragHint);
}

// Sees the events of the five angle buttons before the buttons do. At that moment the check mark
// may still be on the previous answer, so the handler is picked by the watched button and not by
// which one is checked. Auto-repeat is left out so that holding Space judges once.
bool TForm10::eventFilter(QObject* watched, QEvent* event) {
    // The answer is judged on the press itself, with any button, also on the selected one;
    // Space on a focused answer is that press. Arrows only move the focus and the check.
    const bool pressed =
        event->type() == QEvent::MouseButtonPress ||
        (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
         !static_cast<QKeyEvent*>(event)->isAutoRepeat());
    if (pressed) {
        if (watched == RadioButton4) guarded([this] { RadioButton4MouseDown(); });
        if (watched == RadioButton5) guarded([this] { RadioButton5MouseDown(); });
        if (watched == RadioButton6) guarded([this] { RadioButton6MouseDown(); });
        if (watched == RadioButton7) guarded([this] { RadioButton7MouseDown(); });
        if (watched == RadioButton8) guarded([this] { RadioButton8MouseDown(); });
    }
    // The press is passed on after judging, so the button still takes the focus and the check mark
    // as usual.
    return TForm::eventFilter(watched, event);
}

BoardFigure TForm10::figure() const {
    // The fields are filled by position, so this order has to match BoardFigure. The figure is put
    // together anew at each call and shows the points as they are then.
    return {task(), A, B, C, D, E, F, G, pu[1], pu[2]};
}

QString TForm10::givenWords() const {
    // The angle task is put into words from its two directions w and w1, the other tasks from the
    // points in figure().
    return task() == GeoTask::AngleKinds ? angleTaskSpoken(angleDegrees(w, w1)) : spokenGiven(figure());
}

void TForm10::sayTaskAgain() {
    // modelWords is emptied by clearBoard, so nothing of an earlier task's model is said with a
    // new one.
    announce(this, {Label1->text(), givenWords(), modelWords});
}

void TForm10::describeMarker() {
    // The place is written into the text as it is now, so this has to be called again after the
    // marker has moved or turned. The help is repeated because the call replaces the whole
    // description.
    Shape1->setAccessibleDescription(markerPlace() + QStringLiteral(". ") + markerHelp);
}
