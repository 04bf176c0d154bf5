// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Clever adding: the window posed its first task at start-up; the command only shows it
// as the pupil left it.
#include "app/forms.h"
#include "app/main_window.h"
#include "arithmetic/clever_sum.h"

void TForm1::MenuItem6Click() {
    Form6->ShowModal();
}
