// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/difficulty.h"

#include "platform/announcer.h"
#include "platform/handler.h"

TForm2::TForm2() : TForm(QStringLiteral("Form2"), QStringLiteral("Schwierigkeitsgrad"), 400, 300) {
    move(295, 224);
    RadioButton1 = makeRadio(client(), QStringLiteral("RadioButton1"), QStringLiteral("Zahlen bis 20"), 137,
                             32, 112, 22);
    RadioButton2 = makeRadio(client(), QStringLiteral("RadioButton2"), QStringLiteral("Zahlen bis 50"), 137,
                             64, 112, 22);
    RadioButton3 = makeRadio(client(), QStringLiteral("RadioButton3"), QStringLiteral("Zahlen bis 100"), 137,
                             96, 120, 22);
    RadioButton4 = makeRadio(client(), QStringLiteral("RadioButton4"), QStringLiteral("Zahlen bis 500"), 137,
                             128, 120, 22);
    RadioButton5 = makeRadio(client(), QStringLiteral("RadioButton5"), QStringLiteral("Zahlen bis 1000"), 137,
                             160, 128, 22);
    BitBtn1 =
        new TBitBtn(this, TBitBtn::bkOK, QStringLiteral("BitBtn1"), QStringLiteral("&Ok"), 128, 227, 75, 30);
    BitBtn1->setDefault(true);
    BitBtn2 = new TBitBtn(this, TBitBtn::bkCancel, QStringLiteral("BitBtn2"), QStringLiteral("Abbrechen"),
                          232, 227, 123, 30);
    connectHandler(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setActiveControl(RadioButton1);
    FormCreate();
}

void TForm2::FormCreate() {
    Schw = 50;
    RadioButton2->setChecked(true);
}

void TForm2::BitBtn1Click() {
    const std::pair<QRadioButton*, int> levels[] = {{RadioButton1, 20},
                                                    {RadioButton2, 50},
                                                    {RadioButton3, 100},
                                                    {RadioButton4, 500},
                                                    {RadioButton5, 1000}};
    for (const auto& [button, level] : levels)
        if (button->isChecked()) Schw = level;
}

void TForm2::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // The focus would stay where the dialog was last left, maybe on "Abbrechen", and Enter
    // would then cancel: every later opening starts on the level checked, as the first
    // starts on the first level, so Enter confirms.
    for (QRadioButton* level : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        if (!level->isChecked()) continue;
        if (m_openedBefore)
            level->setFocus();
        else if (level != focusWidget())
            // The first level, where the focus starts, is not the one in force: a pupil who
            // cannot see the dot hears which one is.
            announce(this, {QStringLiteral("Gewählt: ") + level->text()});
    }
    m_openedBefore = true;
}
