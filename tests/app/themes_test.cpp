// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under the themes and fonts pupils have: under a light, a dark and a
// high-contrast palette every text keeps a contrast of 4.5:1 to what lies under it, every
// grid line and every outline of a field, spin box, radio button or check box 3:1, and the
// controls on a light surface look as under a light theme; under a 14 pt system font no
// text is wider than its control.

#include "geometry/board.h"
#include "platform/controls.h"
#include "platform/string_grid.h"
#include "support/palettes.h"
#include "support/program.h"
#include "support/windows.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <optional>

namespace {
// What a control's text lies on: its own background where it fills one, else that of the
// nearest parent that does; a window always fills its own.
QColor backgroundUnder(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    return {};
}

// The text colour and what lies under it, for a control that shows text.
std::optional<std::pair<QColor, QColor>> textColours(const QWidget* c) {
    const QPalette& p = c->palette();
    if (qobject_cast<const QPushButton*>(c))
        return std::pair(p.color(QPalette::ButtonText), p.color(QPalette::Button));
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
        qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QAbstractItemView*>(c))
        return std::pair(p.color(QPalette::Text), p.color(QPalette::Base));
    if (qobject_cast<const QLabel*>(c) || qobject_cast<const QRadioButton*>(c))
        return std::pair(p.color(QPalette::WindowText), backgroundUnder(c));
    return std::nullopt;
}

QString shown(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Room for the text inside the control, as the style lays it out.
int roomForText(QWidget* c) {
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    }
    if (auto* r = qobject_cast<QRadioButton*>(c)) {
        QStyleOptionButton option;
        option.initFrom(r);
        option.text = r->text();
        return r->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, r).width();
    }
    return c->contentsRect().width();
}

// The strongest contrast to `around` among n pixels from `from` on, by `step`: where an
// outline crosses that path.
double strongestAgainst(const QImage& picture, const QColor& around, QPoint from, QPoint step, int n) {
    double strongest = 1;
    for (QPoint at = from; n-- > 0; at += step)
        if (picture.rect().contains(at))
            strongest = std::max(strongest, contrastRatio(picture.pixelColor(at), around));
    return strongest;
}

// The weakest side of a field's outline, against the surface it lies on: the outermost
// two pixels across the middle of each side.
double fieldOutline(const QImage& picture, QRect r, const QColor& around) {
    const QPoint c = r.center();
    return std::min({strongestAgainst(picture, around, {r.left(), c.y()}, {1, 0}, 2),
                     strongestAgainst(picture, around, {r.right(), c.y()}, {-1, 0}, 2),
                     strongestAgainst(picture, around, {c.x(), r.top()}, {0, 1}, 2),
                     strongestAgainst(picture, around, {c.x(), r.bottom()}, {0, -1}, 2)});
}

// The weaker of a radio circle's or check box's left and top edge: from just outside it
// to a third of the way in, which stays clear of a checked mark.
double indicatorOutline(const QImage& picture, QRect r, const QColor& around) {
    const QPoint c = r.center();
    return std::min(strongestAgainst(picture, around, {r.left() - 1, c.y()}, {1, 0}, r.width() / 3 + 1),
                    strongestAgainst(picture, around, {c.x(), r.top() - 1}, {0, 1}, r.height() / 3 + 1));
}

// The contrast of a spin box arrow to its button: the lightest and darkest pixel of the
// button's middle, where the arrow lies.
double arrowContrast(const QImage& picture, QRect button) {
    const QRect middle =
        button.adjusted(button.width() / 4, button.height() / 4, -button.width() / 4, -button.height() / 4);
    double lightest = 0, darkest = 1;
    QColor light, dark;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.lightnessF() >= lightest) lightest = c.lightnessF(), light = c;
            if (c.lightnessF() <= darkest) darkest = c.lightnessF(), dark = c;
        }
    return contrastRatio(light, dark);
}

