// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arithmetic/worksheet.h"

#include "core/rtl.h"
#include "core/spoken_logic.h"
#include "core/worksheet_spoken.h"
#include "platform/announcer.h"
#include "platform/handler.h"
#include "platform/label_names.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// Digits sit in the middle of their square, also while the pupil types.
class CentredCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Most cells of the sheet are empty and show nothing but the grid around them: the
    // style's item drawing is left out for those, which keeps a repaint within a frame.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QStyle::State marked =
            QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
        if (!(option.state & marked) && index.data(Qt::DisplayRole).toString().isEmpty() &&
            index.data(Qt::BackgroundRole).value<QBrush>().style() == Qt::NoBrush &&
            !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid())
            return;
        QStyledItemDelegate::paint(painter, option, index);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setAlignment(Qt::AlignCenter);
            keepOnOneLine(line);
        }
        return editor;
    }
};

QLabel* panelLabel(QWidget* panel, const char* name, int x, int y, int w, const char* accessible) {
    QLabel* l = makeLabel(panel, QString::fromLatin1(name), QString(), x, y, w, 22);
    l->setAccessibleName(QString::fromUtf8(accessible));
    return l;
}
} // namespace

TForm13::TForm13() : TForm(QStringLiteral("Form13"), QStringLiteral("Division mit Dezimalzahlen"), 744, 439) {
    setFont(designFont(Fonts::Sans14));

    StringGrid1 = new TStringGrid(client(), QStringLiteral("StringGrid1"), 57, 23, 335, 249, 20, 15);
    StringGrid1->setItemDelegate(new CentredCells(StringGrid1));
    // "0," must stay readable in a 20 px square rather than become "…".
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->SetDefaultColWidth(20);
    // Text height plus 7: four rows end where the rule lies, under the minuend and subtrahends.
    StringGrid1->SetDefaultRowHeight(23);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetEditable(true);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab leaves the worksheet for the buttons; the arrow keys move between cells.
    StringGrid1->setTabKeyNavigation(false);
    // Words for the mode the sheet is in when a reader asks.
    const auto inMode = [this](QString (*words)(bool, int, int, const QStringList&)) {
        return [this, words](int col, int row) {
            return words(isDivisionCaption(Caption()), col, row, this->row(row));
        };
    };
    StringGrid1->SetCellWords(inMode(spokenSheetCell), inMode(spokenSheetPlace));
    StringGrid1->setAccessibleName(QStringLiteral("Rechenblatt"));
    StringGrid1->setAccessibleDescription(
        QStringLiteral("Mit den Pfeiltasten zu einem Kästchen gehen und eine Ziffer eintippen"));

    const QFont message = designFont(Fonts::Sans15);
    Label2 = makeLabel(client(), QStringLiteral("Label2"), QString(), 57, 332, 680, 24);
    Label2->setAccessibleName(QStringLiteral("Meldung"));
    Label1 = makeLabel(client(), QStringLiteral("Label1"), QString(), 57, 364, 680, 24);
    Label1->setAccessibleName(QStringLiteral("Anleitung und Ergebnis"));
    Label1->setFont(message);
    Label2->setFont(message);

    Panel1 = new QFrame(client());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(528, 23, 208, 121);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A six-character shifted dividend ("Verschiebung: 3896.1:", and a right "Eingabe:" line)
    // needs up to 159 px; the divisors keep a clear gap after it, never read as its digits.
    Label3 = panelLabel(Panel1, "Label3", 8, 9, 166, "Erwartete Verschiebung, Dividend");
    Label5 = panelLabel(Panel1, "Label5", 180, 9, 24, "Erwartete Verschiebung, Divisor");
    Label4 = panelLabel(Panel1, "Label4", 8, 49, 166, "Eingabe, Dividend");
    Label6 = panelLabel(Panel1, "Label6", 180, 49, 24, "Eingabe, Divisor");
    Label7 = panelLabel(Panel1, "Label7", 32, 89, 170, "Lösung");
    Panel1->setAccessibleName(QStringLiteral("Lösungsvergleich"));
    Panel1->hide();

    // The rule under the subtrahends: a black bar on a white strip, lying over the grid.
    Panel2 = new QFrame(client());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(68, 115, 110, 5);
    Panel2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1 = new TImage(Panel2, QStringLiteral("Image1"), 0, 0, 110, 5);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->canvas().PenColor = clBlack;
    Image1->canvas().BrushColor = clBlack;
    Image1->canvas().Rectangle(0, 2, 105, 4);

    BitBtn3 = new TButton(client(), QStringLiteral("BitBtn3"), QStringLiteral("&Neu"), 19, 392, 75, 25);
    BitBtn2 = new TButton(client(), QStringLiteral("BitBtn2"), QStringLiteral("&Prüfen"), 136, 392, 75, 25);
    BitBtn1 = new TButton(client(), QStringLiteral("BitBtn1"), QStringLiteral("&Lösung"), 256, 392, 75, 25);
    BitBtn4 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn4"), QStringLiteral("&ESC"), 523, 392,
                          75, 25);
    setTabOrder(StringGrid1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn4);

    connectHandler(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connectHandler(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connectHandler(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setActiveControl(StringGrid1);
    centreOnScreen(this);
    FormCreate();
}

void TForm13::FormCreate() {
    Randomize();
}

void TForm13::textsWritten() {
    m_textsOfDivision = isDivisionCaption(Caption());
    for (QLabel* l : {Label1, Label2, Label7})
        setLabelSilent(l, false);
    for (QLabel* l : {Label3, Label4, Label5, Label6})
        setLabelSilent(l, !m_textsOfDivision);
}

void TForm13::showEvent(QShowEvent* event) {
    const bool stale = isDivisionCaption(Caption()) != m_textsOfDivision;
    for (QLabel* l : {Label1, Label2, Label7})
        setLabelSilent(l, stale);
    // The shifted tasks of the panel are division texts only.
    for (QLabel* l : {Label3, Label4, Label5, Label6})
        setLabelSilent(l, !isDivisionCaption(Caption()) || stale);
    // Named by the mode the sheet opens in.
    Image1->setAccessibleName(spokenSheetRule(isDivisionCaption(Caption())));
    TForm::showEvent(event);
}

void TForm13::BitBtn3Click() {
    if (isDivisionCaption(Caption()))
        AufgabeDiv();
    else
        AufgabeSub();
    // The new task is shown whole from its first square, wherever the last one was worked
    // on, and the keys start right under it.
    if (StringGrid1->currentIndex().isValid())
        StringGrid1->selectionModel()->setCurrentIndex(
            StringGrid1->model()->index(StringGrid1->FixedRows(), 0), QItemSelectionModel::ClearAndSelect);
    StringGrid1->horizontalScrollBar()->setValue(0);
    StringGrid1->verticalScrollBar()->setValue(0);
}

void TForm13::BitBtn2Click() {
    if (isDivisionCaption(Caption()))
        checkDivision();
    else
        checkSubtraction();
}

void TForm13::BitBtn1Click() {
    const QString solution = isDivisionCaption(Caption()) ? numberText(ER) : IntToStr(int64_t(A) - B - C);
    Label7->setText(QStringLiteral("Lösung: ") + solution);
    Panel1->show();
    textsWritten();
    // The panel shows the expected shift only after a check: it is said with the quotient.
    announce(this, {isDivisionCaption(Caption()) ? spokenDivisionSolution({Z1, DR, ER}) : Label7->text()});
}

void TForm13::clearGrid() {
    for (int r = 0; r < StringGrid1->RowCount(); ++r)
        for (int c = 0; c < StringGrid1->ColCount(); ++c)
            StringGrid1->SetCells(c, r, QString());
}

QStringList TForm13::row(int r) const {
    QStringList cells;
    for (int c = 0; c < StringGrid1->ColCount(); ++c)
        cells << StringGrid1->Cells(c, r);
    return cells;
}

void TForm13::SWrite(const QString& TE, int SP, int ZEI) {
    for (int i = 1; i <= TE.size(); ++i)
        StringGrid1->SetCells(SP + i, ZEI, QString(TE.at(i - 1)));
}

void TForm13::Fuellen(int Zeile, int Wert) {
    if (Zeile > 0) StringGrid1->SetCells(0, Zeile, QStringLiteral("-"));
    const QString text = IntToStr(Wert);
    for (int i = 0; i < text.size(); ++i)
        StringGrid1->SetCells(5 - i, Zeile, QString(text.at(text.size() - 1 - i)));
}

void TForm13::AufgabeSub() {
    Label1->setText(
        QStringLiteral("Addiere die Subtrahendenziffern im Kopf zusammen und subtrahiere dann schriftlich."));
    Label2->clear();
    Panel1->hide();
    clearGrid();
    SWrite(QStringLiteral("Uebertrag"), 6, 3);
    SWrite(QStringLiteral("Ergebnis"), 6, 4);
    const SubtractionTask t = drawSubtraction();
    A = t.A;
    B = t.B;
    C = t.C;
    Fuellen(0, A);
    Fuellen(1, B);
    Fuellen(2, C);
    StringGrid1->SetFixedRows(3);
    textsWritten();
    announce(this, {spokenTerm(QStringLiteral("%1 - %2 - %3").arg(A).arg(B).arg(C)), Label1->text()});
}

void TForm13::checkSubtraction() {
    const SubtractionTask t{A, B, C};
    const QStringList row4 = row(4);
    Label2->clear();
    textsWritten();
    const QString pieces = wrongDigitPieces(t.result(), row4);
    // Shown before the row is read: a cell that is no whole number ends the check here.
    Label2->setText(pieces);
    const int64_t value = resultRowValue(row4);
    Label2->setText(subtractionMessage(pieces, value, t.result()));
    announce(this, {Label2->text()});
}

void TForm13::AufgabeDiv() {
    Label1->setText(
        QStringLiteral("Schreibe mit Kommaverschiebung in die zweite Zeile und rechne darunter."));
    Label2->clear();
    Panel1->hide();
    clearGrid();
    const DivisionTask t = drawDivision();
    Z1 = t.Z1;
    DR = t.DR;
    ER = t.ER;
    const QStringList cells = divisionTaskCells(t);
    for (int c = 0; c < cells.size(); ++c)
        StringGrid1->SetCells(c, 0, cells[c]);
    StringGrid1->SetFixedRows(1);
    textsWritten();
    // The task row without its closing "=".
    announce(this, {spokenTerm(cells.mid(0, cells.size() - 1).join(QString())), Label1->text()});
}

void TForm13::checkDivision() {
    const DivisionVerdict v = judgeDivision({Z1, DR, ER}, row(1));
    Label1->setText(v.quotientRight ? QStringLiteral("Das Ergebnis ist richtig")
                                    : QStringLiteral("Das Ergebnis ist falsch"));
    Label2->setText(v.shiftRight ? QStringLiteral("Die Kommaverschiebung ist richtig")
                                 : QStringLiteral("Die Kommaverschiebung ist falsch"));
    Label3->setText(v.label3);
    Label5->setText(v.label5);
    Label4->setText(v.label4);
    Label6->setText(v.label6);
    textsWritten();
    announce(this, {Label1->text(), Label2->text()});
}
