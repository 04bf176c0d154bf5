// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The clever-adding window through the real start-up: the first task posed and counted
// while the window is created, the tiles with the task's numbers in their slots, moving
// them with the mouse, and judging the total with its records.

#include "arithmetic/clever_sum.h"
#include "platform/focus_marks.h"
#include "shared/difficulty.h"
#include "support/program.h"

#include <QMouseEvent>
#include <algorithm>

Q_DECLARE_METATYPE(CleverNumbers)

namespace {
// At level 50 the start-up task 13, 7, 22, 18, 35 (t = 10, a = 3; t = 20, a = 2), and
// each tile takes the number of its own slot.
#define STARTUP_13_7_22_18_35 1, 3, 2, 2, 35, 0, 1, 2, 3, 4

CleverNumbers tileNumbers() {
    CleverNumbers n{};
    for (int i = 0; i < 5; ++i)
        n[i] = Form6->ZAHLA[i]->Wert;
    return n;
}

QPoint slot(int Nr) {
    return QPoint(50 + 70 * Nr, 50);
}

// Lays a tile with the left button so that its top-left corner lands on target.
void drag(TZahl* tile, QPoint target) {
    const QPoint grip(20, 20);
    QTest::mousePress(tile, Qt::LeftButton, {}, grip);
    QTest::mouseMove(tile, target - tile->pos() + grip);
    QTest::mouseRelease(tile, Qt::LeftButton, {}, grip);
}

// A pointer move with no button held, delivered to the tile as the window system would.
void hover(QWidget* tile, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, pos, tile->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(tile, &e);
}

// The window as shown, one pixel per logical pixel, also on a high-density screen.
QColor onScreen(QPoint windowPos) {
    QImage shown(Form6->size(), QImage::Format_RGB32);
    Form6->render(&shown);
    return shown.pixelColor(windowPos);
}

void chooseLevel20() {
    withModal("schwierigkeitsgrad", [](QWidget*) {
        QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(Form2->Schw, 20);
}
} // namespace

class CleverSumTest : public QObject {
    Q_OBJECT
  private slots:
    void firstTaskAtStartUp() {
        // t = 20, a = 3; t = 40, a = 1; a fifth number 0 is drawn again; the tiles draw
        // slots until they hit a number not yet taken.
        ScriptedRandom script{2, 3, 4, 1, 0, 35, 2, 2, 0, 4, 0, 1, 3};
        Program program;
        QCOMPARE(script.ranges(), std::vector<int>({5, 5, 5, 5, 50, 50, 5, 5, 5, 5, 5, 5, 5}));
        QCOMPARE(tableCell(1, 3), QStringLiteral("1"));
        QCOMPARE(tileNumbers(), CleverNumbers({41, 23, 35, 17, 39}));

        withModal("MenuItem6", [](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(Form6));
            QCOMPARE(w->windowTitle(), QStringLiteral("Geschicktes Rechnen"));
            QCOMPARE(w->pos(), QPoint(263, 161));
            QCOMPARE(w->size(), QSize(707, 550));
            QCOMPARE(Form6->focusWidget(), static_cast<QWidget*>(Form6->Edit1));
            QVERIFY(Form6->Button2->isVisible());
            QVERIFY(!Form6->Button1->isVisible());
            QCOMPARE(Form6->ergebnis->text(), QString());
            for (int Nr = 0; Nr < 5; ++Nr) {
                TZahl* tile = Form6->ZAHLA[Nr];
                QVERIFY(tile->isVisible());
                QCOMPARE(tile->geometry(), QRect(slot(Nr), QSize(55, 50)));
                QCOMPARE(w->childAt(slot(Nr) + QPoint(27, 25)), static_cast<QWidget*>(tile));
            }
            // The tile shows its number in a black frame on white.
            Canvas expected(55, 50, Form6->ZAHLA[0]->canvas().Ratio());
            expected.Rectangle(0, 0, 55, 50);
            expected.Font.setPointSize(18);
            expected.TextOut(8, 10, QStringLiteral("41"));
            QCOMPARE(Form6->ZAHLA[0]->canvas().image(), expected.image());
            QCOMPARE(Form6->ZAHLA[0]->canvas().Pixel(0, 0), clBlack);
            QCOMPARE(Form6->ZAHLA[0]->canvas().Pixel(54, 49), clBlack);
            QCOMPARE(Form6->ZAHLA[0]->canvas().Pixel(4, 4), clWhite);
        });
        // Opening the window counts nothing.
        QCOMPARE(tableCell(1, 3), QStringLiteral("1"));
    }

    void tilesShowTheFiveNumbersWhateverTheDraws_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<CleverNumbers>("tiles");
        // Task 23, 17, 41, 39, 35. Every slot draw is the same, so after the first tile
        // each tile misses 50 times and takes the first number left.
        QTest::newRow("always 0") << 0 << CleverNumbers{23, 17, 41, 39, 35};
        QTest::newRow("always 2") << 2 << CleverNumbers{41, 23, 17, 39, 35};
        QTest::newRow("always 4") << 4 << CleverNumbers{35, 23, 17, 41, 39};
    }

