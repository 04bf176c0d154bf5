// Every field a pupil types into, fed the texts a hostile or careless pupil enters: each
// gives exactly the verdict or the conversion message its window specifies, changes the
// records exactly as one judged answer does, and nothing else.

#include "areas/area_grid.h"
#include "areas/unit_conversion.h"
#include "arithmetic/add_subtract.h"
#include "arithmetic/brackets.h"
#include "arithmetic/clever_sum.h"
#include "arithmetic/worksheet.h"
#include "fractions/compare.h"
#include "fractions/reduce_expand.h"
#include "geometry/board.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"
#include "support/program.h"
#include "support/pupil_input.h"

#include <QPlainTextEdit>
#include <cmath>
#include <optional>

namespace {
const QString Right = QStringLiteral("Das Ergebnis ist richtig");
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");

// How each hostile text reads, written down by hand: what a one-line field holds after
// it was pasted (line breaks dropped), its whole-number value if it is one, and the
// lenient real reading with a point only and after the comma step.
struct Reading {
    const char* name;
    const char* entered; // nullptr: the text as pasted
    std::optional<int> whole;
    double point;
    double comma;
};
const Reading readings[] = {
    {"empty", nullptr, {}, 0, 0},
    {"blanks only", nullptr, {}, 0, 0},
    {"plus", nullptr, {}, 0, 0},
    {"minus", nullptr, {}, 0, 0},
    {"hex", nullptr, {}, 0, 0},
    {"dollar", nullptr, {}, 0, 0},
    {"two commas", nullptr, {}, 0, 0},
    {"comma", nullptr, {}, 0, 7},
    {"point", nullptr, {}, 7, 7},
    {"seven", nullptr, 7, 7, 7},
    {"leading blanks", nullptr, 7, 7, 7},
    {"trailing blank", nullptr, {}, 0, 0},
    {"leading tab", nullptr, 7, 7, 7},
    {"signed", nullptr, 7, 7, 7},
    {"negative", nullptr, -7, -7, -7},
    {"leading zeros", nullptr, 7, 7, 7},
    {"exponent", nullptr, {}, 7, 7},
    {"above 32 bits", nullptr, {}, 2147483648.0, 2147483648.0},
    {"below 32 bits", nullptr, {}, -2147483649.0, -2147483649.0},
    {"lowest 32 bits", nullptr, int(-2147483648LL), -2147483648.0, -2147483648.0},
    {"overflowing exponent", nullptr, {}, 0, 0},
    {"nan", nullptr, {}, 0, 0},
    {"letters", nullptr, {}, 0, 0},
    {"umlauts", nullptr, {}, 0, 0},
    {"emoji", nullptr, {}, 0, 0},
    {"10000 digits", nullptr, {}, 0, 0},
    {"long text", nullptr, {}, 0, 0},
    {"control characters", nullptr, {}, 0, 0},
    {"NUL", nullptr, {}, 0, 0},
    {"line break", "7", 7, 7, 7},
    {"carriage return", "78", 78, 78, 78},
};

void hostileRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("isWhole");
    QTest::addColumn<int>("whole");
    QTest::addColumn<double>("point");
    QTest::addColumn<double>("comma");
    const QList<HostileText> texts = hostileTexts();
    QCOMPARE(texts.size(), qsizetype(std::size(readings)));
    for (int i = 0; i < texts.size(); ++i) {
        const Reading& r = readings[i];
        QCOMPARE(QLatin1String(texts[i].name), QLatin1String(r.name));
        QTest::newRow(r.name) << texts[i].text << (r.entered ? QString::fromLatin1(r.entered) : texts[i].text)
                              << r.whole.has_value() << r.whole.value_or(0) << r.point << r.comma;
    }
}

QString invalid(const QString& text) {
    return QLatin1Char('"') + text + QLatin1String("\" is an invalid integer");
}

void paste(QLineEdit* edit, const QString& text) {
    edit->clear();
    pasteText(edit, text);
}

