// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The six commands of the addition and subtraction window. The operator is written after
// Leeren, because Leeren empties it.
#include "app/forms.h"
#include "app/main_window.h"
#include "arithmetic/add_subtract.h"

static void openAddSubtract(const QString& caption, const QString& op) {
    Form3->SetCaption(caption);
    Form3->Leeren();
    Form3->rz->setText(op);
    Form3->ShowModal();
}

void TForm1::addieren1Click() {
    openAddSubtract(QStringLiteral("Addieren"), QStringLiteral("+"));
}
void TForm1::subtrahieren1Click() {
    openAddSubtract(QStringLiteral("Subtrahieren"), QStringLiteral("-"));
}
void TForm1::gemischt1Click() {
    openAddSubtract(QStringLiteral("Addieren und Subtrahieren"), QString());
}
void TForm1::addieren2Click() {
    openAddSubtract(QStringLiteral("Addieren mit negativen Zahlen"), QStringLiteral("+"));
}
void TForm1::subtrahieren2Click() {
    openAddSubtract(QStringLiteral("Subtrahieren mit negativen Zahlen"), QStringLiteral("-"));
}
void TForm1::gemischt2Click() {
    openAddSubtract(QStringLiteral("Addieren und Subtrahieren mit negativen Zahlen"), QString());
}
