// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet through the menu: the pupil poses a task, writes digits into the cells
// with the keyboard, checks and looks at the solution, in both modes.

#include "arithmetic/worksheet.h"
#include "platform/controls.h"
#include "support/palettes.h"
#include "support/program.h"
#include "support/pupil_input.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <memory>

namespace {
// "&Neu" by its letter, and the task's draws all taken.
void poseTask(TStringGrid* grid, const ScriptedRandom& script) {
    // Sent to the grid rather than the button, so the shortcut itself is under test. The wait ends
    // only when every queued draw is used, so the script must hold exactly one task's draws when
    // this is called; with a second task already queued it would time out.
    QTest::keyClick(grid, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(script.remaining(), 0);
}

// Gives null for any other kind of window, and the callers use the result unchecked, so w has to
// be the worksheet itself.
TForm13* sheet(QWidget* w) {
    return qobject_cast<TForm13*>(w);
}

// Clicks a cell and types into it as the pupil does, leaving its editor open.
void startTyping(TStringGrid* grid, int col, int row, const QString& text) {
    // Typing follows the focus, and QApplication has a focus widget only while one of its windows
    // is active. A failed QVERIFY here leaves just this helper: the failure is recorded, but the
    // calling test runs on.
    if (!grid->window()->isActiveWindow()) {
        grid->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(grid->window()));
    }
    // Qt's model takes the row first, while the grid's own Cells and these helpers take the column
    // first. Mixing up the two orders addresses another cell without any error.
    const QModelIndex index = grid->model()->index(row, col);
    // A cell scrolled out of view has no point that can be clicked, so it is brought into view
    // before its rectangle is asked for.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    // One character at a time, asking for the focus widget again for each: the first key goes to
    // the grid and opens the editor, which then has the focus and must get the rest.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    // The callers that go on with Tab, arrows or a letter key rely on the editor still being open
    // at this point.
    QVERIFY(cellEditor(grid));
}

// The same, ending with Return.
void typeInCell(TStringGrid* grid, int col, int row, const QString& text) {
    startTyping(grid, col, row, text);
    // Goes to the open editor, which has the focus now, not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The view takes the editor's text in a queued call.
    QCoreApplication::processEvents();
}

// Text i goes to column firstCol + i. An empty text skips its column without shifting the later
// ones, and leaves whatever that cell held before.
void typeRow(TStringGrid* grid, int row, int firstCol, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty()) typeInCell(grid, firstCol + i, row, texts[i]);
}

// Both ends are included: from 0 to 6 gives seven texts. A cell with nothing in it comes back as
// an empty string, so gaps show up in the comparison.
QStringList rowCells(TStringGrid* grid, int row, int from, int to) {
    QStringList cells;
    for (int c = from; c <= to; ++c)
        cells << grid->Cells(c, row);
    return cells;
}

// A QTableWidget cell without an item of its own can be edited by default, so a missing item
// counts as editable; otherwise the item's flags decide.
bool editable(TStringGrid* grid, int col, int row) {
    const QTableWidgetItem* it = grid->item(row, col);
    return !it || (it->flags() & Qt::ItemIsEditable);
}

// The subtraction 15234 - 3456 - 4567 = 7211.
const std::initializer_list<int> task7211 = {5235, 457, 1568};
// 10005 - 5000 - 4998 = 7.
const std::initializer_list<int> task7 = {6, 2001, 1999};
// 0,625 : 0,25 = 2,5.
const std::initializer_list<int> task0625 = {24, 0, 25, 1};

// Every cell drawn by the style, centred: what the sheet must look like.
class EveryCellDrawn : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // The base class fills the option from the model first, alignment included, so the centring
    // has to come after it or it could be overwritten.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

// The sheet as shown, and as it would be shown with every cell drawn.
std::pair<QImage, QImage> shownAndFullyDrawn(TStringGrid* grid) {
    // Taken before the delegate is exchanged, so it shows the grid with its own way of drawing.
    const QImage shown = grid->grab().toImage();
    QAbstractItemDelegate* own = grid->itemDelegate();
    EveryCellDrawn full;
    // The grid does not take ownership of a delegate. This one lives on the stack, so the grid's
    // own must be back in place before the function returns.
    grid->setItemDelegate(&full);
    const QImage reference = grid->grab().toImage();
    grid->setItemDelegate(own);
    return {shown, reference};
}

// The colour in the middle of a cell, as the grid shows it.
QColor shownCell(TStringGrid* grid, int col, int row) {
    // visualRect counts from the viewport, while grab takes in the whole grid with its frame, so
    // the point is mapped from one to the other before the pixel is read.
    const QPoint centre = grid->visualRect(grid->model()->index(row, col)).center();
    // A single pixel is read, so the answer is the background only for a cell with no text in its
    // middle; the tests ask about empty cells.
    return grid->grab().toImage().pixelColor(grid->viewport()->mapTo(grid, centre));
}

// Whether the cell is marked as the one typing goes to, and it is the only one marked.
void expectOnlyMarked(TStringGrid* grid, int col, int row) {
    // Current cell and selection are separate things in Qt: typing goes to the current cell, the
    // highlight follows the selection. Both are checked, since a mark left behind on another
    // square would mislead the pupil.
    QCOMPARE(grid->currentColumn(), col);
    QCOMPARE(grid->currentRow(), row);
    const QModelIndexList marked = grid->selectionModel()->selectedIndexes();
    QCOMPARE(marked.size(), 1);
    QCOMPARE(marked.first(), grid->currentIndex());
    // The style may lay a faint focus tint over the selection colour.
    const QColor shown = shownCell(grid, col, row);
    // A contrast ratio of 1 means equal brightness, so 1.1 leaves room for a slight tint and no
    // more.
    QVERIFY2(contrastRatio(shown, grid->palette().color(QPalette::Highlight)) < 1.1,
             qPrintable(shown.name()));
}

// Row 1 as a pupil writes it who shifts and divides right.
QStringList rightShiftedRow(const DivisionTask& t) {
    // Judging an empty row is enough here, because only the expected side of the verdict is used:
    // label3 holds the shifted dividend and label5 the shifted divisor.
    const DivisionVerdict expected = judgeDivision(t, {});
    // For 0,625 : 0,25 the label reads "Verschiebung: 62.5:". Dropping the prefix and the final
    // colon leaves 62.5, which is then split into cells like the divisor and the quotient.
    const QString dividend = expected.label3.mid(QStringLiteral("Verschiebung: ").size()).chopped(1);
    return numberCells(dividend) + QStringList{":"} + numberCells(expected.label5) + QStringList{"="} +
           numberCells(numberText(t.ER));
}

