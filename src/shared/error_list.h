// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The error list: exercises append one line per wrong answer; the pupil may edit it,
// and nothing reads it back.

#include "platform/controls.h"
#include "platform/form.h"

#include <QPlainTextEdit>

class TForm5 : public TForm {
    Q_OBJECT
  public:
    TForm5();

    QPlainTextEdit* Memo1;
    TBitBtn* BitBtn2;

    void AddLine(const QString& line);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int m_lineSaid = -1; // the line whose words were last said as the caret came to it
};
