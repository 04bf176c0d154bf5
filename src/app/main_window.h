// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: nothing but the menu, the only way into the exercises and records.

#include <QMainWindow>

class QAction;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    TForm1();

    // Menu handlers, named after their items; each window's commands live beside the
    // other commands of its subject (menu_*.cpp).
    void voreinstellungenClick() {}
    void MenuItem5Click() {}
    void MenuItem4Click() {}
    void schwierigkeitsgradClick();
    void GesamtauswertungClick();
    void FehlerlisteClick();

    void addieren1Click();
    void subtrahieren1Click();
    void gemischt1Click();
    void addieren2Click();
    void subtrahieren2Click();
    void gemischt2Click();

    void MenuItem6Click();
    void klammernClick();
    void MenuItem16Click();
    void MenuItem3Click();

    void KuerzenClick();
    void ErweiternClick();
    void VergleichenClick();

    void FlaechenClick();
    void Flaechenberechnungen1Click();
    void flaechenumrechnungenClick();

    void RZeichnenClick();
    void geradenClick();
    void MenuItem17Click();
    void MenuItem9Click();
    void MenuItem10Click();
    void MenuItem12Click();
    void MenuItem14Click();
    void MenuItem11Click();

  private:
    void buildMenu();
    bool m_menuClosing = false; // a menu of the bar is closing as another opens
};
