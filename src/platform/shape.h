// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A circle shape filled with a brush colour, reporting mouse presses, moves and releases.
// Given the focus, arrows drag it as the mouse would, and "+" and "-" ask for a step.

#include "core/canvas.h"

#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
  public:
    TShape(QWidget* parent, const QString& name, int x, int y, int w, int h, TColor brush);
    TColor BrushColor() const { return m_brush; }

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // "+" (1) or "-" (-1) pressed on the focused shape.
    void stepped(int step);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    TColor m_brush;
};
