#pragma once
// The difficulty dialog: holds the number range Schw that several exercises draw from.

#include "platform/controls.h"
#include "platform/form.h"

class TForm2 : public TForm {
    Q_OBJECT
  public:
    TForm2();

    int Schw = 0;

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    void FormCreate();
    void BitBtn1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool m_openedBefore = false;
};
