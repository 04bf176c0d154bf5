// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/comma_locale.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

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

CommaLocale::~CommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
}
