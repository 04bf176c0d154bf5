// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands of the two area windows. They pose nothing and clear nothing: the last
// figure or task stays and can still be checked; the caption chooses the figure kind.
#include "app/forms.h"
#include "app/main_window.h"
#include "areas/area_grid.h"
#include "areas/unit_conversion.h"

void TForm1::FlaechenClick() {
    Form7->SetCaption(QStringLiteral("Flächenberechnungen"));
    Form7->ShowModal();
}

void TForm1::Flaechenberechnungen1Click() {
    Form7->SetCaption(QStringLiteral("Flächenberechnungen1"));
    Form7->ShowModal();
}

void TForm1::flaechenumrechnungenClick() {
    Form8->ShowModal();
}
