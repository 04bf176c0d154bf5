// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {
QChar keyLetter(const QKeyEvent* event) {
    // With Alt held the event may carry no text; the key code still names the letter.
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) return QChar(event->key());
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isLetterOrNumber() ? text.at(0).toUpper() : QChar();
}

// The items without an "&" whose caption starts with the letter; none where an "&"
// letter of the same menu is that letter, which Qt handles itself.
QList<QAction*> letterItems(const QList<QAction*>& actions, QChar letter) {
    QList<QAction*> matches;
    for (QAction* a : actions) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
        const QString text = a->text();
        if (text.contains(QLatin1Char('&'))) {
            if (QKeySequence::mnemonic(text)[0].key() == Qt::Key(letter.unicode())) return {};
            continue;
        }
        if (!text.isEmpty() && text.at(0).toUpper() == letter) matches << a;
    }
    return matches;
}

// The item of the menu bar that the open menu hangs from, if any.
QAction* barItemOf(QMenuBar* bar, QWidget* menu) {
    for (QWidget* m = menu; m; m = m->parentWidget())
        if (auto* open = qobject_cast<QMenu*>(m); open && bar->actions().contains(open->menuAction()))
            return open->menuAction();
    return nullptr;
}

// Opens a menu of the bar from the keyboard on its first item, as the arrow keys and the
// "&" letters open one, so Enter always chooses an item. The Down key does that without
// opening the item's own submenu, which choosing it directly would.
void openFromBar(QMenuBar* bar, QAction* item) {
    bar->setActiveAction(item);
    if (QMenu* menu = item->menu(); menu && menu->isVisible() && !menu->activeAction()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
}

QAction* nextOf(const QList<QAction*>& matches, QAction* current) {
    return matches.at((int(matches.indexOf(current)) + 1) % int(matches.size()));
}

class MenuKeys : public QObject {
  public:
    MenuKeys(QMainWindow* window) : QObject(window), m_window(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* menu = qobject_cast<QMenu*>(watched);
        // Alt in an open menu leaves it open, where Qt would close it: the letter that
        // comes with Alt then goes on from this menu, as a second press of a shared letter.
        if (menu && key->key() == Qt::Key_Alt) return true;
        QMenuBar* bar = m_window->menuBar();
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool alt = mods == Qt::AltModifier;
        if (menu ? (mods & ~(Qt::ShiftModifier | Qt::AltModifier)) != 0 : !alt) return false;
        const QChar letter = keyLetter(key);
        if (letter.isNull()) return false;
        if (menu) {
            const QList<QAction*> matches = letterItems(menu->actions(), letter);
            if (!matches.isEmpty()) {
                menu->setActiveAction(nextOf(matches, menu->activeAction()));
                // A single match is chosen at once, as its "&" letter would be.
                if (matches.size() == 1) {
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QCoreApplication::sendEvent(menu, &enter);
                }
                return true;
            }
            // Alt with a letter of the menu bar moves there, also from an open menu.
            if (!alt) return false;
        }
        const QList<QAction*> matches = letterItems(bar->actions(), letter);
        if (matches.isEmpty()) return false;
        // While a menu is open, the bar's current item is the one that menu hangs from.
        QAction* current = menu ? barItemOf(bar, menu) : nullptr;
        if (!current) current = bar->activeAction();
        openFromBar(bar, nextOf(matches, current));
        return true;
    }

  private:
    QMainWindow* m_window;
};
} // namespace

void installMenuKeys(QMainWindow* window) {
    auto* keys = new MenuKeys(window);
    window->installEventFilter(keys);
    for (QMenu* menu : window->findChildren<QMenu*>())
        menu->installEventFilter(keys);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName(QStringLiteral("menuBarKey"));
    QObject::connect(f10, &QShortcut::activated, window, [window] {
        for (QAction* a : window->menuBar()->actions())
            if (a->isVisible()) {
                openFromBar(window->menuBar(), a);
                return;
            }
    });
}