    void tilesShowTheFiveNumbersWhateverTheDraws() {
        QFETCH(int, draw);
        QFETCH(CleverNumbers, tiles);
        ScriptedRandom script{2, 3, 4, 1, 35};
        for (int i = 0; i < 1 + 4 * 50; ++i)
            script.add({draw});
        Program program;
        QCOMPARE(tileNumbers(), tiles);
        for (TZahl* tile : Form6->ZAHLA)
            QCOMPARE(tile->accessibleName(), QStringLiteral("Zahl %1").arg(tile->Wert));
    }

    void newTaskAtLevel20() {
        Program program;
        chooseLevel20();
        withModal("MenuItem6", [](QWidget*) {
            drag(Form6->ZAHLA[0], QPoint(300, 300));
            for (QLineEdit* e :
                 {Form6->Edit1, Form6->Edit2, Form6->Edit3, Form6->Edit4, Form6->Edit5, Form6->Edit6})
                QTest::keyClicks(e, "12");
            QTest::mouseClick(Form6->Button2, Qt::LeftButton);
            QCOMPARE(Form6->ergebnis->text(), QStringLiteral("Das Ergebnis ist falsch"));

            ScriptedRandom script{0, 1, 0, 3, 1, 4, 0, 7, 4, 0, 1, 1, 2, 3};
            QTest::mouseClick(Form6->Button1, Qt::LeftButton);
            QCOMPARE(script.ranges(), std::vector<int>({2, 2, 5, 5, 2, 5, 20, 20, 5, 5, 5, 5, 5, 5}));
            // Pairs 13 + 7 and 14 + 6 on t = 10, the fifth number 7.
            QCOMPARE(tileNumbers(), CleverNumbers({7, 13, 7, 14, 6}));
            for (int Nr = 0; Nr < 5; ++Nr)
                QCOMPARE(Form6->ZAHLA[Nr]->pos(), slot(Nr));
            for (QLineEdit* e :
                 {Form6->Edit1, Form6->Edit2, Form6->Edit3, Form6->Edit4, Form6->Edit5, Form6->Edit6})
                QCOMPARE(e->text(), QString());
            QCOMPARE(Form6->ergebnis->text(), QString());
            QVERIFY(Form6->Button2->isVisible());
            QVERIFY(!Form6->Button1->isVisible());
            QCOMPARE(Form6->focusWidget(), static_cast<QWidget*>(Form6->Edit1));
        });
        QCOMPARE(tableCell(1, 3), QStringLiteral("2"));
        QCOMPARE(tableCell(3, 3), QStringLiteral("1"));
    }

    void movingTiles() {
        Program program;
        withModal("MenuItem6", [](QWidget* w) {
            TZahl* tile = Form6->ZAHLA[2];
            // The grabbed point stays under the pointer, also over several moves.
            QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 12));
            QTest::mouseMove(tile, QPoint(40, 30));
            QCOMPARE(tile->pos(), QPoint(220, 68));
            QTest::mouseMove(tile, QPoint(15, 20));
            QCOMPARE(tile->pos(), QPoint(225, 76));
            // A tile may lie partly outside the window.
            QTest::mouseMove(tile, QPoint(-300, 15));
            QCOMPARE(tile->pos(), QPoint(-85, 79));
            QTest::mouseMove(tile, QPoint(10, 12));
            QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(10, 12));
            hover(tile, QPoint(30, 30));
            QCOMPARE(tile->pos(), QPoint(-85, 79));

            // The right button does not move a tile.
            QTest::mousePress(tile, Qt::RightButton, {}, QPoint(10, 10));
            QTest::mouseMove(tile, QPoint(40, 40));
            QTest::mouseRelease(tile, Qt::RightButton, {}, QPoint(40, 40));
            QCOMPARE(tile->pos(), QPoint(-85, 79));

