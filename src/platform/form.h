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

  protected:
    // Runs on every way of closing: a closing button, Esc, the close box.
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;
    void setActiveControl(QWidget* control) { m_activeControl = control; }

  private:
    QPointer<QWidget> m_activeControl;
    bool m_shownOnce = false;
};

// The window's first position: centred on the screen, or at its designed place.
void centreOnScreen(QWidget* window);
