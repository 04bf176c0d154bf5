// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"

#include "app/forms.h"
#include "app/menu_keys.h"
#include "platform/announcer.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

// Sets up the main window, whose menu bar is generated from one static table. The constructor
// calls buildMenu, which walks the rows once, turns each into a submenu or a plain action and
// connects its handler; a click then runs a TForm1 member function, and those defined here open a
// window modally. The flag m_menuClosing links the closing of one bar menu to the opening of the
// next, so that the new menu's name is announced only then.
TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mein Zahlwirbel"));
    resize(839, 506);
    buildMenu();
    centreOnScreen(this);
}

namespace {
// One row of the menu table. The name becomes the object name and is what child rows give as their
// parent, so it must be unique.
struct Item {
    const char* parent; // empty for a menu of the menu bar
    const char* name;
    const char* caption;
    // Null leaves the entry without a command, as for klasse5, which only groups others.
    void (TForm1::*handler)();
    bool visible = true;
};
} // namespace

void TForm1::buildMenu() {
    using F = TForm1;
    // A parent's row must stand before its children's: looking up a menu not yet created yields
    // null, which would then be dereferenced. Entries appear in row order, since each is appended.
    static const Item items[] = {
        {"", "voreinstellungen", "Voreinstellungen", &F::voreinstellungenClick},
        {"voreinstellungen", "schwierigkeitsgrad", "Schwierigkeitsgrad", &F::schwierigkeitsgradClick},
        {"", "klasse5", "Klasse 5", nullptr},
        {"klasse5", "MenuItem5", "Grund&rechenarten", &F::MenuItem5Click},
        {"MenuItem5", "addieren1", "&Addieren", &F::addieren1Click},
        {"MenuItem5", "subtrahieren1", "&Subtrahieren", &F::subtrahieren1Click},
        {"MenuItem5", "gemischt1", "&Gemischt", &F::gemischt1Click},
        {"MenuItem5", "MenuItem13", "&Kettenrechnungen", nullptr, false},
        {"klasse5", "MenuItem15", "&Schriftliches Rechnen", nullptr},
        {"MenuItem15", "MenuItem16", "&Mehrfaches Subtrahieren", &F::MenuItem16Click},
        {"klasse5", "MenuItem6", "&Geschickes Rechnen", &F::MenuItem6Click},
        {"klasse5", "MenuItem4", "&Negative Zahlen", &F::MenuItem4Click},
        {"MenuItem4", "addieren2", "&Addieren", &F::addieren2Click},
        {"MenuItem4", "subtrahieren2", "&Subtrahieren", &F::subtrahieren2Click},
        {"MenuItem4", "gemischt2", "&Gemischt", &F::gemischt2Click},
        {"MenuItem4", "klammern", "Mit &Klammern rechnen", &F::klammernClick},
        {"klasse5", "MenuItem7", "&Geometrie", nullptr},
        {"MenuItem7", "flaechenumrechnungen", "&Umrechnungen", &F::flaechenumrechnungenClick},
        {"MenuItem7", "Flaechen", "&Flächenberechungen", &F::FlaechenClick},
        {"MenuItem7", "Flaechenberechnungen1", "Flaechen&berechnungen1", &F::Flaechenberechnungen1Click},
        {"MenuItem7", "RZeichnen", "&Räumliches Zeichnen", &F::RZeichnenClick},
        {"MenuItem7", "geraden", "&Geraden zeichnen", &F::geradenClick},
        {"MenuItem7", "MenuItem17", "&Abstand Punkt-Geraden", &F::MenuItem17Click},
        {"klasse5", "Bruchrechnung", "&Bruchrechnung", nullptr},
        {"Bruchrechnung", "Anteile", "&Flächenanteile", nullptr},
        {"Bruchrechnung", "Kuerzen", "Kürzen", &F::KuerzenClick},
        {"Bruchrechnung", "Erweitern", "&Erweitern", &F::ErweiternClick},
        {"Bruchrechnung", "Vergleichen", "&Vergleichen", &F::VergleichenClick},
        {"", "MenuItem1", "Klasse 6", nullptr},
        {"MenuItem1", "MenuItem2", "&Dezimalzahlen", nullptr},
        {"MenuItem2", "MenuItem3", "&Dividieren", &F::MenuItem3Click},
        {"MenuItem1", "MenuItem8", "&Geometrie", nullptr},
        {"MenuItem8", "MenuItem9", "&Achsenspiegelung", &F::MenuItem9Click},
        {"MenuItem8", "MenuItem10", "&Punktspiegelung", &F::MenuItem10Click},
        {"MenuItem8", "MenuItem12", "&Spiegelgerade suchen", &F::MenuItem12Click},
        {"MenuItem8", "MenuItem14", "S&uche den Spiegelpunkt", &F::MenuItem14Click},
        {"MenuItem8", "MenuItem11", "&Winkelarten", &F::MenuItem11Click},
        {"", "Auswertungen", "Auswertungen", nullptr},
        {"Auswertungen", "Gesamtauswertung", "Gesamtauswertung", &F::GesamtauswertungClick},
        {"Auswertungen", "Fehlerliste", "Fehlerliste", &F::FehlerlisteClick},
    };

    // A row becomes a menu exactly when some row names it as parent: MenuItem5 does because
    // addieren1 names it, while addieren1 stays a plain action.
    auto isParent = [](const char* name) {
        for (const Item& it : items)
            if (qstrcmp(it.parent, name) == 0) return true;
        return false;
    };
    QHash<QString, QMenu*> menus;
    for (const Item& it : items) {
        const QString name = QString::fromLatin1(it.name);
        const QString caption = QString::fromUtf8(it.caption);
        QAction* action = nullptr;
        if (isParent(it.name)) {
            // The first character decides: an empty parent means the bar, so the field must not be
            // null.
            QMenu* menu = *it.parent ? menus.value(QString::fromLatin1(it.parent))->addMenu(caption)
                                     : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            // A popup has no title of its own, and a screen reader entering it would say
            // its first item without the menu's name.
            menu->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
            // Moving from one menu of the bar to the next, Orca says only the new menu's
            // first item: its name is told first. (Opened afresh, the bar's item is said.)
            if (!*it.parent) {
                connect(menu, &QMenu::aboutToHide, this, [this] {
                    m_menuClosing = true;
                    // The zero timer clears the flag once control is back in the event loop. A
                    // menu shown in the same pass as the hiding still finds it set; one opened
                    // later finds it cleared and stays silent.
                    QTimer::singleShot(0, this, [this] { m_menuClosing = false; });
                });
                connect(menu, &QMenu::aboutToShow, this, [this, menu] {
                    if (!m_menuClosing) return;
                    announce(this, {menu->accessibleName()});
                    sendAnnouncements();
                });
            }
            menus.insert(name, menu);
            // The menu's own action stands in for it below, so name, visibility and handler are
            // applied alike to menus and plain entries. Menu and action thus share one object
            // name.
            action = menu->menuAction();
        } else if (*it.parent) {
            action = menus.value(QString::fromLatin1(it.parent))->addAction(caption);
        } else {
            action = menuBar()->addAction(caption);
        }
        action->setObjectName(name);
        // MenuItem13 is the one row hidden here; its action still exists and can be found by name.
        action->setVisible(it.visible);
        if (it.handler)
            connectHandler(action, &QAction::triggered, this, [this, h = it.handler] { (this->*h)(); });
    }
    installMenuKeys(this);
}

// Form2 does not exist yet while this window is constructed, so the global is read at the click;
// CreateForms has filled it before main shows the window.
void TForm1::schwierigkeitsgradClick() {
    Form2->ShowModal();
}

void TForm1::GesamtauswertungClick() {
    Form4->ShowModal();
}

void TForm1::FehlerlisteClick() {
    Form5->ShowModal();
}
