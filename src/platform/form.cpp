// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

#include "platform/controls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

TForm::TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight) {
    setObjectName(name);
    setWindowTitle(caption);
    resize(clientWidth, clientHeight);
    setModal(true);
    // The windows are laid out in pixels, so their texts are too: at the size the system
    // font has by default, whatever size the desktop sets. A pupil who needs everything
    // larger gets it evenly from the desktop's scale factor.
    setFont(designFont(Fonts::Sans12));
    // A desktop theme may give buttons, labels and tables a font of their own, which wins
    // over the window's and no longer fits the designed controls.
    static const bool designFontForEveryKind = [] {
        for (const char* kind : {"QPushButton", "QRadioButton", "QCheckBox", "QLabel", "QAbstractItemView",
                                 "QHeaderView", "QLineEdit", "QAbstractSpinBox"})
            QApplication::setFont(designFont(Fonts::Sans12), kind);
        return true;
    }();
    Q_UNUSED(designFontForEveryKind);
}

void TForm::setVisible(bool visible) {
    if (visible && !isVisible()) fitToScreen();
    QDialog::setVisible(visible);
}

void TForm::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Until the window manager has framed the window once, a usual title bar is assumed.
    const QMargins frame = m_frame.isNull() ? QMargins(4, 32, 4, 4) : m_frame;
    const QSize room = area.size().shrunkBy(frame);
    const QSize design = m_client ? m_design : size();
    if (!m_client && design.width() <= room.width() && design.height() <= room.height()) {
        // Fits: only kept from hanging over an edge. A window's position is its frame's.
        const QSize outer = size().grownBy(frame);
        move(std::clamp(x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
             std::clamp(y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
        return;
    }
    if (!m_client) {
        m_design = design;
        scrollControls();
    }
    // Room for a scroll bar beside the page in each direction that does not fit; a
    // direction that fits gets no bar, and the window does not shrink below it.
    const int barWidth = m_scroll->verticalScrollBar()->sizeHint().width();
    const int barHeight = m_scroll->horizontalScrollBar()->sizeHint().height();
    const bool across = design.width() + (design.height() > room.height() ? barWidth : 0) > room.width();
    const bool down = design.height() + (across ? barHeight : 0) > room.height();
    m_scroll->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const QSize wanted =
        QSize(design.width() + (down ? barWidth : 0), design.height() + (across ? barHeight : 0))
            .boundedTo(room);
    setMinimumSize(across ? 0 : wanted.width(), down ? 0 : wanted.height());
    resize(wanted);
    const QSize outer = size().grownBy(frame);
    move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
         area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

void TForm::scrollControls() {
    // The controls move onto a page at their design positions, which scrolls in the window.
    // Tab still visits them in the window's order, and the scroll area brings each into view.
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        chain << w;
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("Seite"));
    m_client->resize(m_design);
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow()) continue;
        const bool hidden = control->isHidden();
        const QRect place = control->geometry();
        control->setParent(m_client);
        control->setGeometry(place);
        control->setHidden(hidden);
    }
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Bildlauf"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_client);
    m_scroll->setGeometry(rect());
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    // Whatever takes the focus, by Tab, a letter or a click, comes wholly into view; one
    // larger than the view shows from its top left corner.
    connect(qApp, &QApplication::focusChanged, m_scroll, [this](QWidget*, QWidget* now) {
        if (!now || !m_client->isAncestorOf(now)) return;
        const QRect place(now->mapTo(m_client, QPoint(0, 0)), now->size());
        auto bringIntoView = [](QScrollBar* bar, int start, int length, int view) {
            if (length >= view || start < bar->value())
                bar->setValue(start);
            else if (start + length > bar->value() + view)
                bar->setValue(start + length - view);
        };
        const QSize view = m_scroll->viewport()->size();
        bringIntoView(m_scroll->horizontalScrollBar(), place.x(), place.width(), view.width());
        bringIntoView(m_scroll->verticalScrollBar(), place.y(), place.height(), view.height());
    });
}

void TForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_scroll) m_scroll->setGeometry(rect());
}

void TForm::hideEvent(QHideEvent* event) {
    const QRect outer = frameGeometry(), inner = geometry();
    if (outer != inner)
        m_frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QDialog::hideEvent(event);
}

int TForm::ShowModal() {
    return exec();
}

void TForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_shownOnce && m_activeControl && m_activeControl->isVisible()) m_activeControl->setFocus();
    m_shownOnce = true;
}

void centreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}
