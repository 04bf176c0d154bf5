// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/error_list.h"

#include "core/spoken_logic.h"
#include "platform/announcer.h"
#include "platform/controls.h"
#include "platform/handler.h"

#include <QTextBlock>

TForm5::TForm5() : TForm(QStringLiteral("Form5"), QStringLiteral("Fehlerliste"), 811, 512) {
    move(180, 199);
    Memo1 = new QPlainTextEdit(client());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(72, 16, 584, 360);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setAccessibleName(QStringLiteral("Fehlerliste"));
    Memo1->setAccessibleDescription(
        QStringLiteral("Die falsch beantworteten Aufgaben, jede mit der falschen und der richtigen Antwort"));
    // Tab moves on to the close button rather than into the list.
    Memo1->setTabChangesFocus(true);
    // The lines pad their numbers with blanks; a fixed pitch keeps them in columns.
    Memo1->setFont(designFont(Fonts::Fixed));
    BitBtn2 = new TBitBtn(this, TBitBtn::bkClose, QStringLiteral("BitBtn2"), QStringLiteral("&Schließen"),
                          531, 440, 125, 30);
    // A reader reads the line under the caret as written, symbol by symbol; once the keys
    // pause it hears the line as its task is read.
    connectHandler(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QTextBlock line = Memo1->textCursor().block();
        if (line.blockNumber() == m_lineSaid || !Memo1->hasFocus()) return;
        m_lineSaid = line.blockNumber();
        if (!line.text().trimmed().isEmpty()) announceAfterPause(this, spokenErrorLine(line.text()));
    });
}

void TForm5::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    m_lineSaid = Memo1->textCursor().blockNumber();
    announce(this, {spokenErrorList(Memo1->toPlainText().split(QLatin1Char('\n')))});
}

void TForm5::AddLine(const QString& line) {
    Memo1->appendPlainText(line);
}
