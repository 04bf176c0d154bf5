#include "platform/keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

const QColor focusColour(170, 0, 170);

std::optional<QPoint> arrowStep(const QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 1 : 10;
    switch (event->key()) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

void drawFocusFrame(QPainter& painter, const QRect& inside, bool round) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusColour, 1));
    // Two 1-px rings just inside the control's own outline; a 1-px rectangle covers one
    // pixel more than its size.
    for (int i = 1; i <= 2; ++i) {
        const QRect r = inside.adjusted(i, i, -i - 1, -i - 1);
        if (round)
            painter.drawEllipse(r);
        else
            painter.drawRect(r);
    }
    painter.restore();
}

namespace {
const char* const keyboardProperty = "zwKeyboardInUse";

void setKeyboardInUse(QWidget* window, bool inUse) {
    if (window->property(keyboardProperty).toBool() == inUse) return;
    window->setProperty(keyboardProperty, inUse);
    // Only the control with the focus shows a mark.
    if (QWidget* focus = window->focusWidget()) focus->update();
}

bool isField(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) ||
           qobject_cast<const QTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

class KeyRules : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers();
            // Alt+N for a button that is hidden, or not yet shown again after the last
            // press, reaches the field: it must not add an "n" to the answer. Ctrl+Alt is
            // AltGr on some systems and types characters of its own.
            if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && isField(watched) &&
                !key->text().isEmpty() && key->text().at(0).isLetter())
                return true;
            const int k = key->key();
            if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down ||
                k == Qt::Key_Space)
                if (auto* w = qobject_cast<QWidget*>(watched)) setKeyboardInUse(w->window(), true);
            break;
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                if (auto* w = qobject_cast<QWidget*>(watched)) setKeyboardInUse(w->window(), true);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (auto* w = qobject_cast<QWidget*>(watched)) setKeyboardInUse(w->window(), false);
            break;
        default:
            break;
        }
        return false;
    }
};
} // namespace

bool keyboardInUse(const QWidget* control) {
    return control->window()->property(keyboardProperty).toBool();
}

void installKeyRules() {
    static QPointer<KeyRules> rules;
    if (rules) return;
    rules = new KeyRules(qApp);
    qApp->installEventFilter(rules);
}