// Types into a worksheet cell through its editor and commits with Return.
void enterCell(TStringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = cellEditor(grid);
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}
} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
  private slots:
    // Addition: read leniently after the comma step; the task 3 + 4 expects 7.
    void addSubtractAnswer_data() { hostileRows(); }
    void addSubtractAnswer() {
        QFETCH(QString, text);
        QFETCH(QString, entered);
        QFETCH(double, comma);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{3, 4};
        withModal("addieren1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            paste(Form3->Edit1, text);
            QCOMPARE(Form3->Edit1->text(), entered);
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        });
        const bool right = std::fabs(comma - 7) < 1e-5;
        QCOMPARE(Form3->ergebnis->text(), right ? Right : Wrong);
        QCOMPARE(tableCell(1, 1), QStringLiteral("1"));
        QCOMPARE(tableCell(2, 1), QLatin1String(right ? "1" : "0"));
        QCOMPARE(tableCell(3, 1), QLatin1String(right ? "0" : "1"));
        QCOMPARE(errorLines(), right ? QStringList()
                                     : QStringList{QStringLiteral("   3+   4  Falsch: ") + entered +
                                                   QStringLiteral("   Richtig: 7")});
        QVERIFY(errors.messages.isEmpty());
    }

    // Clever adding: the total is read as a whole number, anything else as 0; the five
    // free fields are never read.
    void cleverSumTotal_data() { hostileRows(); }
    void cleverSumTotal() {
        QFETCH(QString, text);
        QFETCH(QString, entered);
        Program program;
        ErrorCapture errors;
        QStringList numbers;
        int sum = 0;
        for (TZahl* tile : Form6->ZAHLA) {
            numbers << QString::number(tile->Wert);
            sum += tile->Wert;
        }
        withModal("MenuItem6", [&](QWidget*) {
            for (QLineEdit* e :
                 {Form6->Edit1, Form6->Edit2, Form6->Edit3, Form6->Edit4, Form6->Edit5, Form6->Edit6})
                paste(e, text);
            QTest::mouseClick(Form6->Button2, Qt::LeftButton);
        });
        // No hostile text is the sum of five tiles (at least 41).
        QCOMPARE(Form6->ergebnis->text(), Wrong);
        QCOMPARE(tableCell(3, 3), QStringLiteral("1"));
        QCOMPARE(errorLines(),
                 QStringList{numbers.join(QStringLiteral(" + ")) + QStringLiteral("  Falsch: ") + entered +
                             QStringLiteral("   Richtig: ") + QString::number(sum)});
        QVERIFY(errors.messages.isEmpty());
    }

    void cleverSumFreeFields_data() { hostileRows(); }
    void cleverSumFreeFields() {
        QFETCH(QString, text);
        Program program;
        int sum = 0;
        for (TZahl* tile : Form6->ZAHLA)
            sum += tile->Wert;
        withModal("MenuItem6", [&](QWidget*) {
            for (QLineEdit* e : {Form6->Edit1, Form6->Edit2, Form6->Edit3, Form6->Edit4, Form6->Edit5})
                paste(e, text);
            paste(Form6->Edit6, QStringLiteral(" +%1").arg(sum));
            QTest::mouseClick(Form6->Button2, Qt::LeftButton);
        });
        QCOMPARE(Form6->ergebnis->text(), Right);
        QCOMPARE(tableCell(2, 3), QStringLiteral("1"));
    }

    // Reducing 7/8 (factor 1): each field is converted strictly once the comparison
    // reaches it; an empty numerator or denominator gives no verdict at all.
    void fractionFields_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("isWhole");
        QTest::addColumn<int>("whole");
        const QList<HostileText> texts = hostileTexts();
        for (int field = 1; field <= 3; ++field)
            for (int i = 0; i < texts.size(); ++i) {
                const Reading& r = readings[i];
                QTest::addRow("Edit%d %s", field, r.name)
                    << field << texts[i].text << (r.entered ? QString::fromLatin1(r.entered) : texts[i].text)
                    << r.whole.has_value() << r.whole.value_or(0);
            }
    }
    void fractionFields() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, entered);
        QFETCH(bool, isWhole);
        QFETCH(int, whole);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{7, 0, 6}; // N = 8, F = 1, M = 7
        const int expected[] = {0, 7, 8, 1};
        withModal("Kuerzen", [&](QWidget*) {
            QCOMPARE(Form11->Label1->text(), QStringLiteral("7"));
            QCOMPARE(Form11->Label2->text(), QStringLiteral("8"));
            QLineEdit* fields[] = {nullptr, Form11->Edit1, Form11->Edit2, Form11->Edit3};
            for (int f = 1; f <= 3; ++f)
                paste(fields[f], f == field ? text : QString::number(expected[f]));
            QTest::mouseClick(Form11->Button2, Qt::LeftButton);
        });
        const bool silent = field < 3 && entered.isEmpty();
        if (silent || !isWhole) {
            QCOMPARE(errors.messages, silent ? QStringList() : QStringList{invalid(entered)});
            QCOMPARE(Form11->ergebnis->text(), QString());
            QCOMPARE(tableCell(2, 6), QStringLiteral("0"));
            QCOMPARE(tableCell(3, 6), QStringLiteral("0"));
            QVERIFY(errorLines().isEmpty());
            return;
        }
        const bool right = whole == expected[field];
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(Form11->ergebnis->text(), right ? Right : Wrong);
        QCOMPARE(tableCell(2, 6), QLatin1String(right ? "1" : "0"));
        QCOMPARE(tableCell(3, 6), QLatin1String(right ? "0" : "1"));
        QCOMPARE(errorLines().size(), right ? 0 : 1);
        if (!right) QVERIFY(errorLines().first().startsWith(QStringLiteral("7/8=")));
    }

    // Comparing: only "<", ">" or "=" alone can be right.
    void compareSign_data() { hostileRows(); }
    void compareSign() {
        QFETCH(QString, text);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{1, 2, 0, 3, 1}; // 3/6 and 7/12
        withModal("Vergleichen", [&](QWidget*) {
            paste(Form12->Edit1, text);
            QTest::mouseClick(Form12->Button2, Qt::LeftButton);
        });
        QCOMPARE(Form12->ergebnis->text(), Wrong);
        QVERIFY(errors.messages.isEmpty());
        QVERIFY(errorLines().isEmpty());
    }

    // Area on the grid: a staircase of 28 squares, 7 cm², read with a point only.
    void areaAnswer_data() { hostileRows(); }
    void areaAnswer() {
        QFETCH(QString, text);
        QFETCH(double, point);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{0, 0, 2, 7, 7, 4};
        withModal("Flaechen", [&](QWidget*) {
            QTest::mouseClick(Form7->Button1, Qt::LeftButton);
            paste(Form7->Edit1, text);
            QTest::mouseClick(Form7->Button2, Qt::LeftButton);
        });
        const bool right = std::fabs(point - 7) < 1e-5;
        QCOMPARE(Form7->ergebnis->text(), right ? Right : Wrong);
        QCOMPARE(Form7->StaticText3->text(), right ? QString() : QStringLiteral("Richtig: 7 cm²"));
        QCOMPARE(tableCell(1, 4), QStringLiteral("1"));
        QCOMPARE(tableCell(right ? 2 : 3, 4), QStringLiteral("1"));
        QVERIFY(errors.messages.isEmpty());
        QVERIFY(errorLines().isEmpty());
    }

    // Unit conversion: 700 cm² in dm², 7, read with a point only.
    void conversionAnswer_data() { hostileRows(); }
    void conversionAnswer() {
        QFETCH(QString, text);
        QFETCH(double, point);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{6, 2};
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            QCOMPARE(Form8->StaticText1->text(), QStringLiteral("700"));
            paste(Form8->Edit1, text);
            QTest::mouseClick(Form8->Button2, Qt::LeftButton);
        });
        const bool right = std::fabs(point - 7) < 1e-5;
        QCOMPARE(Form8->ergebnis->text(), right ? Right : Wrong);
        QCOMPARE(Form8->ergebnis1->text(), right ? QString() : QStringLiteral("Richtig: 7 dm²"));
        QCOMPARE(tableCell(1, 5), QStringLiteral("1"));
        QCOMPARE(tableCell(right ? 2 : 3, 5), QStringLiteral("1"));
        QVERIFY(errors.messages.isEmpty());
    }

    // Brackets: the three fields are the pupil's scratch; "&Prüfen" shows the term's value.
    void bracketFields_data() { hostileRows(); }
    void bracketFields() {
        QFETCH(QString, text);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{0, 0, 0, 0, 0, 1, 2, 4}; // 1 + ( 2 + 4 )
        withModal("klammern", [&](QWidget*) {
            QTest::mouseClick(Form9->Button1, Qt::LeftButton);
            for (QLineEdit* e : {Form9->Edit1, Form9->Edit2, Form9->Edit3})
                paste(e, text);
            QTest::mouseClick(Form9->Button2, Qt::LeftButton);
        });
        QCOMPARE(Form9->ergebnis->text(), QStringLiteral("7"));
        QVERIFY(errors.messages.isEmpty());
    }

    // Written subtraction with the result 7: the ones cell must hold exactly "7"; a cell
    // that is no whole number ends the check with its conversion message.
    void worksheetResultCell_data() { hostileRows(); }
    void worksheetResultCell() {
        QFETCH(QString, text);
        QFETCH(QString, entered);
        QFETCH(bool, isWhole);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{6, 2001, 1999};
        withModal("MenuItem16", [&](QWidget*) {
            QTest::mouseClick(Form13->BitBtn3, Qt::LeftButton);
            enterCell(Form13->StringGrid1, 5, 4, text);
            // A cell drops line breaks as the one-line fields do.
            QCOMPARE(Form13->StringGrid1->Cells(5, 4), entered);
            QTest::mouseClick(Form13->BitBtn2, Qt::LeftButton);
        });
        if (entered == QLatin1String("7")) {
            QCOMPARE(Form13->Label2->text(), Right);
        } else if (entered.isEmpty() || isWhole) {
            QCOMPARE(Form13->Label2->text(), QStringLiteral("Fehler 1. Ziffer von hinten."));
        } else {
            QCOMPARE(Form13->Label2->text(), QStringLiteral("Fehler 1. Ziffer "));
            QCOMPARE(errors.messages, QStringList{invalid(entered)});
            return;
        }
        QVERIFY(errors.messages.isEmpty());
    }

    // Division 0,625 : 0,25 with the right shift: a hostile quotient is simply wrong,
    // and the shift is still judged on its own.
    void worksheetQuotientCell_data() { hostileRows(); }
    void worksheetQuotientCell() {
        QFETCH(QString, text);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{24, 0, 25, 1};
        withModal("MenuItem3", [&](QWidget*) {
            QTest::mouseClick(Form13->BitBtn3, Qt::LeftButton);
            const QStringList row = {"6", "2,", "5", ":", "2", "5", "="};
            for (int c = 0; c < row.size(); ++c)
                enterCell(Form13->StringGrid1, c, 1, row[c]);
            enterCell(Form13->StringGrid1, 7, 1, text);
            QTest::mouseClick(Form13->BitBtn2, Qt::LeftButton);
        });
        QCOMPARE(Form13->Label1->text(), Wrong);
        QCOMPARE(Form13->Label2->text(), QStringLiteral("Die Kommaverschiebung ist richtig"));
        QVERIFY(errors.messages.isEmpty());
    }

    // The error list: what the pupil types stays as typed, and the next wrong answer
    // still lands on a line of its own after it.
    void errorListMemo_data() { hostileRows(); }
    void errorListMemo() {
        QFETCH(QString, text);
        Program program;
        withModal("Fehlerliste", [&](QWidget*) { Form5->Memo1->insertPlainText(text); });
        // The memo is many lines: a typed line break, of either kind, starts a new one.
        QCOMPARE(Form5->Memo1->toPlainText(),
                 QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        ScriptedRandom script{3, 4};
        withModal("addieren1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            paste(Form3->Edit1, QStringLiteral("8"));
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        });
        QCOMPARE(errorLines().last(), QStringLiteral("   3+   4  Falsch: 8   Richtig: 7"));
        QCOMPARE(tableCell(3, 1), QStringLiteral("1"));
    }

    // The set square's angle: whatever is typed, the value stays a whole number of
    // degrees from -360 to 360.
    void setSquareAngle_data() { hostileRows(); }
    void setSquareAngle() {
        QFETCH(QString, text);
        Program program;
        ErrorCapture errors;
        withModal("MenuItem9", [&](QWidget*) {
            QDoubleSpinBox* spin = Form10->FloatSpinEdit1;
            spin->setFocus();
            spin->selectAll();
            typeText(spin, text.left(60));
            QTest::keyClick(spin, Qt::Key_Return);
            QVERIFY(spin->value() >= -360 && spin->value() <= 360);
            QCOMPARE(spin->value(), std::round(spin->value()));
        });
        QVERIFY(errors.messages.isEmpty());
    }

    // The evaluation table can be looked at, not written.
    void evaluationTable_data() { hostileRows(); }
    void evaluationTable() {
        QFETCH(QString, text);
        Program program;
        withModal("Gesamtauswertung", [&](QWidget*) {
            Form4->ausw->setFocus();
            Form4->ausw->setCurrentCell(1, 1);
            QTest::keyClick(Form4->ausw, Qt::Key_F2);
            typeText(Form4->ausw, text.left(60));
            QTest::keyClick(Form4->ausw, Qt::Key_Return);
        });
        QCOMPARE(tableCell(1, 1), QStringLiteral("0"));
        QCOMPARE(tableCell(1, 3), QStringLiteral("1"));
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
