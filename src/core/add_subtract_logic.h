// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Addition and subtraction: posing a task as the six texts the pupil sees, and judging
// the answer from those texts alone.

#include <QString>

struct AddSubMode {
    bool negatives = false; // each number negative with probability one half
    bool mixed = false;     // the operator is drawn for each task
};

// The mode is the caption as a whole text; any other caption poses plain tasks.
AddSubMode addSubModeFromCaption(const QString& caption);

// The task exactly as shown: signs, magnitudes (4 characters), operator, brackets.
struct AddSubTask {
    QString vz1, z1, rz, vz2, z2, kl;
};

// Draws a task in the fixed order: sign flags (negative modes), the two magnitudes
// below schw, then the operator (mixed modes). Outside the mixed modes the operator is
// the one the menu set. Returns the task and its evaluation row (1 "+", 2 "-").
AddSubTask drawAddSubTask(const AddSubMode& mode, int schw, const QString& menuOperator, int* row);

// The last comma becomes a point; with several commas the text stays unreadable.
QString Komma(const QString& text);

struct AddSubVerdict {
    bool right = false;
    int row = 1;         // evaluation row of the operator
    double expected = 0; // ERG
    QString errorLine;   // only for a wrong answer
};

// Reads the task back from its texts (raises ConvertError if a magnitude is not a whole
// number) and judges the answer read leniently, within 1e-5; a number too large for a
// double is wrong.
AddSubVerdict judgeAddSub(const AddSubTask& task, const QString& answer);