const char* const subtractInstruction =
    "Addiere die Subtrahendenziffern im Kopf zusammen und subtrahiere dann schriftlich.";
const char* const divideInstruction =
    "Schreibe mit Kommaverschiebung in die zweite Zeile und rechne darunter.";
} // namespace

// Every private slot is a test of its own, and a slot ending in _data supplies the rows with which
// its namesake is run. Each run builds a new Program and so starts from an unused worksheet.
// Within one test, however, several withModal calls open the same Form13, and cells, panel and
// marked square carry over from one to the next; several tests rely on that.
class WorksheetTest : public QObject {
    Q_OBJECT
  private slots:
    // Looks at the form as it stands once the program has started, before either menu entry has
    // opened it. The sheet then has the division's size of 20 by 15; the subtraction cuts it to 16
    // by 10 later.
    void windowAsDesigned() {
        Program program;
        QCOMPARE(Form13->objectName(), QStringLiteral("Form13"));
        QCOMPARE(Form13->Caption(), QStringLiteral("Division mit Dezimalzahlen"));
        QCOMPARE(Form13->size(), QSize(744, 439));
        TStringGrid* grid = Form13->StringGrid1;
        QCOMPARE(grid->geometry(), QRect(57, 23, 335, 249));
        QCOMPARE(grid->ColCount(), 20);
        QCOMPARE(grid->RowCount(), 15);
        QCOMPARE(grid->FixedRows(), 1);
        // Twenty columns of 20 pixels make 400, more than the grid's width of 335, so the division
        // sheet has to scroll sideways. Other tests depend on that and on this width.
        QCOMPARE(grid->columnWidth(7), 20);
        QCOMPARE(Form13->Panel1->geometry(), QRect(528, 23, 208, 121));
        QVERIFY(Form13->Panel1->isHidden());
        // The check's verdicts and the solution go into these labels, so text in any of them at
        // the start would look like an answer to a task not yet posed.
        for (QLabel* l : {Form13->Label1, Form13->Label2, Form13->Label3, Form13->Label4, Form13->Label5,
                          Form13->Label6, Form13->Label7})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QCOMPARE(Form13->BitBtn3->text(), QStringLiteral("&Neu"));
        QCOMPARE(Form13->BitBtn2->text(), QStringLiteral("&Prüfen"));
        QCOMPARE(Form13->BitBtn1->text(), QStringLiteral("&Lösung"));
        QCOMPARE(Form13->BitBtn4->text(), QStringLiteral("&ESC"));
        QCOMPARE(Form13->BitBtn4->geometry(), QRect(523, 392, 75, 25));
    }

    // Pixels are compared in a picture of the whole window, because the bar is a separate thing
    // lying over the grid and could be hidden behind it or shifted against its rows.
    void ruleLiesOverTheGridUnderTheSubtrahends() {
        Program program;
        withModal("MenuItem16", [](QWidget* w) {
            const QImage shot = w->grab().toImage();
            // The black bar covers x 68..172, y 117..118 of the window, on a white strip.
            for (const QPoint p : {QPoint(68, 117), QPoint(172, 118), QPoint(120, 117)})
                QCOMPARE(shot.pixelColor(p), QColor(Qt::black));
            // The neighbours just above, right of and below the bar, and one point further right
            // on the strip, so that a bar too thick or too long fails as well.
            for (const QPoint p : {QPoint(68, 116), QPoint(173, 117), QPoint(120, 119), QPoint(177, 117)})
                QCOMPARE(shot.pixelColor(p), QColor(Qt::white));
            // It lies between the subtrahends' rows and the result row.
            TStringGrid* grid = sheet(w)->StringGrid1;
            const QRect row4 = grid->visualRect(grid->model()->index(4, 0));
            // Row 4 takes the result. Its upper edge is measured in window coordinates and may lie
            // a few pixels off the bar, at 114 to 118.
            const int top = grid->viewport()->mapTo(w, row4.topLeft()).y();
            QVERIFY2(top >= 114 && top <= 118, qPrintable(QString::number(top)));
        });
    }

