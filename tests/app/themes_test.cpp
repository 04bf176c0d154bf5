// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under the themes and fonts pupils have: under a light, a dark and a
// high-contrast palette every text keeps a contrast of 4.5:1 to what lies under it and
// every grid line 3:1; under a 14 pt system font no text is wider than its control.

#include "platform/controls.h"
#include "platform/string_grid.h"
#include "support/palettes.h"
#include "support/program.h"
#include "support/windows.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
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
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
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
        QApplication::setPalette(before);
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
