// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The fraction commands. Visibility is set before the caption, and each opening clears
// the window and poses a fresh, counted task.
#include "app/forms.h"
#include "app/main_window.h"
#include "fractions/compare.h"
#include "fractions/reduce_expand.h"

void TForm1::KuerzenClick() {
    Form11->Label6->hide();
    Form11->Edit4->hide();
    Form11->Label5->show();
    Form11->Edit3->show();
    Form11->Button1->hide();
    Form11->Button2->show();
    Form11->SetCaption(QStringLiteral("Kürzen"));
    Form11->Clear();
    Form11->AufgK();
    Form11->ShowModal();
}

void TForm1::ErweiternClick() {
    Form11->Label6->show();
    Form11->Edit4->show();
    Form11->Label5->hide();
    Form11->Edit3->hide();
    Form11->Button1->hide();
    Form11->Button2->show();
    Form11->SetCaption(QStringLiteral("Erweitern"));
    Form11->Clear();
    Form11->AufgE();
    Form11->ShowModal();
}

void TForm1::VergleichenClick() {
    Form12->Button1->hide();
    Form12->Button2->show();
    Form12->Clear();
    Form12->Aufg();
    Form12->ShowModal();
}
