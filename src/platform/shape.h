#pragma once
// A circle shape filled with a brush colour, reporting mouse presses, moves and releases.

#include "platform/canvas.h"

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TColor m_brush;
};
