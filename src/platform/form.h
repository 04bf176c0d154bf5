// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of every exercise and record window: a dialog shown modally from the menu, with
// the caption as a plain text and a hook that runs however the window is closed.

#include <QDialog>
#include <QPointer>

class TForm : public QDialog {
    Q_OBJECT
  public:
    explicit TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    int ShowModal();

    void done(int result) override;
    // Before it is shown, a window larger than the screen's free area shrinks to fit it and
    // scrolls its controls; it is placed wholly on the screen.
    void setVisible(bool visible) override;
    // The widget the controls lie on at their design positions: the window itself, or the
    // page it scrolls on a small screen. Controls made after start-up go there.
    QWidget* client() { return m_client ? m_client : this; }

  protected:
    // Runs on every way of closing: a closing button, Esc, the close box.
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void setActiveControl(QWidget* control) { m_activeControl = control; }

  private:
    void fitToScreen();
    void scrollControls();
    QPointer<QWidget> m_activeControl;
    class QScrollArea* m_scroll = nullptr;
    QWidget* m_client = nullptr;
    QSize m_design;
    // The window manager's frame, as seen the last time the window was shown.
    QMargins m_frame;
    bool m_shownOnce = false;
};

// The window's first position: centred on the screen, or at its designed place.
void centreOnScreen(QWidget* window);
