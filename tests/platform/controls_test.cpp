// Window behaviour the exercises rely on: the error boundary, closing buttons, Enter
// pressing only a default button, one-line fields, late mnemonic clicks, and the string
// grid's fixed and editable cells.

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/string_grid.h"
#include "support/program.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

class ControlsTest : public QObject {
    Q_OBJECT
  private slots:
    void conversionErrorEndsOnlyTheHandler() {
        ErrorCapture errors;
        TForm form(QStringLiteral("FormX"), QStringLiteral("X"), 200, 100);
        auto* button = new TButton(&form, QStringLiteral("Button1"), QStringLiteral("&Prüfen"), 0, 0, 80, 30);
        QStringList reached;
        connectHandler(button, &QPushButton::clicked, &form, [&] {
            reached << QStringLiteral("before");
            StrToInt(QStringLiteral("abc"));
            reached << QStringLiteral("after");
        });
        form.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(errors.messages, QStringList{QStringLiteral("\"abc\" is an invalid integer")});
        QCOMPARE(reached, QStringList{QStringLiteral("before")});
        QVERIFY(form.isVisible());
        // The window still answers.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 2);
    }

    void closingKindsSetTheirResult_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << int(TBitBtn::bkOK) << int(TBitBtn::mrOk);
        QTest::newRow("cancel") << int(TBitBtn::bkCancel) << int(TBitBtn::mrCancel);
        QTest::newRow("close") << int(TBitBtn::bkClose) << int(TBitBtn::mrClose);
        QTest::newRow("abort") << int(TBitBtn::bkAbort) << int(TBitBtn::mrAbort);
    }
    void closingKindsSetTheirResult() {
        QFETCH(int, kind);
        QFETCH(int, result);
        TForm form(QStringLiteral("FormX"), QStringLiteral("X"), 200, 100);
        auto* button = new TBitBtn(&form, TBitBtn::Kind(kind), QStringLiteral("BitBtn1"), QStringLiteral("x"),
                                   0, 0, 80, 30);
        bool handlerRan = false;
        connectHandler(button, &QPushButton::clicked, &form, [&] { handlerRan = true; });
        QTimer::singleShot(0, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        QCOMPARE(form.ShowModal(), result);
        QVERIFY(handlerRan);
    }

    void enterPressesOnlyTheDefaultButton() {
        TForm form(QStringLiteral("FormX"), QStringLiteral("X"), 300, 100);
        auto* first = new TButton(&form, QStringLiteral("Button1"), QStringLiteral("&Neu"), 0, 0, 80, 30);
        QLineEdit* edit = makeEdit(&form, QStringLiteral("Edit1"), 0, 40, 80, 30);
        int presses = 0;
        connectHandler(first, &QPushButton::clicked, &form, [&] { ++presses; });
        form.show();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(presses, 0);
        QVERIFY(form.isVisible());

        auto* ok = new TBitBtn(&form, TBitBtn::bkOK, QStringLiteral("BitBtn1"), QStringLiteral("&Ok"), 100, 0,
                               80, 30);
        ok->setDefault(true);
        ok->show();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(form.result(), int(TBitBtn::mrOk));
        QCOMPARE(presses, 0);
    }

    void closeHookRunsOnEveryClose() {
        struct Counting : TForm {
            Counting() : TForm(QStringLiteral("FormX"), QStringLiteral("X"), 200, 100) {}
            int closes = 0;
            void FormClose() override { ++closes; }
        } form;
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        form.show();
        form.close();
        QCOMPARE(form.closes, 2);
    }

    // A one-line field holds one line: a pasted line break of any kind would split the
    // line an exercise writes to the error list.
    void editDropsLineBreaks_data() {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("LF") << QStringLiteral("\n");
        QTest::newRow("CR") << QStringLiteral("\r");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("line separator") << QString(QChar(QChar::LineSeparator));
        QTest::newRow("paragraph separator") << QString(QChar(QChar::ParagraphSeparator));
        QTest::newRow("frame start") << QString(QChar(0xFDD0));
        QTest::newRow("frame end") << QString(QChar(0xFDD1));
    }
    void editDropsLineBreaks() {
        QFETCH(QString, lineBreak);
        QWidget parent;
        QLineEdit* edit = makeEdit(&parent, QStringLiteral("Edit1"), 0, 0, 80, 30);
        edit->insert(QStringLiteral("1") + lineBreak + QStringLiteral("2") + lineBreak + lineBreak +
                     QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QCOMPARE(edit->cursorPosition(), 3);
        edit->setText(QStringLiteral("17,5") + lineBreak);
        QCOMPARE(edit->text(), QStringLiteral("17,5"));
        QTest::keyClicks(edit, QStringLiteral("0"));
        QCOMPARE(edit->text(), QStringLiteral("17,50"));
    }

    // No other character a field keeps starts a new line in a list like the error list:
    // every character of the basic plane, pasted into a field, then appended there.
    void noCharacterAFieldKeepsBreaksALine() {
        QWidget parent;
        QLineEdit* edit = makeEdit(&parent, QStringLiteral("Edit1"), 0, 0, 80, 30);
        QPlainTextEdit list;
        list.setLineWrapMode(QPlainTextEdit::NoWrap);
        QString kept;
        // In pieces: a field holds at most 32767 characters.
        for (char32_t first = 0; first < 0x10000; first += 0x1000) {
            QString piece;
            for (char32_t c = first; c < first + 0x1000; ++c)
                if (!QChar::isSurrogate(c)) piece += QChar(char16_t(c));
            edit->clear();
            edit->insert(piece);
            kept += edit->text();
        }
        QCOMPARE(kept.size(), 0x10000 - 0x800 - 6); // all but the surrogates and the six above
        list.appendPlainText(kept);
        QCOMPARE(list.document()->blockCount(), 1);
        const QTextBlock line = list.document()->firstBlock();
        list.document()->documentLayout()->blockBoundingRect(line); // lays the line out
        QCOMPARE(line.layout()->lineCount(), 1);
    }

    // A mnemonic holds its button down for a moment before the click; a button hidden
    // meanwhile (the answer was just judged, or the window closed) does not click.
    void lateMnemonicClickOfHiddenButton() {
        TForm form(QStringLiteral("FormX"), QStringLiteral("X"), 200, 100);
        auto* button = new TButton(&form, QStringLiteral("Button2"), QStringLiteral("&Prüfen"), 0, 0, 80, 30);
        int clicks = 0;
        connect(button, &QPushButton::clicked, &form, [&] { ++clicks; });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
        QVERIFY(button->isDown());
        button->hide();
        QTRY_VERIFY(!button->isDown());
        QCOMPARE(clicks, 0);
        button->show();
        QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(clicks, 1);
        QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
        form.hide();
        QTRY_VERIFY(!button->isDown());
        QCOMPARE(clicks, 1);
    }

    void gridFixedRowsAndEditing() {
        TStringGrid grid(nullptr, QStringLiteral("StringGrid1"), 0, 0, 300, 200, 4, 5);
        grid.SetFixedRows(2);
        grid.SetEditable(true);
        grid.SetCells(1, 0, QStringLiteral("1"));
        grid.SetCells(1, 3, QStringLiteral("7"));
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("1"));
        QCOMPARE(grid.Cells(1, 3), QStringLiteral("7"));
        QCOMPARE(grid.Cells(2, 2), QString());
        QVERIFY(!(grid.item(1, 2)->flags() & Qt::ItemIsEditable)); // row 1 is fixed
        QVERIFY(grid.item(3, 1)->flags() & Qt::ItemIsEditable);    // row 3 is not
        grid.SetFixedRows(1);
        QVERIFY(grid.item(1, 2)->flags() & Qt::ItemIsEditable);
        // Cells outside the grid are never written.
        grid.SetCells(9, 9, QStringLiteral("x"));
        QCOMPARE(grid.Cells(9, 9), QString());
        // Shrinking keeps the cells that still fit.
        grid.SetColCount(3);
        QCOMPARE(grid.Cells(1, 3), QStringLiteral("7"));
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
