// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spoken_logic.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

// Rewrites texts shown on screen as the German words to be spoken. spokenErrorList picks the first
// filled line and hands it to spokenErrorLine, which cuts it at its headings and passes each
// stretch to spokenTerm; that spells out symbols and leaves other runs to withUnitWords.
// withDecimalComma stands apart from this chain and changes nothing but points between digits.
QString withUnitWords(const QString& shown) {
    // The word boundary keeps the m² inside km² from matching. A digit is a word character as
    // well, so 3m² stays as it is here, while spokenTerm splits the number off first and passes on
    // m² alone.
    static const QRegularExpression unit(QStringLiteral("\\b(mm|cm|dm|m)²"));
    static const QHash<QString, QString> words = {{QStringLiteral("mm"), QStringLiteral("Quadratmillimeter")},
                                                  {QStringLiteral("cm"), QStringLiteral("Quadratzentimeter")},
                                                  {QStringLiteral("dm"), QStringLiteral("Quadratdezimeter")},
                                                  {QStringLiteral("m"), QStringLiteral("Quadratmeter")}};
    QString spoken = shown;
    // Each replacement shifts the positions behind it, so the search starts afresh; it ends
    // because no replacement word contains ².
    for (QRegularExpressionMatch m = unit.match(spoken); m.hasMatch(); m = unit.match(spoken))
        spoken.replace(m.capturedStart(), m.capturedLength(), words.value(m.captured(1)));
    return spoken;
}

QString spokenTerm(const QString& shown) {
    QStringList words;
    QString number;
    auto endNumber = [&] {
        if (!number.isEmpty()) words << number;
        number.clear();
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        // A separator belongs to a number once a digit has begun it. isDigit is false for ², so
        // that sign stays with its unit.
        if (c.isDigit() || ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !number.isEmpty())) {
            number += c == QLatin1Char('.') ? QLatin1Char(',') : c;
            continue;
        }
        endNumber();
        if (c.isSpace()) continue;
        const char* word = nullptr;
        switch (c.unicode()) {
        case '+':
            word = "plus";
            break;
        case '-':
            word = "minus";
            break;
        case '(':
            word = "Klammer auf";
            break;
        case ')':
            word = "Klammer zu";
            break;
        case ':':
            word = "geteilt durch";
            break;
        case '=':
            word = "gleich";
            break;
        case '/':
            word = "durch";
            break;
        default:
            break;
        }
        if (word) {
            words << QString::fromLatin1(word);
            continue;
        }
        // The character at i is neither blank nor digit, so the run holds at least one character
        // and i cannot fall back; stopping on the last one leaves the step to the loop.
        qsizetype end = i;
        while (end < shown.size() && !shown.at(end).isSpace() && !shown.at(end).isDigit())
            ++end;
        words << withUnitWords(shown.mid(i, end - i));
        i = end - 1;
    }
    endNumber();
    return words.join(QLatin1Char(' '));
}

QString withDecimalComma(const QString& shown) {
    QString spoken = shown;
    for (qsizetype i = 1; i + 1 < spoken.size(); ++i)
        if (spoken.at(i) == QLatin1Char('.') && spoken.at(i - 1).isDigit() && spoken.at(i + 1).isDigit())
            spoken[i] = QLatin1Char(',');
    return spoken;
}

QString spokenErrorLine(const QString& line) {
    // The headings the exercises write between the task and the answers.
    static const QRegularExpression heading(
        QStringLiteral("(Falsch|Richtig gekürzt|Richtig|Gekürzt\\(Eingabe\\)|Erweitert):"));
    static const std::pair<const char*, const char*> spoken[] = {{"Gekürzt(Eingabe)", "gekürzt, Eingabe"},
                                                                 {"Richtig gekürzt", "richtig gekürzt"},
                                                                 {"Falsch", "falsch"},
                                                                 {"Richtig", "richtig"},
                                                                 {"Erweitert", "erweitert"}};
    QStringList parts;
    qsizetype from = 0;
    QString name;
    // Closes the stretch that ends at to, under the heading found before it. In "30-7 Falsch: 22
    // Richtig: 23" the first call has no name yet and adds the task, the second adds "falsch: 22",
    // and the call after the loop adds "richtig: 23".
    auto part = [&](qsizetype to) {
        const QString words = spokenTerm(line.mid(from, to - from));
        if (name.isEmpty()) {
            if (!words.isEmpty()) parts << words;
            return;
        }
        // The spoken forms match no shown entry of the table, so a replaced name is not replaced
        // again.
        for (const auto& [shown, said] : spoken)
            if (name == QString::fromUtf8(shown)) name = QString::fromUtf8(said);
        parts << name + QStringLiteral(": ") + (words.isEmpty() ? QStringLiteral("keine Antwort") : words);
    };
    for (QRegularExpressionMatchIterator it = heading.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        part(m.capturedStart());
        name = m.captured(1);
        from = m.capturedEnd();
    }
    part(line.size());
    return parts.join(QStringLiteral(", "));
}

QString spokenErrorList(const QStringList& lines) {
    QStringList written;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty()) written << l;
    if (written.isEmpty()) return QStringLiteral("Die Fehlerliste ist leer");
    const QString count =
        written.size() == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(written.size());
    return count + QStringLiteral(". Erste Zeile: ") + spokenErrorLine(written.first());
}
