// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Calculating with brackets: the command shows the window as the pupil left it.
#include "app/forms.h"
#include "app/main_window.h"
#include "arithmetic/brackets.h"

void TForm1::klammernClick() {
    Form9->ShowModal();
}
