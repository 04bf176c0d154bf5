// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/comma_locale.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

#ifdef _WIN32
// Windows has German locales of its own, by its own names or by the standard's.
CommaLocale::CommaLocale() {
    for (const char* name : {"de-DE", "German_Germany.1252"}) {
        if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
            m_active = true;
            return;
        }
    }
}
#else
CommaLocale::CommaLocale() {
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("comma.def")));
    if (!source.open(QIODevice::WriteOnly)) return;
    source.write("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    source.close();
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {"-c", "-i", source.fileName(), "-f", "ANSI_X3.4-1968",
                                                  dir.filePath(QStringLiteral("comma"))});
    localedef.waitForFinished();
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    // The locale is loaded into memory here, so the folder may go afterwards.
    m_active = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    qunsetenv("LOCPATH");
}
#endif

CommaLocale::~CommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
}
