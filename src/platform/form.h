// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of every exercise and record window: a dialog shown modally from the menu, with
// the caption as a plain text and a hook that runs however the window is closed.

#include <QDialog>
#include <QMargins>
#include <QPointer>

class QScrollArea;

class TForm : public QDialog {
    Q_OBJECT
  public:
    explicit TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    int ShowModal();

    void done(int result) override;
    // Before it is shown, the window takes the design size, or the screen's free area
    // where that is smaller, and is placed wholly on the screen.
    void setVisible(bool visible) override;
    // The page the controls lie on at their design positions. It scrolls in the window
    // where the screen is too small for it.
    QWidget* client() const { return m_page; }
    // Scrolls the page so the control is wholly in view; one larger than the view shows
    // from its top left corner.
    void scrollIntoView(const QWidget* control);

  protected:
    // Runs on every way of closing: a closing button, Esc, the close box.
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void setActiveControl(QWidget* control) { m_activeControl = control; }
    // What an opening shows first on a page that scrolls; the page's top left by default.
    void setTaskControl(QWidget* control) { m_task = control; }

  private:
    void fitToScreen();
    void showTask();
    void noteFrame();
    QPointer<QWidget> m_activeControl;
    QPointer<QWidget> m_task;
    QScrollArea* m_scroll;
    QWidget* m_page;
    // The window manager's frame as last seen, and the one the window was fitted with.
    QMargins m_frame, m_fittedFrame;
    bool m_shownOnce = false;
};

// The window's first position: centred on the screen, or at its designed place.
void centreOnScreen(QWidget* window);
