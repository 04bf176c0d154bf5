#include "platform/controls.h"

#include "platform/string_grid.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>
#include <utility>
#include <vector>

namespace {
// Whether the error list would show the character as a line break.
bool breaksLine(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    // The marks a text document uses for the start and end of a frame; appended as
    // plain text, they begin a new paragraph too.
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

// A pasted line break would survive in a one-line field and split the line that an
// exercise writes to the error list; like other desktop programs, the field drops it.
class SingleLine : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override {
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            if (breaksLine(text[i])) {
                text.remove(i, 1);
                if (pos > i) --pos;
            }
        return Acceptable;
    }
};

const char* const autoSizeProperty = "zwAutoSize";

bool polished(const QWidget* widget) {
    return widget->window()->testAttribute(Qt::WA_WState_Polished);
}

// Holds a window's fonts until it is polished, right before it is first shown or grabbed. The first use of
// each font costs a lookup through the system's font configuration, and a lesson opens only a few of the
// windows made at start-up.
class FontsOnPolish : public QObject {
  public:
    static constexpr const char* name = "zwFontsOnPolish";
    explicit FontsOnPolish(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }
    void add(QWidget* widget, const QFont& font) { m_fonts.emplace_back(widget, font); }
    // The last font set for this control, if any.
    const QFont* fontOf(const QWidget* widget) const {
        for (auto it = m_fonts.rbegin(); it != m_fonts.rend(); ++it)
            if (it->first == widget) return &it->second;
        return nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt asks every new window to polish itself as soon as the event loop runs; this
        // one waits until it is shown or grabbed, which polish it anyway.
        if (watched == m_window && event->type() == QEvent::PolishRequest) return true;
        if (watched == m_window && event->type() == QEvent::Polish) {
            m_window->removeEventFilter(this);
            // In the order they were set: a window's font first, then its controls' own.
            for (const auto& [widget, font] : m_fonts)
                if (widget) widget->setFont(font);
            for (QLabel* label : m_window->findChildren<QLabel*>())
                if (label->property(autoSizeProperty).toBool()) label->adjustSize();
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* m_window;
    std::vector<std::pair<QPointer<QWidget>, QFont>> m_fonts;
};
} // namespace

void setFontWhenShown(QWidget* widget, const QFont& font) {
    if (polished(widget)) {
        widget->setFont(font);
        return;
    }
    QWidget* window = widget->window();
    // Found by name: the class has no meta-object of its own to be found by.
    auto* fonts = static_cast<FontsOnPolish*>(
        window->findChild<QObject*>(QLatin1String(FontsOnPolish::name), Qt::FindDirectChildrenOnly));
    if (!fonts) fonts = new FontsOnPolish(window);
    fonts->add(widget, font);
}

QFont fontWhenShown(const QWidget* widget) {
    if (polished(widget)) return widget->font();
    QWidget* window = widget->window();
    const auto* fonts = static_cast<const FontsOnPolish*>(
        window->findChild<QObject*>(QLatin1String(FontsOnPolish::name), Qt::FindDirectChildrenOnly));
    if (!fonts) return widget->font();
    // Handed down from the window to the control, each level's own font over its parent's.
    std::vector<const QFont*> chain;
    for (const QWidget* w = widget; w; w = w == window ? nullptr : w->parentWidget())
        if (const QFont* own = fonts->fontOf(w)) chain.push_back(own);
    QFont font = widget->font();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        font = (*it)->resolve(font);
    return font;
}

void autoSize(QLabel* label) {
    label->setProperty(autoSizeProperty, true);
    // Before the window is polished its fonts are not yet set: it sizes the label then.
    if (polished(label)) label->adjustSize();
}

void fixSize(QLabel* label, int w, int h) {
    label->setProperty(autoSizeProperty, false);
    label->resize(w, h);
}

QFont pixelFont(const QString& family, int pixelSize) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->move(x, y);
    if (w > 0 && h > 0)
        label->resize(w, h);
    else
        autoSize(label);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int x, int y, int w, int h,
                    const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, h);
    keepOnOneLine(edit);
    if (!accessibleName.isEmpty()) edit->setAccessibleName(accessibleName);
    return edit;
}

void keepOnOneLine(QLineEdit* edit) {
    edit->setValidator(new SingleLine(edit));
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                        int h) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(x, y, w, h);
    // Radio buttons form one group per parent. Qt's own grouping would also reach the
    // buttons of a panel inside that parent and take them out of the Tab chain.
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group) group = new QButtonGroup(parent);
    group->addButton(radio);
    return radio;
}

TButton::TButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    setAutoDefault(false);
    // Connected before any handler: a letter or Space presses the button while a cell
    // editor may still hold what the pupil typed last.
    connect(this, &QPushButton::clicked, this, [this] { commitCellEditors(window()); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Otherwise the dialog would press its default button, which on the difficulty dialog
    // turns a Cancel into "&Ok". A held key presses once, not once per repeat.
    if (!event->isAutoRepeat()) click();
}

void TButton::timerEvent(QTimerEvent* event) {
    // The button's own timer ends the press in any case; only the click's signals are
    // held back while the pupil cannot see the button.
    const QSignalBlocker silent(isVisible() && isEnabled() ? nullptr : this);
    QPushButton::timerEvent(event);
}

TBitBtn::TBitBtn(QDialog* form, Kind kind, const QString& name, const QString& caption, int x, int y, int w,
                 int h)
    : TButton(form, name, caption, x, y, w, h), m_kind(kind) {
    static const int results[] = {mrOk, mrCancel, mrClose, mrAbort};
    const int result = results[kind];
    // The result is set first and the window closes; a handler of the button still runs
    // after that, as the window only leaves its modal loop once the click is handled.
    connect(this, &QPushButton::clicked, form, [form, result] { form->done(result); });
}