    // The draws are offsets from the smallest numbers: 9999 + 5235 = 15234, 2999 + 457 = 3456 and
    // 2999 + 1568 = 4567. Three zeros therefore give the smallest minuend and subtrahends.
    void subtractionTaskLaidOut() {
        Program program;
        ScriptedRandom script(task7211);
        script.add({0, 0, 0}); // 9999 - 2999 - 2999
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QCOMPARE(w->windowTitle(), QStringLiteral("Schriftliches Rechnen - Geschicktes Subtrahieren"));
            QCOMPARE(grid->ColCount(), 16);
            QCOMPARE(grid->RowCount(), 10);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            QCOMPARE(f->Label1->text(), QString::fromUtf8(subtractInstruction));
            // The numbers are set flush right, with the units in column 5, so that the digits to
            // be subtracted stand under each other. Column 0 is left to the minus signs.
            QCOMPARE(rowCells(grid, 0, 0, 6), QStringList({"", "1", "5", "2", "3", "4", ""}));
            QCOMPARE(rowCells(grid, 1, 0, 6), QStringList({"-", "", "3", "4", "5", "6", ""}));
            QCOMPARE(rowCells(grid, 2, 0, 6), QStringList({"-", "", "4", "5", "6", "7", ""}));
            QCOMPARE(rowCells(grid, 3, 6, 15),
                     QStringList({"", "U", "e", "b", "e", "r", "t", "r", "a", "g"}));
            QCOMPARE(rowCells(grid, 4, 6, 15), QStringList({"", "E", "r", "g", "e", "b", "n", "i", "s", ""}));
            QCOMPARE(grid->FixedRows(), 3);
            // Row 2 is the last row of the task and row 3 the first one for the pupil, so this
            // pair of checks pins down the border between them.
            QVERIFY(!editable(grid, 3, 2));
            QVERIFY(editable(grid, 3, 3));
            // The smallest minuend has four digits.
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // With one digit fewer, column 1 stays empty and the units remain in column 5. It also
            // shows that the leading 1 of the first task is gone.
            QCOMPARE(rowCells(grid, 0, 0, 5), QStringList({"", "", "9", "9", "9", "9"}));
            QCOMPARE(rowCells(grid, 1, 0, 5), QStringList({"-", "", "2", "9", "9", "9"}));
        });
    }

    void subtractionJudgedAndSolved() {
        Program program;
        ScriptedRandom script(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // 7312 is written where 7211 is right.
            typeRow(grid, 4, 2, {"7", "3", "1", "2"});
            QCOMPARE(rowCells(grid, 4, 2, 5), QStringList({"7", "3", "1", "2"}));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            // Digits are counted from the right: the units are 2 instead of 1 and the hundreds 3
            // instead of 2, so the first and third are reported, while the tens and thousands
            // pass.
            QCOMPARE(f->Label2->text(), QStringLiteral("Fehler 1. Ziffer Fehler 3. Ziffer von hinten."));
            // Column 3 holds the hundreds and column 5 the units, so the row now reads 7211.
            typeInCell(grid, 3, 4, "2");
            typeInCell(grid, 5, 4, "1");
            typeRow(grid, 3, 1, {"1", "1", "2", "1"}); // carries are not examined
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QCOMPARE(f->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
            // In this mode the verdict goes to Label2 alone and the instruction stays; in the
            // division the verdict on the result takes the instruction's place in Label1.
            QCOMPARE(f->Label1->text(), QString::fromUtf8(subtractInstruction));
            // Checking must not give the answer away: the panel with the solution opens only with
            // "Lösung".
            QVERIFY(f->Panel1->isHidden());
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QVERIFY(f->Panel1->isVisible());
            QCOMPARE(f->Label7->text(), QStringLiteral("Lösung: 7211"));
        });
        // The worksheet records nothing.
        QCOMPARE(tableCell(1, 2), QStringLiteral("0"));
        QVERIFY(errorLines().isEmpty());
    }

    // The right result is 7, from 9999 + 6 = 10005, 2999 + 2001 = 5000 and 2999 + 1999 = 4998. It
    // fills column 5 only, so the columns to its left show how leading cells are treated.
    void oneDigitResultAndCellsThatAreNotDigits() {
        Program program;
        ErrorCapture errors;
        ScriptedRandom script(task7);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // Changes one cell, presses "Prüfen" and returns the verdict. The cells written by
            // earlier calls stay, so the order of the calls below matters.
            auto check = [&](int col, const char* text) {
                typeInCell(grid, col, 4, QString::fromUtf8(text));
                QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
                return f->Label2->text();
            };
            // The space makes the cell no integer. The check breaks off after naming the digit, so
            // the closing "von hinten." is missing from the text.
            QCOMPARE(check(5, "7 "), QStringLiteral("Fehler 1. Ziffer "));
            QCOMPARE(errors.messages, QStringList{"\"7 \" is an invalid integer"});
            // An unreadable cell ends only that check; the worksheet stays open and the pupil can
            // correct it.
            QVERIFY(w->isVisible());
            // "07" can be read as a number and raises no message, yet it counts as a wrong digit
            // although its value is 7.
            QCOMPARE(check(5, "07"), QStringLiteral("Fehler 1. Ziffer von hinten."));
            QCOMPARE(check(5, "7"), QStringLiteral("Das Ergebnis ist richtig"));
            // A zero before the result does no harm: 07 over two cells is still 7.
            QCOMPARE(check(4, "0"), QStringLiteral("Das Ergebnis ist richtig"));
            // Column 2 stands for thousands, so the row is now worth 1007. The one digit the
            // result has is right, so the answer is called wrong without naming a digit.
            QCOMPARE(check(2, "1"), QStringLiteral("Das Ergebnis ist falsch"));
            // The verdict of the previous check is gone and no new one has been written when the
            // check breaks off, so the label is empty.
            QCOMPARE(check(2, "x"), QString());
            QCOMPARE(errors.messages.last(), QStringLiteral("\"x\" is an invalid integer"));
            // The units are wrong and get reported first; then the x still standing in column 2
            // stops the check again. That is the third message counted below.
            QCOMPARE(check(5, "8"), QStringLiteral("Fehler 1. Ziffer "));
            QCOMPARE(errors.messages.size(), 3);
        });
    }

    // 268435456 is 2 to the power of 28, and 10000 is 16 times 625, so the product is 625 times 2
    // to the power of 32. In 32-bit arithmetic it would come to 0, leaving 7211 from the other
    // cells and a wrong row judged right.
    void largeCellInTheResultRow() {
        Program program;
        ScriptedRandom script(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // Weighted by 10000 this is a multiple of 2^32: it must not vanish.
            typeRow(f->StringGrid1, 4, 1, {"268435456", "7", "2", "1", "1"});
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QCOMPARE(f->Label2->text(), QStringLiteral("Das Ergebnis ist falsch"));
        });
    }

    void newTaskClearsTheWholeSheet() {
        Program program;
        ScriptedRandom script(task7211);
        // The same draws a second time, so the sheet after the second "Neu" must equal the one
        // after the first, cell for cell.
        script.add(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // Taken straight after the first task, before anything is typed. The separator between
            // the cells makes a text that moved to a neighbouring cell show up as a difference.
            QStringList before;
            for (int r = 0; r < 10; ++r)
                before << rowCells(grid, r, 0, 15).join('|');
            // The cells are chosen to reach the whole sheet: the last corner, the first column,
            // the result, and two letters of the printed headings, the "g" in row 3 and an "e" in
            // row 4. Clearing alone is thus not enough; the headings must be written again.
            typeInCell(grid, 15, 9, "9");
            typeInCell(grid, 15, 3, "x");
            typeInCell(grid, 0, 5, "1");
            typeInCell(grid, 10, 4, "Z");
            typeRow(grid, 4, 2, {"7", "2", "1", "1"});
            // Solution and check come before "Neu" so that there is an open panel and a verdict
            // for it to remove.
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            for (int r = 0; r < 10; ++r)
                QCOMPARE(rowCells(grid, r, 0, 15).join('|'), before[r]);
            QVERIFY(f->Label2->text().isEmpty());
            QVERIFY(f->Panel1->isHidden());
        });
    }

    // With no task posed the numbers are all 0, so a 0 in the units is right and the solution is
    // 0. Neither button may depend on "Neu" having been pressed.
    void checkAndSolutionBeforeAnyTask() {
        Program program;
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            typeInCell(f->StringGrid1, 5, 4, "0");
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QCOMPARE(f->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QCOMPARE(f->Label7->text(), QStringLiteral("Lösung: 0"));
        });
    }

    // The draws 24, 0, 25, 1 mean a quotient of (24 + 1) / 10 = 2,5 and a divisor of 25 / 100 =
    // 0,25; the dividend 0,625 is their product. The quotient is therefore always exact.
    void divisionJudgedAndCompared() {
        Program program;
        ScriptedRandom script(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QCOMPARE(w->windowTitle(), QStringLiteral("Division mit Dezimalzahlen"));
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            QCOMPARE(f->Label1->text(), QString::fromUtf8(divideInstruction));
            // A comma shares the cell of the digit before it, so 0,625 takes four cells and not
            // five.
            QCOMPARE(rowCells(grid, 0, 0, 9),
                     QStringList({"0,", "6", "2", "5", ":", "0,", "2", "5", "=", ""}));
            QCOMPARE(grid->FixedRows(), 1);
            // Only row 0 belongs to the task here, and the pupil's work begins in row 1, unlike in
            // the subtraction with its three rows.
            QVERIFY(editable(grid, 0, 1));
            // Both numbers times 100: 0,625 becomes 62,5 and 0,25 becomes 25. The ":" and "=" are
            // written by the pupil too and divide the row into dividend, divisor and quotient.
            typeRow(grid, 1, 0, {"6", "2,", "5", ":", "2", "5", "=", "2,", "5"});
            typeRow(grid, 2, 0, {"5", "0"}); // the written division below is not examined
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QCOMPARE(f->Label1->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(f->Label2->text(), QStringLiteral("Die Kommaverschiebung ist richtig"));
            QVERIFY(f->Panel1->isHidden());
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QVERIFY(f->Panel1->isVisible());
            QCOMPARE(f->Label3->text(), QStringLiteral("Verschiebung: 62.5:"));
            QCOMPARE(f->Label5->text(), QStringLiteral("25"));
            // The pupil's own shift is shown below the expected one in the same form, with the
            // comma turned into a point, so that the two lines can be compared.
            QCOMPARE(f->Label4->text(), QStringLiteral("Eingabe:          62.5:"));
            QCOMPARE(f->Label6->text(), QStringLiteral("25"));
            QCOMPARE(f->Label7->text(), QStringLiteral("Lösung: 2.5"));
            // The open panel follows each further check; a wrong shift is judged on its own.
            typeRow(grid, 1, 0, {"0"});
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            // The first cell now makes the row 02,5 : 25 = 2,5. The quotient is untouched and
            // still right, while the shifted dividend is not, and the two verdicts must differ
            // accordingly.
            QCOMPARE(f->Label1->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(f->Label2->text(), QStringLiteral("Die Kommaverschiebung ist falsch"));
            QCOMPARE(f->Label4->text(), QStringLiteral("Eingabe:          02.5:"));
        });
    }

    // Empty cells are left to the grid lines; the sheet looks as if every cell were drawn:
    // headings, digits, the current cell and a selection, in both modes.
    void sheetLooksAsWithEveryCellDrawn() {
        Program program;
        ScriptedRandom script(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            typeRow(grid, 1, 0, {"6", "2,", "5"});
            typeInCell(grid, 4, 3, "7");
            // The reason given is the Tab key, so the picture is taken with the grid focused as by
            // keyboard.
            grid->setFocus(Qt::TabFocusReason);
            // setCurrentCell takes row 4, column 6; the next line asks for the same cell with the
            // column first.
            grid->setCurrentCell(4, 6); // an empty cell, opened for typing
            QVERIFY(grid->Cells(6, 4).isEmpty());
            auto [shown, reference] = shownAndFullyDrawn(grid);
            QCOMPARE(shown, reference);
            // A selection over empty cells is drawn too.
            grid->setRangeSelected(QTableWidgetSelectionRange(5, 2, 7, 6), true);
            // The two names from above are filled again, which is why they were not declared
            // const.
            std::tie(shown, reference) = shownAndFullyDrawn(grid);

            QCOMPARE(shown, reference);
        });
        script.add(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            typeRow(f->StringGrid1, 4, 1, {"7", "2"});
            // The subtraction sheet has printed headings and more fixed rows, so the same
            // comparison is made there with a half-filled result row.
            const auto [shown, reference] = shownAndFullyDrawn(f->StringGrid1);
            QCOMPARE(shown, reference);
        });
    }

    // What the pupil typed last and left in the cell's editor counts for the button pressed
    // next by its letter: "Prüfen" reads it, "Neu" clears it with the rest, "ESC" keeps it.
    void lettersPressButtonsWithTheCellStillOpen() {
        Program program;
        ScriptedRandom script(task7211);
        script.add(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // Three digits are entered with Return and the fourth stays in its open editor, so the
            // check can succeed only if it takes that text over first.
            typeRow(grid, 4, 2, {"7", "2", "1"});
            startTyping(grid, 5, 4, "1");
            // Sent to the editor, which has the focus: the letter has to reach the button through
            // the open cell.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(f->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("1"));
            QVERIFY(!cellEditor(grid));
            // After the check the pupil can go on with the keys straight away, without clicking
            // the sheet again.
            QCOMPARE(QApplication::focusWidget(), grid);

            startTyping(grid, 9, 7, "8");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY(f->Label2->text().isEmpty());
            // Text from an editor can arrive in a queued call. Any such call is carried out first,
            // since an 8 coming in after the clearing would put the old digit on the new sheet.
            QCoreApplication::processEvents();
            QVERIFY(!cellEditor(grid));
            QCOMPARE(grid->Cells(9, 7), QString());
            QCOMPARE(grid->Cells(5, 4), QString());

            startTyping(grid, 1, 8, "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
            // The window closes although a cell was open.
            QTRY_VERIFY(!w->isVisible());
        });
        // Read after the window has closed: the form and its cells outlive it, and the 5 that was
        // still in the editor has been stored.
        QCOMPARE(Form13->StringGrid1->Cells(1, 8), QStringLiteral("5"));
        QCOMPARE(Form13->StringGrid1->Cells(9, 7), QString());

        // The quotient's last digit, still being typed, is read with the rest of row 1.
        script.add(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // Eight cells, columns 0 to 7, are finished; the last digit follows in column 8 and is
            // left open.
            typeRow(f->StringGrid1, 1, 0, {"6", "2,", "5", ":", "2", "5", "=", "2,"});
            startTyping(f->StringGrid1, 8, 1, "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(f->Label1->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(f->Label2->text(), QStringLiteral("Die Kommaverschiebung ist richtig"));
        });
    }

    // One digit to a square, as in a spreadsheet: an arrow keeps what was typed and goes on
    // to the next square; F2 opens a square for changing its text, where Left and Right
    // stay inside it. The keys start right under the task and never enter it.
    void arrowsMoveFromSquareToSquare() {
        Program program;
        ScriptedRandom script(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QVERIFY(makeActive(w));
            // The sheet has the focus as soon as the window opens, and keeps it after "Neu", so
            // the whole task can be done without the mouse.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            poseTask(grid, script);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            // The rows 0 to 2 hold the task, so going up ends at row 3.
            QTest::keyClick(grid, Qt::Key_Up);
            QCOMPARE(grid->currentRow(), 3);
            // In Qt this goes to the first cell of the table, which would be in the task; here it
            // has to end in row 3, column 0.
            QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(grid->currentRow(), 3);
            // From row 3, column 0, one step down and three to the right lead to row 4, column 3,
            // where the 5 is expected below.
            QTest::keyClick(grid, Qt::Key_Down);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClicks(QApplication::focusWidget(), "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(rowCells(grid, 4, 0, 5), QStringList({"", "", "", "5", "", ""}));

            // With the mouse on the result's first square, then digits and arrows.
            startTyping(grid, 2, 4, "7");
            // Right leaves column 2 with its 7 stored, and the digits then go to columns 3, 4 and
            // 5. The 2 replaces the 5 typed before, which gives 7211.
            for (const char* digit : {"2", "1", "1"}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                QVERIFY(!cellEditor(grid));
                QTest::keyClicks(QApplication::focusWidget(), digit);
            }
            // The last 1 is still being typed when the check is called.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(f->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(rowCells(grid, 4, 1, 6), QStringList({"", "7", "2", "1", "1", ""}));

            // F2: the arrows move within the square's text.
            QCOMPARE(grid->currentColumn(), 5);
            QTest::keyClick(grid, Qt::Key_F2);
            QVERIFY(cellEditor(grid));
            // The square holds "1". Left puts the cursor before it and the 0 makes "01"; Right
            // goes behind the 1 and the 9 makes "019". Had an arrow left the square, the text
            // would be split over two cells.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QTest::keyClicks(QApplication::focusWidget(), "0");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClicks(QApplication::focusWidget(), "9");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("019"));
            QCOMPARE(grid->currentColumn(), 5);
            // Down leaves an open square too, with its text.
            QTest::keyClick(grid, Qt::Key_F2);
            // End puts the cursor behind "019", so the 8 is added to the text instead of replacing
            // it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClicks(QApplication::focusWidget(), "8");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QVERIFY(!cellEditor(grid));
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("0198"));
            QCOMPARE(grid->currentRow(), 5);
            // F2 while typing turns the arrows to the text as well.
            QTest::keyClicks(grid, "3");
            // The square was opened by typing the 3, where Left would leave it. After F2 it only
            // moves the cursor before the 3, so the 4 gives "43".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QTest::keyClicks(QApplication::focusWidget(), "4");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->Cells(5, 5), QStringLiteral("43"));
            QCOMPARE(grid->currentColumn(), 5);
        });
    }

    // The square marked is the one the next digit goes to: after "Neu", after a change of
    // mode with "Neu", and after a change of size that drops the marked square.
    void markedSquareIsWhereTypingGoes() {
        Program program;
        ScriptedRandom script(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QVERIFY(makeActive(w));
            poseTask(grid, script);
            // Column 7, row 7: an empty square outside the task in both modes and inside both
            // sheet sizes.
            const QModelIndex square = grid->model()->index(7, 7);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(square).center());
            expectOnlyMarked(grid, 7, 7);
            script.add(task7211);
            poseTask(grid, script);
            // "Neu" moves the mark to the first square of the first free row, which is row 3 in
            // the subtraction.
            expectOnlyMarked(grid, 0, 3);
            // The square marked before must be back to the plain background, or two squares would
            // look current.
            QCOMPARE(shownCell(grid, 7, 7), grid->palette().color(QPalette::Base));
            QTest::keyClicks(grid, "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            // The digit lands in the marked square without a click in between, which is what the
            // mark promises.
            QCOMPARE(grid->Cells(0, 3), QStringLiteral("5"));
            // Marks column 7, row 7 again as the starting point for the next mode.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(square).center());
        });
        script.add(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QVERIFY(makeActive(w));
            // Opening the sheet in the other mode keeps the marked square, as it fits the larger
            // sheet too.
            expectOnlyMarked(grid, 7, 7);
            poseTask(grid, script);
            // The division has a single task row, so the first free square lies in row 1.
            expectOnlyMarked(grid, 0, 1);
            QCOMPARE(shownCell(grid, 7, 7), grid->palette().color(QPalette::Base));
            // Row 12, column 18 exists only on the 20 by 15 sheet and falls away when the
            // subtraction reduces it to 16 by 10.
            const QModelIndex far = grid->model()->index(12, 18);
            grid->scrollTo(far);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(far).center());
            expectOnlyMarked(grid, 18, 12);
        });
        // The square lies outside the smaller sheet: the mark goes where the current square went.
        withModal("MenuItem16", [&](QWidget* w) {
            TStringGrid* grid = sheet(w)->StringGrid1;
            QVERIFY(makeActive(w));
            // Where the mark ends up is left open. What counts is that there is a current square
            // at all, and that it is the one marked.
            QVERIFY(grid->currentIndex().isValid());
            expectOnlyMarked(grid, grid->currentColumn(), grid->currentRow());
        });
    }

    // Delete and Backspace empty the current square without opening it; the check then
    // reads it as empty, with no message box.
    void deleteAndBackspaceEmptyTheSquare_data() {
        QTest::addColumn<int>("key");
        // The key is passed as an int, a type the test library can store and print as it is, and
        // is turned back into a Qt::Key where it is pressed.
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void deleteAndBackspaceEmptyTheSquare() {
        QFETCH(int, key);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QVERIFY(makeActive(w));
            poseTask(grid, script);
            // The row reads 97211. Both the 9 in column 1 and the last 1 are to be emptied, so a
            // leading cell and the units are covered.
            typeRow(grid, 4, 1, {"9", "7", "2", "1", "1"});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            QCOMPARE(grid->currentColumn(), 5);
            QTest::keyClick(grid, Qt::Key(key));
            QVERIFY(!cellEditor(grid));
            QCOMPARE(grid->Cells(5, 4), QString());
            QCOMPARE(grid->currentColumn(), 5);
            // Four steps left lead from column 5 to column 1; the same number to the right leads
            // back further down.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(grid, Qt::Key_Left);
            QTest::keyClick(grid, Qt::Key(key));
            QCOMPARE(rowCells(grid, 4, 0, 6), QStringList({"", "", "7", "2", "1", "", ""}));
            QTest::keyClick(grid, Qt::Key_P, Qt::AltModifier);
            // With the 9 gone only the units are wrong. An emptied cell that still counted as text
            // to be read would have raised a message instead, which the next line rules out.
            QTRY_COMPARE(f->Label2->text(), QStringLiteral("Fehler 1. Ziffer von hinten."));
            QCOMPARE(errors.messages, QStringList());
            // The square takes a new digit as before.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(grid, Qt::Key_Right);
            QTest::keyClicks(grid, "1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QTest::keyClick(grid, Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(f->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
        });
    }

    // The square the keys are on stands out from the other squares by at least 3:1, also
    // where the keys first come to the sheet, under every theme.
    void currentSquareStandsOut_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::palette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high contrast") << contrastPalette();
    }
    void currentSquareStandsOut() {
        QFETCH(QPalette, palette);
        // Declared before the inner block, so the program is built and taken down while this
        // palette is in use, and the palette object goes last.
        const PaletteInUse theme(palette);
        {
            Program program;
            withModal("MenuItem16", [&](QWidget* w) {
                TStringGrid* grid = sheet(w)->StringGrid1;
                QVERIFY(makeActive(w));
                // Tab leaves the sheet and Shift+Tab returns to it, so the focus arrives by
                // keyboard, with no click that could have selected a square.
                QTest::keyClick(grid, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
                QVERIFY(grid->currentIndex().isValid());
                const QColor cells = grid->palette().color(QPalette::Base);
                const QColor current = shownCell(grid, grid->currentColumn(), grid->currentRow());
                QVERIFY2(contrastRatio(current, cells) >= 3.0,
                         qPrintable(QStringLiteral("%1 on %2").arg(current.name(), cells.name())));
                // The square to the right must show the plain background, so the contrast comes
                // from the marked square alone and not from a colour laid over the whole row.
                QCOMPARE(shownCell(grid, grid->currentColumn() + 1, grid->currentRow()), cells);
            });
        }
    }

    // "Neu" shows the new task whole, from the sheet's first row and column, wherever the
    // pupil worked on the last one.
    void newTaskShowsTheSheetFromItsStart() {
        Program program;
        // 270,93 : 3,3 = 82,1
        ScriptedRandom script({820, 0, 33, 0});
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QVERIFY(makeActive(w));
            poseTask(grid, script);
            QCOMPARE(rowCells(grid, 0, 0, 8), QStringList({"2", "7", "0,", "9", "3", ":", "3,", "3", "="}));
            // The two keys go to the end of the row and then to the last cell of the sheet, so
            // that it is scrolled both ways before the next task comes.
            QTest::keyClick(grid, Qt::Key_End);
            QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(grid->currentRow(), 14);
            QVERIFY(grid->horizontalScrollBar()->value() > 0);
            QVERIFY(grid->verticalScrollBar()->value() > 0);
            script.add({820, 0, 33, 0});
            poseTask(grid, script);
            QCOMPARE(grid->horizontalScrollBar()->value(), 0);
            QCOMPARE(grid->verticalScrollBar()->value(), 0);
            const QRect cells = grid->viewport()->rect();
            // Column 8 holds the "=", the last cell of this task; if it is visible with the sheet
            // at its start, the whole task is.
            QVERIFY(cells.contains(grid->visualRect(grid->model()->index(0, 8))));
            QCOMPARE(grid->columnAt(0), 0);
            // A point just below the task row must belong to row 1, so no row of work is hidden
            // behind the task.
            QCOMPARE(grid->rowAt(grid->rowHeight(0) + 1), 1);
            QCOMPARE(grid->currentRow(), 1);
            QCOMPARE(grid->currentColumn(), 0);
        });
    }

    // A pasted line break stays out of a square, as out of every answer field: the
    // panel's "Eingabe:" line stays one line.
    void pastedLineBreaksStayOutOfTheSquares_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("cell");
        QTest::newRow("line separator") << QStringLiteral("48\u2028,1") << QStringLiteral("48,1");
        // U+2028 and U+2029 are line breaks in Unicode but not the usual control characters, so
        // they are tried separately from line feed and carriage return.
        QTest::newRow("paragraph separator") << QStringLiteral("48\u2029,1") << QStringLiteral("48,1");
        QTest::newRow("line feed") << QStringLiteral("4\n8") << QStringLiteral("48");
        QTest::newRow("carriage return") << QStringLiteral("4\r\n8") << QStringLiteral("48");
    }
    void pastedLineBreaksStayOutOfTheSquares() {
        QFETCH(QString, pasted);
        QFETCH(QString, cell);
        Program program;
        ScriptedRandom script(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            startTyping(grid, 0, 1, "1");
            QLineEdit* editor = cellEditor(grid);
            // With everything selected the pasted text replaces the 1 that was typed only to open
            // the editor.
            editor->selectAll();
            pasteText(editor, pasted);
            // The break is already gone in the editor, before the text is stored in the cell.
            QCOMPARE(editor->text(), cell);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->Cells(0, 1), cell);
            // The pasted text takes the place of the dividend in column 0; the ":" after it tells
            // the check where the dividend ends.
            typeRow(grid, 1, 1, {":", "2", "5", "="});
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            // For "48,1" the line reads 48.1 and a colon, with the comma shown as a point. A break
            // kept in the cell would end up in this label.
            QCOMPARE(f->Label4->text(), QStringLiteral("Eingabe:          ") +
                                            QString(cell).replace(',', '.') + QStringLiteral(":"));
        });
    }

    // Tab from a cell being typed in goes on to "Neu", Shift+Tab back to "ESC", each with
    // the text in its cell; Space there presses the button.
    void tabLeavesTheCellForTheButtons() {
        Program program;
        ScriptedRandom script(task7211);
        script.add(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            startTyping(grid, 5, 4, "1");
            // In a table Tab would normally go to the next cell. Here it stores the text and
            // leaves the sheet, and the empty column 6 below confirms that no cell was entered on
            // the way.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f->BitBtn3);
            QVERIFY(!cellEditor(grid));
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("1"));
            QCOMPARE(grid->Cells(6, 4), QString());

            startTyping(grid, 4, 4, "2");
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), f->BitBtn4);
            QVERIFY(!cellEditor(grid));
            QCOMPARE(grid->Cells(4, 4), QStringLiteral("2"));
            QCOMPARE(grid->Cells(3, 4), QString());

            // Closes the circle: from "ESC" to the sheet and from there to "Neu", now with no cell
            // open.
            QTest::keyClick(f->BitBtn4, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), grid);
            QTest::keyClick(grid, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f->BitBtn3);
            // Poses the second task in the script, so the digits typed above are cleared. That the
            // window stays open shows it was "Neu" that was pressed.
            QTest::keyClick(f->BitBtn3, Qt::Key_Space);
            QCOMPARE(grid->Cells(4, 4), QString());
            QCOMPARE(grid->Cells(5, 4), QString());
            QVERIFY(w->isVisible());
        });
    }

    // The task in row 0 stays at the top while the pupil works further down, and moves
    // sideways with its columns; it takes no focus and passes the wheel on.
    void fixedRowsStayInView() {
        Program program;
        ScriptedRandom script(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            typeInCell(grid, 0, 1, "6");
            // The viewport's position inside the grid: pictures of the grid include its frame, so
            // this offset is added wherever a cell is cut out of one.
            const QRect cells = grid->viewport()->geometry();
            const int rowHeight = grid->rowHeight(0);
            const QRect taskRow(cells.topLeft(), QSize(cells.width(), rowHeight));
            const QImage atRest = grid->grab().toImage();
            QCOMPARE(grid->verticalScrollBar()->value(), 0);

            // Row 14 is the last one, and typing there scrolls the sheet down.
            typeInCell(grid, 3, 14, "7");
            QVERIFY(grid->verticalScrollBar()->value() > 0);
            // Compared pixel by pixel with the picture taken before scrolling, so neither the
            // digits nor the background of the task may change.
            QCOMPARE(grid->grab().toImage().copy(taskRow), atRest.copy(taskRow));
            const QRect lastRow = grid->visualRect(grid->model()->index(14, 3));
            // The cell being worked on must lie wholly between the task row above and the lower
            // edge, not behind the task.
            QVERIFY(lastRow.top() >= rowHeight && lastRow.bottom() < cells.height());
            // The rows start right under the task, with no sliver of a hidden row between.
            QCOMPARE(grid->rowViewportPosition(grid->rowAt(rowHeight)), rowHeight);

            // A click on the task focuses the sheet where it is; the wheel there scrolls it.
            f->BitBtn2->setFocus();
            const QPoint onTask = taskRow.topLeft() + QPoint(50, rowHeight / 2);
            // Whatever lies on top at this point gets the click and the wheel, as it would with a
            // real mouse.
            QWidget* under = grid->childAt(onTask);
            QVERIFY(under);
            const int scrolled = grid->verticalScrollBar()->value();
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(grid, onTask));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            // The click gives the sheet the focus but must not scroll it back to the top, where
            // row 0 really is.
            QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
            // A positive angle turns the wheel away from the user, and 120 is one notch of an
            // ordinary wheel, so the sheet has to move up.
            QWheelEvent up(under->mapFrom(grid, onTask), under->mapToGlobal(under->mapFrom(grid, onTask)), {},
                           {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(under, &up);
            QVERIFY(grid->verticalScrollBar()->value() < scrolled);

            // Up to the first row of work, never into the task: it shows below the task.
            QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(grid->currentRow(), 1);
            QTest::keyClick(grid, Qt::Key_Up);
            QCOMPARE(grid->currentRow(), 1);
            // Being current is not enough: row 1 must be scrolled to just below the task and not
            // be hidden behind it.
            QVERIFY(grid->visualRect(grid->currentIndex()).top() >= rowHeight);

            // To the last column: the task's cells move along with theirs.
            QTest::keyClick(grid, Qt::Key_End);
            QCOMPARE(grid->currentColumn(), 19);
            // The first column shown in whole, as the last one lies flush with the right edge.
            const int first = grid->columnAt(0) + 1;
            QVERIFY(first > 1);
            const QImage moved = grid->grab().toImage();
            // Columns up to 8 cover the task as far as its "=".
            for (int c = first; c <= 8; ++c) {
                const QRect there = grid->visualRect(grid->model()->index(0, c)).translated(cells.topLeft());
                // Where the cell was before scrolling: every column is 20 pixels wide, so column c
                // began at c times 20 from the viewport's edge.
                const QRect before(cells.x() + c * 20, cells.y(), there.width(), rowHeight);
                QCOMPARE(there.top(), cells.top());
                QCOMPARE(moved.copy(there.left(), there.top(), there.width(), rowHeight),
                         atRest.copy(before));
            }
        });
    }

    // The comparison panel shows each of its lines whole, for the widest texts any task
    // gives: the expected shift, a pupil's right shift, the solution; each divisor stands
    // clear of the dividend's ":" before it.
    void panelShowsTheWidestTextsWhole() {
        Program program;
        ScriptedRandom script({});
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            // The order has to match that of the texts put together in the loop, since both lists
            // are read with the same index.
            const QList<QLabel*> labels = {f->Label3, f->Label5, f->Label4, f->Label6, f->Label7};
            const QFontMetrics metrics(f->Label3->font());
            // The draws of the widest task for each label, found among all tasks there are.
            QList<int> widest(labels.size(), -1);
            QList<std::array<int, 4>> widestDraws(labels.size());
            // 999 quotients, 39 divisors and two places for each comma make 155844 tasks. They are
            // only computed and measured, not shown. The divisor starts at 1, because a 0 is drawn
            // again and would need more than the four draws supplied.
            for (int e = 0; e < 999; ++e)
                for (int d = 1; d < 40; ++d)
                    for (int eShift = 0; eShift < 2; ++eShift)
                        for (int dShift = 0; dShift < 2; ++dShift) {
                            script.add({e, eShift, d, dShift});
                            const DivisionTask t = drawDivision();
                            const DivisionVerdict v = judgeDivision(t, rightShiftedRow(t));
                            const QStringList texts = {v.label3, v.label5, v.label4, v.label6,
                                                       QStringLiteral("Lösung: ") + numberText(t.ER)};
                            // The widths start at -1, so even an empty text is wider and every
                            // label gets draws of a real task. Of equally wide texts the first one
                            // is kept.
                            for (int i = 0; i < labels.size(); ++i)
                                if (const int width = metrics.horizontalAdvance(texts[i]);
                                    width > widest[i]) {
                                    widest[i] = width;
                                    widestDraws[i] = {e, eShift, d, dShift};
                                }
                        }
            QVERIFY(f->Panel1->x() + f->Panel1->width() <= w->width());
            const QRect inside = f->Panel1->contentsRect();
            // Only the five tasks found are played through the window, one for each label, and all
            // labels are examined for each.
            for (const auto& [e, eShift, d, dShift] : widestDraws) {
                script.add({e, eShift, d, dShift});
                QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
                // Built from the numbers the form has just drawn, so the row typed below is the
                // right one for the task on the sheet.
                const DivisionTask t{f->Z1, f->DR, f->ER};
                for (int c = 0; c < 20; ++c)
                    f->StringGrid1->SetCells(c, 1, QString());
                typeRow(f->StringGrid1, 1, 0, rightShiftedRow(t));
                QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
                // Confirms that the row typed was in fact a right shift, as the widths were
                // measured for such rows.
                QCOMPARE(f->Label2->text(), QStringLiteral("Die Kommaverschiebung ist richtig"));
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
                QVERIFY(f->Panel1->isVisible());
                for (QLabel* l : labels) {
                    const int width = metrics.horizontalAdvance(l->text());
                    QVERIFY2(width <= l->contentsRect().width(),
                             qPrintable(l->objectName() + ": " + l->text()));
                    // The labels' positions count from the panel, as does its contentsRect, so the
                    // two can be compared directly.
                    QVERIFY2(inside.contains(l->geometry()), qPrintable(l->objectName()));
                }
                // Dividend and divisor stand side by side in separate labels. A space's width is
                // added to the dividend, so the divisor begins at least that far behind the colon.
                for (const auto& [dividend, divisor] :
                     {std::pair{f->Label3, f->Label5}, {f->Label4, f->Label6}})
                    QVERIFY2(dividend->x() + metrics.horizontalAdvance(dividend->text() + QLatin1Char(' ')) <=
                                 divisor->x(),
                             qPrintable(dividend->text() + divisor->text()));
            }
        });
    }

    void divisionTaskWithTheSmallestDividend() {
        Program program;
        // A zero divisor is drawn first and posed never; then 0.01 * 0.01.
        ScriptedRandom script({500, 0, 0, 1, 0, 1, 1, 1});
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            // The draws 0, 1 and 1, 1 give 1 / 100 for both quotient and divisor, so the dividend
            // is 0,0001. Its zeros must be written out in full, one to a cell.
            QCOMPARE(rowCells(f->StringGrid1, 0, 0, 10),
                     QStringList({"0,", "0", "0", "0", "1", ":", "0,", "0", "1", "=", ""}));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QCOMPARE(f->Label7->text(), QStringLiteral("Lösung: 0.01"));
        });
    }

    void divisionCheckWithoutMarkers() {
        Program program;
        ScriptedRandom script(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton); // before any task, nothing written
            QCOMPARE(f->Label1->text(), QStringLiteral("Das Ergebnis ist falsch"));
            QCOMPARE(f->Label2->text(), QStringLiteral("Die Kommaverschiebung ist falsch"));
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            typeRow(f->StringGrid1, 1, 0, {"6", "2,", "5", ":", "2", "5"});
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            // 62,5 and 25 are the right numbers, as the two labels below repeat them, but with no
            // "=" and no quotient in the row both verdicts are negative.
            QCOMPARE(f->Label1->text(), QStringLiteral("Das Ergebnis ist falsch"));
            QCOMPARE(f->Label2->text(), QStringLiteral("Die Kommaverschiebung ist falsch"));
            QCOMPARE(f->Label4->text(), QStringLiteral("Eingabe:          62.5:"));
            QCOMPARE(f->Label6->text(), QStringLiteral("25"));
        });
    }

    void changeOfModeKeepsTheCellsUntilNew() {
        Program program;
        ScriptedRandom script(task7211);
        withModal("MenuItem16", [&](QWidget* w) {
            TForm13* f = sheet(w);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            typeInCell(f->StringGrid1, 5, 4, "1");
            // Opens the panel so that the next mode can be seen to find it open.
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        });
        script.add(task0625);
        withModal("MenuItem3", [&](QWidget* w) {
            TForm13* f = sheet(w);
            TStringGrid* grid = f->StringGrid1;
            QCOMPARE(w->windowTitle(), QStringLiteral("Division mit Dezimalzahlen"));
            QCOMPARE(grid->ColCount(), 20);
            QCOMPARE(grid->RowCount(), 15);
            // The size follows the mode at once, but the three fixed rows still belong to the
            // subtraction task that is on the sheet until "Neu".
            QCOMPARE(grid->FixedRows(), 3);
            QCOMPARE(rowCells(grid, 0, 0, 5), QStringList({"", "1", "5", "2", "3", "4"}));
            QCOMPARE(grid->Cells(5, 4), QStringLiteral("1"));
            // Column 16 did not exist on the smaller sheet and comes up empty.
            QCOMPARE(grid->Cells(16, 0), QString());
            QVERIFY(f->Panel1->isVisible());
            QCOMPARE(f->Label7->text(), QStringLiteral("Lösung: 7211"));
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            QCOMPARE(grid->FixedRows(), 1);
            // Row 1 was part of the subtraction task and locked; now it is the pupil's first row.
            QVERIFY(editable(grid, 3, 1));
            QCOMPARE(grid->Cells(5, 4), QString());
            QCOMPARE(rowCells(grid, 0, 0, 9),
                     QStringList({"0,", "6", "2", "5", ":", "0,", "2", "5", "=", ""}));
        });
        withModal("MenuItem16", [&](QWidget* w) {
            TStringGrid* grid = sheet(w)->StringGrid1;
            QCOMPARE(grid->ColCount(), 16);
            // The same the other way round: sixteen columns again, with the division task and its
            // single fixed row still in place.
            QCOMPARE(grid->FixedRows(), 1);
            QCOMPARE(grid->Cells(4, 0), QStringLiteral(":"));
            // The subtraction's solution again, from the values it still holds.
            QTest::mouseClick(sheet(w)->BitBtn1, Qt::LeftButton);
            QCOMPARE(sheet(w)->Label7->text(), QStringLiteral("Lösung: 7211"));
        });
    }
};

// Supplies main with an application object and runs the slots. The class is declared in a .cpp, so
// the generated .moc has to be included after it.
QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
