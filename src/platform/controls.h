// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers that build the windows' controls at their design positions, with the
// platform's button behaviour: Enter presses the focused button, elsewhere only a default
// button.

#include "core/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class QDialog;

// Colours come in pairs: a control that fixes its background fixes the text on it too, so
// no theme can put its own text colour on it. Every other colour follows the theme.
void setColourPair(QWidget* widget, QPalette::ColorRole background, const QColor& backgroundColour,
                   QPalette::ColorRole text, const QColor& textColour);
// A surface of a fixed light colour with black writing, like paper. The controls on it
// draw with a light palette of their own: a dark theme's fields and radio buttons would
// otherwise lie on it as dark holes, with their marks reversed.
void setLightSurface(QWidget* surface, const QColor& colour);
// The contrast of two colours as accessibility guidelines measure it: 1 for equal
// colours up to 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);
// A line of the theme's colour that is too faint on what lies around it, moved towards
// the text colour until it stands out at 3:1 (a line or outline needs that much to be seen).
QColor standingOut(QColor line, const QColor& around, const QColor& text);

// Static text or label at (x, y); a width/height of 0 sizes it to its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w = 0,
                  int h = 0);
// The field drops every character that would show as a line break, typed or pasted:
// in the error list, or in a line of the worksheet's comparison panel.
void keepOnOneLine(QLineEdit* edit);
// A one-line field that keeps on one line.
QLineEdit* makeEdit(QWidget* parent, const QString& name, int x, int y, int w, int h,
                    const QString& accessibleName = {});
QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                        int h);

// A plain button; it never becomes the dialog's default by taking focus, but Enter
// presses it while it has the focus, as Space does.
class TButton : public QPushButton {
    Q_OBJECT
  public:
    TButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A mnemonic (Alt+N) presses the button for a moment and clicks it afterwards; a
    // button hidden or closed with its window meanwhile must not act on that click.
    void timerEvent(QTimerEvent* event) override;
};

class TForm;

// A button of one of the platform's closing kinds: it lies on the form's page, and pressing
// it closes the form with that modal result (after any handler of its own ran).
class TBitBtn : public TButton {
    Q_OBJECT
  public:
    enum Kind { bkOK, bkCancel, bkClose, bkAbort };
    enum Result { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrClose = 11 };
    TBitBtn(TForm* form, Kind kind, const QString& name, const QString& caption, int x, int y, int w, int h);
    Kind kind() const { return m_kind; }

  private:
    Kind m_kind;
};
