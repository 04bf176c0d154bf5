// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spoken_logic.h"

#include <QStringList>
#include <utility>

QString spokenTerm(const QString& shown) {
    static const std::pair<const char*, const char*> units[] = {{"mm²", "Quadratmillimeter"},
                                                                {"cm²", "Quadratzentimeter"},
                                                                {"dm²", "Quadratdezimeter"},
                                                                {"m²", "Quadratmeter"}};
    QStringList words;
    QString number;
    auto endNumber = [&] {
        if (!number.isEmpty()) words << number;
        number.clear();
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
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
        default:
            break;
        }
        if (word) {
            words << QString::fromLatin1(word);
            continue;
        }
        qsizetype end = i;
        while (end < shown.size() && !shown.at(end).isSpace() && !shown.at(end).isDigit())
            ++end;
        QString w = shown.mid(i, end - i);
        for (const auto& [unit, spoken] : units)
            if (w == QString::fromUtf8(unit)) w = QString::fromUtf8(spoken);
        words << w;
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
