// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pupil_input.h"

#include <QAbstractItemView>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <psapi.h> // after windows.h, whose types it uses
#else
#include <unistd.h>
#endif

// Feeds text into widgets by two routes, supplies the strings to feed, finds the editor they go
// into, and measures the process's memory. typeText sends a key click per character, so the
// widget's key handling sees each one; pasteText hands the whole string over in one step. The
// functions share no state and can be called in any order.
void typeText(QWidget* widget, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits is one key press of two code units.
        const int len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, len);
        // Together with the loop's own step this passes both halves of a surrogate pair: an emoji
        // at index 1 leaves i at 2, and the next round starts at 3.
        i += len - 1;
        const char16_t c = key[0].unicode();
        // Everything else, a tab or "ü" for instance, travels only as the event's text under
        // Qt::Key_unknown, so a tab is not sent as the Tab key.
        if (len == 1 && c >= 0x20 && c < 0x7f)
            QTest::keyClick(widget, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, key, Qt::NoModifier);
    }
}

void pasteText(QLineEdit* edit, const QString& text) {
    // Replaces any selection and still obeys the field's validator and maximum length; the
    // clipboard is left untouched.
    edit->insert(text);
}

QList<HostileText> hostileTexts() {
    return {
        {"empty", QString()},
        {"blanks only", QStringLiteral("   ")},
        {"plus", QStringLiteral("+")},
        {"minus", QStringLiteral("-")},
        {"hex", QStringLiteral("0x10")},
        {"dollar", QStringLiteral("$10")},
        {"two commas", QStringLiteral("17,0,0")},
        {"comma", QStringLiteral("7,0")},
        {"point", QStringLiteral("7.0")},
        {"seven", QStringLiteral("7")},
        {"leading blanks", QStringLiteral("  7")},
        {"trailing blank", QStringLiteral("7 ")},
        {"leading tab", QStringLiteral("\t7")},
        {"signed", QStringLiteral("+7")},
        {"negative", QStringLiteral("-7")},
        {"leading zeros", QStringLiteral("0007")},
        {"exponent", QStringLiteral("70e-1")},
        {"above 32 bits", QStringLiteral("2147483648")},
        {"below 32 bits", QStringLiteral("-2147483649")},
        {"lowest 32 bits", QStringLiteral("-2147483648")},
        {"overflowing exponent", QStringLiteral("1e999")},
        {"nan", QStringLiteral("nan")},
        {"letters", QStringLiteral("sieben")},
        {"umlauts", QStringLiteral("fünfzehn Äpfel ß")},
        {"emoji", QStringLiteral("7\U0001F600")},
        {"10000 digits", QStringLiteral("1") + QString(9999, QLatin1Char('0'))},
        {"long text", QString(5000, QLatin1Char('x'))},
        {"control characters", QStringLiteral("7\x01\x1b[2J")},
        {"NUL", QString::fromUtf8("7\0", 2)},
        {"line break", QStringLiteral("7\n")},
        {"carriage return", QStringLiteral("7\r\n8")},
    };
}

QLineEdit* cellEditor(QAbstractItemView* grid) {
    // Item views parent their editors to the viewport. A closed editor can linger hidden until its
    // deferred deletion, hence the visibility test.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

long residentMemoryKiB() {
#ifdef _WIN32
    // Windows has no /proc: its working set is the resident memory.
    PROCESS_MEMORY_COUNTERS counters;
    // Dividing before the cast matters because long has 32 bits on Windows: 3 GiB overflows it as
    // bytes but fits as 3145728 KiB.
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
               ? long(counters.WorkingSetSize / 1024)
               : 0;
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: with 4096-byte pages, 2560 pages give 2560 * 4 =
    // 10240 KiB.
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
#endif
}
