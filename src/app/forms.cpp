// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms.h"

#include "app/icon.h"
#include "app/main_window.h"
#include "areas/area_grid.h"
#include "areas/unit_conversion.h"
#include "arithmetic/add_subtract.h"
#include "arithmetic/brackets.h"
#include "arithmetic/clever_sum.h"
#include "arithmetic/worksheet.h"
#include "core/fonts.h"
#include "fractions/compare.h"
#include "fractions/reduce_expand.h"
#include "geometry/board.h"
#include "platform/accessibility.h"
#include "platform/focus_marks.h"
#include "platform/keys.h"
#include "platform/outline_style.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"

#include <QApplication>

// Holds the global pointers to the windows and creates and deletes the objects behind them. Form2,
// Form4 and Form5 are assigned here too, though they are declared with the shared records. Other
// code reaches a window through its pointer, which is valid only between CreateForms and
// DestroyForms.
TForm1* Form1 = nullptr;
TForm3* Form3 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TForm11* Form11 = nullptr;
TForm12* Form12 = nullptr;
TForm13* Form13 = nullptr;

// Needs a living QApplication, since widgets cannot be constructed without one. Fonts, icon and
// application-wide rules come first so that they are in place when the first window's constructor
// runs.
void CreateForms() {
    useBundledFonts();
    QApplication::setWindowIcon(appIcon());
    installAccessibility();
    installKeyRules();
    trackKeyboardUse();
    installOutlineStyle();
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form10 = new TForm10;
    Form11 = new TForm11;
    Form12 = new TForm12;
    Form13 = new TForm13;
}

// Takes the pointer by reference so that the global itself is cleared, not a copy.
template <class T> static void destroy(T*& form) {
    delete form;
    form = nullptr;
}

void DestroyForms() {
    destroy(Form13);
    destroy(Form12);
    destroy(Form11);
    destroy(Form10);
    destroy(Form9);
    destroy(Form8);
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}
