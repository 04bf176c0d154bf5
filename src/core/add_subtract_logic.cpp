// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/add_subtract_logic.h"

#include "core/rtl.h"

// Turns a menu caption into a mode, draws a task as display texts, and judges an answer by parsing
// those texts again. drawAddSubTask writes the signs, operator and brackets in fixed spellings,
// and judgeAddSub looks for the same characters at the same positions, so the two have to change
// together. Both give the evaluation row as 1 or 2 by the operator.
AddSubMode addSubModeFromCaption(const QString& caption) {
    AddSubMode mode;
    mode.negatives = caption == QStringLiteral("Addieren mit negativen Zahlen") ||
                     caption == QStringLiteral("Subtrahieren mit negativen Zahlen") ||
                     caption == QStringLiteral("Addieren und Subtrahieren mit negativen Zahlen");
    mode.mixed = caption == QStringLiteral("Addieren und Subtrahieren") ||
                 caption == QStringLiteral("Addieren und Subtrahieren mit negativen Zahlen");
    return mode;
}

AddSubTask drawAddSubTask(const AddSubMode& mode, int schw, const QString& menuOperator, int* row) {
    int vz1i = 0, vz2i = 0;
    // Other modes make no sign draws at all, so the magnitudes then take the first random numbers.
    if (mode.negatives) {
        vz1i = Random(2);
        vz2i = Random(2);
    }
    const int a = Random(schw);
    const int b = Random(schw);

    AddSubTask task;
    task.vz1 = vz1i == 1 ? QStringLiteral("-") : QString();
    if (vz2i == 1) {
        // judgeAddSub recognises a negative second number by exactly these three characters, with
        // the minus at index 2.
        task.vz2 = QStringLiteral("( -");
        task.kl = QStringLiteral(")");
    }
    int rzi = 0;
    if (mode.mixed) {
        rzi = Random(2);
        task.rz = rzi == 0 ? QStringLiteral("+") : QStringLiteral("-");
    } else {
        task.rz = menuOperator;
        rzi = menuOperator == QStringLiteral("-") ? 1 : 0;
    }
    task.z1 = FixedWidth(a, 4);
    task.z2 = FixedWidth(b, 4);
    // Callers that don't need the row may pass null.
    if (row) *row = rzi + 1;
    return task;
}

QString Komma(const QString& text) {
    QString result = text;
    // Each hit starts again from the untouched text, so the last comma wins: "1,2,3" becomes
    // "1,2.3".
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(',')) result = text.left(i) + QLatin1Char('.') + text.mid(i + 1);
    return result;
}

AddSubVerdict judgeAddSub(const AddSubTask& task, const QString& answer) {
    double a = StrToInt(task.z1);
    double b = StrToInt(task.z2);
    if (task.vz1 == QStringLiteral("-")) a = -a;
    if (task.vz2.size() == 3 && task.vz2[2] == QLatin1Char('-')) b = -b;

    AddSubVerdict v;
    // An empty operator text yields a null character, which leaves expected at 0 and the row at 1.
    const QChar op = task.rz.isEmpty() ? QChar() : task.rz[0];
    if (op == QLatin1Char('+'))
        v.expected = b + a;
    else if (op == QLatin1Char('-'))
        v.expected = a - b;
    v.row = op == QLatin1Char('-') ? 2 : 1;

    v.right = IsResult(v.expected, Komma(answer));
    if (!v.right)
        v.errorLine = task.vz1 + task.z1 + task.rz + task.vz2 + task.z2 + task.kl +
                      QStringLiteral("  Falsch: ") + answer + QStringLiteral("   Richtig: ") +
                      FloatToStr(v.expected);
    return v;
}
