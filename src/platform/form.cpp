// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

#include "platform/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// A control that takes the focus from the keyboard (Tab, an Alt letter) or from the
// program comes into view. A press of the mouse or a finger never scrolls: the page would
// move under the pointer while a line is being drawn from it.
class ScrollToFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Shortcut) {
            // An Alt letter reaches its control also where the focus is there already.
            if (auto* form = qobject_cast<TForm*>(control->window())) form->scrollIntoView(control);
        } else if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                if (auto* form = qobject_cast<TForm*>(control->window())) form->scrollIntoView(control);
                break;
            default:
                break;
            }
        }
        return false;
    }
};

// Moves a scroll bar so that the stretch from start to start + length lies in the view,
// or, where it is longer than the view, starts the view.
int scrolledTo(int value, int start, int length, int view) {
    if (length >= view || start < value) return start;
    if (start + length > value + view) return start + length - view;
    return value;
}
} // namespace

TForm::TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight) {
    setObjectName(name);
    setWindowTitle(caption);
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
        qApp->installEventFilter(new ScrollToFocus(qApp));
        return true;
    }();
    Q_UNUSED(designFontForEveryKind);

    // The page keeps the design size; on a screen too small for it, the window shows a
    // part and scroll bars appear.
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("Seite"));
    m_page->resize(clientWidth, clientHeight);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Bildlauf"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_page);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(m_scroll);
    resize(clientWidth, clientHeight);
}

void TForm::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    if (opening) fitToScreen();
    QDialog::setVisible(visible);
    // Showing, a dialog tells its focused control of the focus as if by Tab, which would
    // scroll to that control: the opening shows the task all the same.
    if (opening) showTask();
}

void TForm::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    // At a fractional scale the free area is rounded to whole pixels, up as often as down.
    if (const qreal ratio = screen->devicePixelRatio(); ratio != std::floor(ratio)) area.adjust(0, 0, -1, -1);
    // Until the window manager has framed the window once, a usual title bar is assumed;
    // the window fits again once the real frame is known.
    const QMargins frame = m_frame.isNull() ? QMargins(4, 32, 4, 4) : m_frame;
    m_fittedFrame = frame;
    const QSize room = area.size().shrunkBy(frame);
    const QSize design = m_page->size();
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
    // A window's position is its frame's. One that fits keeps its place, only kept from
    // hanging over an edge; one that scrolls is centred.
    const QSize outer = wanted.grownBy(frame);
    const QPoint free(std::max(0, area.width() - outer.width()), std::max(0, area.height() - outer.height()));
    if (across || down)
        move(area.topLeft() + free / 2);
    else
        move(std::clamp(x(), area.left(), area.left() + free.x()),
             std::clamp(y(), area.top(), area.top() + free.y()));
}

void TForm::scrollIntoView(const QWidget* control) {
    if (!m_page->isAncestorOf(control)) return;
    const QRect place(control->mapTo(m_page, QPoint(0, 0)), control->size());
    const QSize view = m_scroll->viewport()->size();
    QScrollBar* across = m_scroll->horizontalScrollBar();
    QScrollBar* down = m_scroll->verticalScrollBar();
    across->setValue(scrolledTo(across->value(), place.x(), place.width(), view.width()));
    down->setValue(scrolledTo(down->value(), place.y(), place.height(), view.height()));
}

void TForm::showTask() {
    // The task first, from the page's top left; then the focused control, as long as the
    // task stays whole beside it.
    const QSize view = m_scroll->viewport()->size();
    const QRect task =
        m_task ? QRect(m_task->mapTo(m_page, QPoint(0, 0)), m_task->size()) : QRect(0, 0, 1, 1);
    const QWidget* focus = focusWidget();
    const QRect focused = focus && m_page->isAncestorOf(focus)
                              ? QRect(focus->mapTo(m_page, QPoint(0, 0)), focus->size())
                              : task;
    auto scrolled = [](int start, int length, int focusStart, int focusLength, int view) {
        const int forTask = scrolledTo(0, start, length, view);
        const int withFocus = scrolledTo(forTask, focusStart, focusLength, view);
        return start >= withFocus && start + length <= withFocus + view ? withFocus : forTask;
    };
    m_scroll->horizontalScrollBar()->setValue(
        scrolled(task.x(), task.width(), focused.x(), focused.width(), view.width()));
    m_scroll->verticalScrollBar()->setValue(
        scrolled(task.y(), task.height(), focused.y(), focused.height(), view.height()));
}

void TForm::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    noteFrame();
}

void TForm::hideEvent(QHideEvent* event) {
    noteFrame();
    QDialog::hideEvent(event);
}

void TForm::noteFrame() {
    const QRect outer = frameGeometry(), inner = geometry();
    if (outer == inner) return;
    m_frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
    // Framed for the first time, or framed anew: the window fits again by its real frame.
    if (isVisible() && m_frame != m_fittedFrame &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        fitToScreen();
        showTask();
    }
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
    // The control the window will give the focus to when it becomes active, so the
    // opening can show it.
    if (!focusWidget()) focusNextPrevChild(true);
    noteFrame();
}

void centreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}
