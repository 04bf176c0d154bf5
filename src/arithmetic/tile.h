// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A number tile: an image control that draws its own number and follows the mouse
// while the left button holds it. It lies wherever it is let go; nothing snaps it into
// place and no control takes it as a drop. Given the focus by Tab, arrows drag it the
// same way, kept wholly inside the window.

#include "core/clever_sum_logic.h"
#include "platform/image_control.h"

#include <QPoint>

class TZahl : public TImage {
    Q_OBJECT
  public:
    // The tile takes its numbers from pool, the numbers of the current task.
    TZahl(QWidget* parent, CleverNumbers& pool);

    QPoint mausclpos; // where the left button went down, in the tile's own pixels
    bool imove = false;
    int Wert = 0;

    // Takes a number from the pool, goes back to start slot Nr and draws the number;
    // on its first use (Neu) it also sets itself up.
    void Bilden(int Nr, bool Neu);

  signals:
    // Arrow keys have moved the tile one step.
    void movedByKey();

  protected:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    // A window closed while a tile is held never sends the release.
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void stopMoving();
    CleverNumbers& m_pool;
};