            // Releasing any button stops the move.
            QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mousePress(tile, Qt::RightButton, {}, QPoint(10, 10));
            QTest::mouseRelease(tile, Qt::RightButton, {}, QPoint(10, 10));
            QTest::mouseMove(tile, QPoint(30, 30));
            QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(30, 30));
            QCOMPARE(tile->pos(), QPoint(-85, 79));

            // The held tile lies above the one it is moved onto.
            drag(Form6->ZAHLA[0], slot(1));
            QCOMPARE(w->childAt(slot(1) + QPoint(27, 25)), static_cast<QWidget*>(Form6->ZAHLA[0]));
            // Closing the window while a tile is held lets go of it.
            QTest::mousePress(Form6->ZAHLA[3], Qt::LeftButton, {}, QPoint(5, 5));
            Form6->reject();
        });
        withModal("MenuItem6", [](QWidget*) {
            TZahl* held = Form6->ZAHLA[3];
            hover(held, QPoint(40, 40));
            QCOMPARE(held->pos(), slot(3));
            QTest::mouseRelease(held, Qt::LeftButton, {}, QPoint(40, 40));
            // The tiles stay where the pupil left them.
            QCOMPARE(Form6->ZAHLA[2]->pos(), QPoint(-85, 79));
            QCOMPARE(Form6->ZAHLA[0]->pos(), slot(1));
        });
    }

    // Laying a tile between two digits loses neither: the focus stays in the field the
    // pupil types in, after a drag as after a click.
    void typingGoesOnAfterATileIsLaid() {
        Program program;
        withModal("MenuItem6", [](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::mouseClick(Form6->Edit6, Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), "1");
            drag(Form6->ZAHLA[0], QPoint(82, 124));
            QCOMPARE(Form6->ZAHLA[0]->pos(), QPoint(82, 124));
            QTest::keyClicks(QApplication::focusWidget(), "2");
            QTest::mouseClick(Form6->ZAHLA[1], Qt::LeftButton, {}, QPoint(27, 25));
            QTest::keyClicks(QApplication::focusWidget(), "3");
            QCOMPARE(Form6->Edit6->text(), QStringLiteral("123"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form6->Edit6));
        });
    }

    // Arrows on a focused tile are a drag by 10 px, with Shift by 1 px.
    void movingTilesByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(10, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << false << QPoint(-10, 0);
        QTest::newRow("down") << int(Qt::Key_Down) << false << QPoint(0, 10);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -10);
        QTest::newRow("shift right") << int(Qt::Key_Right) << true << QPoint(1, 0);
        QTest::newRow("shift up") << int(Qt::Key_Up) << true << QPoint(0, -1);
    }
    void movingTilesByKeyboard() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QPoint, by);
        Program program;
        withModal("MenuItem6", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            // Tab goes from the last edit field to the first tile.
            Form6->Edit6->setFocus();
            QTest::keyClick(Form6->Edit6, Qt::Key_Tab);
            TZahl* tile = Form6->ZAHLA[0];
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tile));
            QTest::keyClick(tile, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(tile->pos(), slot(0) + by);
            QVERIFY(!tile->imove);
            // As after a drag, the tile lies above the one it is moved onto.
            tile->move(slot(1) - by);
            QTest::keyClick(tile, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(w->childAt(slot(1) + QPoint(27, 25)), static_cast<QWidget*>(tile));
        });
    }

    void tileKeysKeepItInsideTheWindow() {
        Program program;
        withModal("MenuItem6", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            TZahl* tile = Form6->ZAHLA[4];
            // A click leaves the focus where it was and shows no frame; the tile does not
            // move. Tab gives it the focus, and the first key moves it with its frame.
            QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(27, 25));
            QVERIFY(QApplication::focusWidget() != tile);
            QCOMPARE(tile->pos(), slot(4));
            QCOMPARE(onScreen(slot(4) + QPoint(1, 20)), QColor(Qt::white));
            QCOMPARE(onScreen(slot(4) + QPoint(2, 20)), QColor(Qt::white));
            Form6->ZAHLA[3]->setFocus();
            QTest::keyClick(Form6->ZAHLA[3], Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tile));
            QTest::keyClick(tile, Qt::Key_Up);
            const QPoint up = slot(4) - QPoint(0, 10);
            QCOMPARE(onScreen(up + QPoint(1, 20)), focusColour(tile));
            QCOMPARE(onScreen(up + QPoint(2, 20)), focusColour(tile));
            QCOMPARE(onScreen(up + QPoint(0, 20)), QColor(Qt::black));
            QCOMPARE(onScreen(up + QPoint(3, 20)), QColor(Qt::white));
            // A press of the mouse anywhere in the window hides it again.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(700, 5));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tile));
            QCOMPARE(onScreen(up + QPoint(1, 20)), QColor(Qt::white));
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(tile, Qt::Key_Up);
            QCOMPARE(tile->pos(), QPoint(330, 0));
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(tile, Qt::Key_Right);
            QCOMPARE(tile->pos(), QPoint(707 - 55, 0));
            for (int i = 0; i < 60; ++i)
                QTest::keyClick(tile, Qt::Key_Down);
            QCOMPARE(tile->pos(), QPoint(707 - 55, 550 - 50));
            // A tile the mouse left partly outside comes wholly back in with the next key.
            tile->move(-20, 100);
            QTest::keyClick(tile, Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(tile->pos(), QPoint(0, 101));
            // Without the focus the frame goes; the number is still judged as laid.
            QTest::keyClick(tile, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form6->Button2));
            QCOMPARE(onScreen(QPoint(1, 121)), QColor(Qt::white));
        });
    }

    void judging_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("laidOut");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("errorLine");
        QTest::newRow("right, tiles never moved") << "95" << false << true << "";
        QTest::newRow("right, tiles in the template") << " +95" << true << true << "";
        // The tiles are listed by index, wherever the pupil laid them.
        QTest::newRow("wrong, tiles in the template")
            << "90" << true << false << "13 + 7 + 22 + 18 + 35  Falsch: 90   Richtig: 95";
        QTest::newRow("empty") << "" << false << false << "13 + 7 + 22 + 18 + 35  Falsch:    Richtig: 95";
        QTest::newRow("text after the number")
            << "95 Punkte" << false << false << "13 + 7 + 22 + 18 + 35  Falsch: 95 Punkte   Richtig: 95";
    }

    void judging() {
        QFETCH(QString, total);
        QFETCH(bool, laidOut);
        QFETCH(bool, right);
        QFETCH(QString, errorLine);
        ScriptedRandom script{STARTUP_13_7_22_18_35};
        Program program;
        ErrorCapture errors;
        withModal("MenuItem6", [&](QWidget*) {
            if (laidOut) {
                // ( 35 + 13 ) + ( 7 + 22 ) + 18: not the pairs, and not in index order.
                const QPoint places[] = {{172, 118}, {332, 118}, {412, 118}, {540, 118}, {85, 118}};
                for (int i = 0; i < 5; ++i)
                    drag(Form6->ZAHLA[i], places[i]);
                QCOMPARE(Form6->ZAHLA[4]->pos(), QPoint(85, 118));
            }
            QTest::keyClicks(Form6->Edit6, total);
            QTest::mouseClick(Form6->Button2, Qt::LeftButton);
            QCOMPARE(Form6->ergebnis->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                                    : QStringLiteral("Das Ergebnis ist falsch"));
            QVERIFY(Form6->Button1->isVisible());
            QVERIFY(!Form6->Button2->isVisible());
        });
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(tableCell(1, 3), QStringLiteral("1"));
        QCOMPARE(tableCell(2, 3), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(tableCell(3, 3), right ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(errorLines(), right ? QStringList() : QStringList{errorLine});
        // Other rows are not touched.
        QCOMPARE(tableCell(2, 1), QStringLiteral("0"));
        QCOMPARE(tableCell(3, 1), QStringLiteral("0"));
    }

    void layout() {
        Program program;
        const struct {
            const char* name;
            QRect geometry;
        } fixed[] = {
            {"Edit1", {132, 184, 64, 45}},    {"Edit2", {370, 184, 64, 45}},
            {"Edit4", {560, 184, 64, 45}},    {"Edit3", {251, 256, 64, 45}},
            {"Edit5", {560, 256, 64, 45}},    {"Edit6", {488, 328, 64, 45}},
            {"ergebnis", {63, 400, 561, 40}}, {"Button1", {40, 472, 99, 46}},
            {"Button2", {184, 472, 120, 46}}, {"BitBtn1", {488, 472, 163, 46}},
        };
        for (const auto& c : fixed)
            QCOMPARE(control<QWidget>(Form6, c.name)->geometry(), c.geometry);
        const struct {
            const char* name;
            const char* text;
            QPoint pos;
        } texts[] = {
            {"StaticText5", "(", {63, 128}},   {"StaticText1", "+", {152, 128}},
            {"StaticText6", ")", {248, 128}},  {"StaticText2", "+", {272, 128}},
            {"StaticText7", "(", {312, 128}},  {"StaticText3", "+", {392, 128}},
            {"StaticText8", ")", {480, 128}},  {"StaticText9", "+", {512, 128}},
            {"StaticText4", "+", {272, 192}},  {"StaticText10", "+", {512, 192}},
            {"StaticText11", "+", {512, 264}},
        };
        for (const auto& t : texts) {
            auto* label = control<QLabel>(Form6, t.name);
            QCOMPARE(label->text(), QString::fromLatin1(t.text));
            QCOMPARE(label->pos(), t.pos);
        }
        QCOMPARE(Form6->Button1->text(), QStringLiteral("&Neu"));
        QCOMPARE(Form6->Button2->text(), QStringLiteral("&Prüfen"));
        QCOMPARE(Form6->BitBtn1->text(), QStringLiteral("&Schließen"));
        QCOMPARE(Form6->Edit6->accessibleName(), QStringLiteral("Gesamtergebnis"));
    }
};

QTEST_MAIN(CleverSumTest)
#include "clever_sum_test.moc"