QString outlineFault(QWidget* window, QWidget* c, const QImage& picture) {
    const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
    const QColor around = backgroundUnder(c->parentWidget());
    auto fault = [&](const char* what, double ratio) {
        return ratio >= 3.0 ? QString()
                            : QStringLiteral("%1 %2: %3 %4:1 on %5")
                                  .arg(window->objectName(), c->objectName(), QLatin1String(what))
                                  .arg(ratio, 0, 'f', 1)
                                  .arg(around.name());
    };
    auto* edit = qobject_cast<QLineEdit*>(c);
    if (edit && edit->hasFrame() && !qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
        return fault("outline", fieldOutline(picture, r, around));
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(c)) {
        if (QString f = fault("outline", fieldOutline(picture, r, around)); !f.isEmpty()) return f;
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_All;
        option.frame = spin->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
            if (QString f = fault("arrow", arrowContrast(picture, button.translated(r.topLeft())));
                !f.isEmpty())
                return f;
        }
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c);
        b && (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c))) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const auto element =
            qobject_cast<QRadioButton*>(c) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
        const QRect indicator = b->style()->subElementRect(element, &option, b).translated(r.topLeft());
        return fault("circle or box", indicatorOutline(picture, indicator, around));
    }
    return {};
}

// Every control lying on the board's paper or its light panel, and on the area window.
QList<QWidget*> controlsOnPaper(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisibleTo(window) && (qobject_cast<QAbstractButton*>(c) ||
                                       qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QLineEdit*>(c)))
            controls << c;
    return controls;
}

void checkGridLines(TStringGrid* grid, const char* window) {
    const QImage picture = grid->viewport()->grab().toImage();
    const int row = grid->FixedRows() + 1, col = grid->FixedCols() + 1;
    const int y = grid->rowViewportPosition(row) + grid->rowHeight(row) / 2;
    const int x = grid->columnViewportPosition(col) + grid->columnWidth(col) - 1;
    const QColor line = picture.pixelColor(x, y), cell = grid->palette().color(QPalette::Base);
    if (contrastRatio(line, cell) < 3.0)
        QFAIL(qPrintable(
            QStringLiteral("%1: grid line %2 on %3").arg(QLatin1String(window), line.name(), cell.name())));
}
} // namespace

class ThemesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTextAndLineStandsOut_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::palette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high contrast") << contrastPalette();
    }
    void everyTextAndLineStandsOut() {
        QFETCH(QPalette, palette);
        const PaletteInUse theme(palette);
        {
            Program program;
            for (const WindowCommand& command : everyWindow())
                withModal(command.menuItem, [&](QWidget* w) {
                    QCOMPARE(w->objectName(), QLatin1String(command.window));
                    for (QWidget* c : w->findChildren<QWidget*>()) {
                        if (!c->isVisibleTo(w)) continue;
                        const auto colours = textColours(c);
                        if (!colours) continue;
                        const double ratio = contrastRatio(colours->first, colours->second);
                        if (ratio < 4.5)
                            QFAIL(qPrintable(QStringLiteral("%1 %2: %3 on %4, %5:1")
                                                 .arg(QLatin1String(command.window), c->objectName(),
                                                      colours->first.name(), colours->second.name())
                                                 .arg(ratio, 0, 'f', 1)));
                    }
                    for (TStringGrid* grid : w->findChildren<TStringGrid*>())
                        checkGridLines(grid, command.window);
                });
        }
    }

    void everyOutlineStandsOut_data() { everyTextAndLineStandsOut_data(); }
    void everyOutlineStandsOut() {
        QFETCH(QPalette, palette);
        const PaletteInUse theme(palette);
        {
            Program program;
            for (const WindowCommand& command : everyWindow())
                withModal(command.menuItem, [&](QWidget* w) {
                    const QImage picture = w->grab().toImage();
                    for (QWidget* c : w->findChildren<QWidget*>())
                        if (c->isVisibleTo(w) && c->isEnabled())
                            if (const QString fault = outlineFault(w, c, picture); !fault.isEmpty())
                                QFAIL(qPrintable(fault));
                });
        }
    }

    // On the white board and its light panel a radio button reads as on paper: the chosen
    // one has a dark dot, the others show the paper through their circle.
    void radioButtonsOnPaperShowTheChosenOne_data() { everyTextAndLineStandsOut_data(); }
    void radioButtonsOnPaperShowTheChosenOne() {
        QFETCH(QPalette, palette);
        const PaletteInUse theme(palette);
        {
            Program program;
            withModal("MenuItem11", [&](QWidget* w) {
                const QImage picture = w->grab().toImage();
                int chosen = 0;
                for (QRadioButton* r : w->findChildren<QRadioButton*>()) {
                    if (!r->isVisibleTo(w)) continue;
                    QStyleOptionButton option;
                    option.initFrom(r);
                    const QPoint centre =
                        r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, r).center() +
                        r->mapTo(w, QPoint(0, 0));
                    // The centre pixel of an even circle lies just above and left of its middle.
                    const QColor middle = picture.pixelColor(centre + QPoint(1, 1));
                    const double ratio = contrastRatio(middle, backgroundUnder(r->parentWidget()));
                    if (r->isChecked() ? ratio < 3.0 : ratio > 1.5)
                        QFAIL(qPrintable(QStringLiteral("%1 %2: middle %3 on %4")
                                             .arg(r->objectName(), r->isChecked() ? "chosen" : "not chosen",
                                                  middle.name(), backgroundUnder(r->parentWidget()).name())));
                    chosen += r->isChecked();
                }
                QCOMPARE(chosen, 2);
            });
        }
    }

    // The board, its panel and the area window fix their light surface; every control on
    // them draws as under the light theme, whatever the desktop's theme is.
    void controlsOnALightSurfaceLookAsUnderALightTheme_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QByteArray>("menuItem");
        for (const char* item : {"MenuItem11", "Flaechen"}) {
            QTest::addRow("%s dark", item) << darkPalette() << QByteArray(item);
            QTest::addRow("%s high contrast", item) << contrastPalette() << QByteArray(item);
        }
    }
    void controlsOnALightSurfaceLookAsUnderALightTheme() {
        QFETCH(QPalette, palette);
        QFETCH(QByteArray, menuItem);
        auto pictures = [&] {
            QMap<QString, QImage> shown;
            Program program;
            withModal(menuItem.constData(), [&](QWidget* w) {
                for (QWidget* c : controlsOnPaper(w))
                    shown.insert(c->objectName(), c->grab().toImage());
            });
            return shown;
        };
        const QMap<QString, QImage> light = pictures();
        // A desktop theme gives buttons, fields and radio buttons palettes of their own, too.
        const char* const classes[] = {"QAbstractButton", "QAbstractSpinBox", "QLineEdit"};
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        for (const char* c : classes)
            QApplication::setPalette(palette, c);
        const QMap<QString, QImage> themed = pictures();
        for (const char* c : classes)
            QApplication::setPalette(before, c);
        QApplication::setPalette(before);
        QVERIFY(light.size() >= 3);
        QCOMPARE(themed.keys(), light.keys());
        for (auto it = light.begin(); it != light.end(); ++it)
            if (themed.value(it.key()) != it.value())
                QFAIL(qPrintable(QStringLiteral("%1 differs from the light theme's").arg(it.key())));
    }

    void everyTextFitsAtFourteenPoints() {
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        {
            Program program;
            for (const WindowCommand& command : everyWindow())
                withModal(command.menuItem, [&](QWidget* w) {
                    for (QWidget* c : w->findChildren<QWidget*>()) {
                        if (!c->isVisibleTo(w)) continue;
                        QString text;
                        if (auto* b = qobject_cast<QAbstractButton*>(c)) text = shown(b->text());
                        if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap()) text = l->text();
                        if (text.isEmpty()) continue;
                        const int needed = c->fontMetrics().horizontalAdvance(text), room = roomForText(c);
                        if (needed > room)
                            QFAIL(qPrintable(QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
                                                 .arg(QLatin1String(command.window), c->objectName(), text)
                                                 .arg(needed)
                                                 .arg(room)));
                    }
                    // The headings of the tables, in their fixed row and column.
                    for (TStringGrid* grid : w->findChildren<TStringGrid*>())
                        for (int row = 0; row < grid->RowCount(); ++row)
                            for (int col = 0; col < grid->ColCount(); ++col) {
                                if (row >= grid->FixedRows() && col >= grid->FixedCols()) continue;
                                const QString text = grid->Cells(col, row).trimmed();
                                const QFont font = grid->font();
                                const int needed = QFontMetrics(font).horizontalAdvance(text);
                                // The style keeps a few pixels free on each side of a cell's text.
                                const int room = grid->columnWidth(col) - 6;
                                if (needed > room)
                                    QFAIL(qPrintable(
                                        QStringLiteral("%1 cell %2, %3: \"%4\" needs %5 px, has %6")
                                            .arg(QLatin1String(command.window))
                                            .arg(col)
                                            .arg(row)
                                            .arg(text)
                                            .arg(needed)
                                            .arg(room)));
                            }
                });
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(ThemesTest)
#include "themes_test.moc"
