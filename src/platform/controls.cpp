// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include "platform/event_order.h"
#include "platform/form.h"
#include "platform/string_grid.h"

#include <QButtonGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <cmath>

namespace {
// Whether the error list would show the character as a line break.
bool breaksLine(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    // The marks a text document uses for the start and end of a frame; appended as
    // plain text, they begin a new paragraph too.
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

// A pasted line break would survive in a one-line field and split the line that an
// exercise writes to the error list; like other desktop programs, the field drops it.
class SingleLine : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override {
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            if (breaksLine(text[i])) {
                text.remove(i, 1);
                if (pos > i) --pos;
            }
        return Acceptable;
    }
};
} // namespace

void setColourPair(QWidget* widget, QPalette::ColorRole background, const QColor& backgroundColour,
                   QPalette::ColorRole text, const QColor& textColour) {
    QPalette palette = widget->palette();
    palette.setColor(background, backgroundColour);
    palette.setColor(text, textColour);
    widget->setPalette(palette);
}

namespace {
// Fusion's light palette. Its standard palette follows a dark desktop theme, so it is
// written out here.
QPalette lightPalette() {
    const QColor face(239, 239, 239), grey(190, 190, 190);
    QPalette p(Qt::black, face, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184), Qt::black, Qt::white,
               Qt::white, face);
    p.setColor(QPalette::Midlight, QColor(202, 202, 202));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}
} // namespace

void setLightSurface(QWidget* surface, const QColor& colour) {
    QPalette palette = lightPalette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    // Every colour fixed, so none follows the theme's palette.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    surface->setPalette(palette);
}

double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor standingOut(QColor line, const QColor& around, const QColor& text) {
    line.setAlpha(255);
    for (double mix = 0.1; contrastRatio(line, around) < 3.0 && mix <= 1.0; mix += 0.1)
        line = QColor::fromRgbF(float(line.redF() + (text.redF() - line.redF()) * mix),
                                float(line.greenF() + (text.greenF() - line.greenF()) * mix),
                                float(line.blueF() + (text.blueF() - line.blueF()) * mix));
    return line;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->move(x, y);
    if (w > 0 && h > 0)
        label->resize(w, h);
    else
        label->adjustSize();
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int x, int y, int w, int h,
                    const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, h);
    keepOnOneLine(edit);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    focusBeforeCaret(edit);
#endif
    if (!accessibleName.isEmpty()) edit->setAccessibleName(accessibleName);
    return edit;
}

void keepOnOneLine(QLineEdit* edit) {
    edit->setValidator(new SingleLine(edit));
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                        int h) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(x, y, w, h);
    // Radio buttons form one group per parent. Qt's own grouping would also reach the
    // buttons of a panel inside that parent and take them out of the Tab chain.
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group) group = new QButtonGroup(parent);
    group->addButton(radio);
    return radio;
}

TButton::TButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    setAutoDefault(false);
    // Connected before any handler: a letter or Space presses the button while a cell
    // editor may still hold what the pupil typed last.
    connect(this, &QPushButton::clicked, this, [this] { commitCellEditors(window()); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Otherwise the dialog would press its default button, which on the difficulty dialog
    // turns a Cancel into "&Ok". A held key presses once, not once per repeat.
    if (!event->isAutoRepeat()) click();
}

void TButton::timerEvent(QTimerEvent* event) {
    // The button's own timer ends the press in any case; only the click's signals are
    // held back while the pupil cannot see the button.
    const QSignalBlocker silent(isVisible() && isEnabled() ? nullptr : this);
    QPushButton::timerEvent(event);
}

TBitBtn::TBitBtn(TForm* form, Kind kind, const QString& name, const QString& caption, int x, int y, int w,
                 int h)
    : TButton(form->client(), name, caption, x, y, w, h), m_kind(kind) {
    static const int results[] = {mrOk, mrCancel, mrClose, mrAbort};
    const int result = results[kind];
    // The result is set first and the window closes; a handler of the button still runs
    // after that, as the window only leaves its modal loop once the click is handled.
    connect(this, &QPushButton::clicked, form, [form, result] { form->done(result); });
}
