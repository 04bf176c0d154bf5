// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window and every exercise window, each with a task posed and
// answered, into PNG files for the gallery (`make screenshots` writes docs/screenshots/).
// The random draws come from a fixed seed, so every run shows the same tasks.

#include "app/forms.h"
#include "app/icon.h"
#include "app/main_window.h"
#include "areas/area_grid.h"
#include "areas/unit_conversion.h"
#include "arithmetic/add_subtract.h"
#include "arithmetic/brackets.h"
#include "arithmetic/clever_sum.h"
#include "arithmetic/worksheet.h"
#include "core/rtl.h"
#include "fractions/compare.h"
#include "fractions/reduce_expand.h"
#include "geometry/board.h"
#include "support/palettes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {
QString outDir;
int failures = 0;

// At most 256 colours, the most frequent ones, each other colour drawn as its nearest:
// the windows are mostly flat colours, so the files stay small and look the same.
QImage fewColours(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QList<QRgb> colours = counts.keys();
    // A total order, so the same window gives the same file on every run.
    std::sort(colours.begin(), colours.end(),
              [&](QRgb a, QRgb b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
    if (colours.size() > 256) colours.resize(256);
    QHash<QRgb, int> index;
    for (int i = 0; i < colours.size(); ++i)
        index.insert(colours[i], i);
    auto nearest = [&](QRgb c) {
        int best = 0, bestDistance = INT_MAX;
        for (int i = 0; i < colours.size(); ++i) {
            const int dr = qRed(c) - qRed(colours[i]), dg = qGreen(c) - qGreen(colours[i]),
                      db = qBlue(c) - qBlue(colours[i]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) bestDistance = d, best = i;
        }
        return best;
    };
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            auto it = index.find(c);
            if (it == index.end()) it = index.insert(c, nearest(c));
            out.setPixel(x, y, uint(it.value()));
        }
    return out;
}

// The window as a desktop shows it: a title bar with icon and caption over the client
// area. Indexed colours keep the files small.
void save(QWidget* window, QImage client, const QString& file) {
    // On a high-density screen the picture keeps every device pixel.
    client.setDevicePixelRatio(1);
    const int bar = 30;
    QImage shot(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
    shot.fill(QColor(0x3c, 0x3f, 0x44));
    QPainter p(&shot);
    p.drawImage(1, bar, client);
    p.drawPixmap(8, 7, appIcon().pixmap(16, 16));
    QFont f = QApplication::font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(32, 0, shot.width() - 40, bar), Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
    p.end();
    const QString path = QDir(outDir).filePath(file);
    if (!fewColours(shot).save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
}

// Chooses a menu item and, inside the window it opens, runs act and saves the window.
// Unless the picture is to show it, the focus is cleared first.
void shoot(const char* item, const QString& file, const std::function<void(QWidget*)>& act = {},
           bool showFocus = false) {
    QAction* action = Form1->findChild<QAction*>(QString::fromLatin1(item));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w) return;
        shown = true;
        if (act) act(w);
        // No blinking text cursor in the picture.
        if (QWidget* focus = QApplication::focusWidget(); focus && !showFocus) focus->clearFocus();
        QCoreApplication::processEvents();
        save(w, w->grab().toImage(), file);
        if (w->isVisible()) w->reject();
    });
    action->trigger();
    if (!shown) {
        std::fprintf(stderr, "screenshots: %s opened no window\n", item);
        ++failures;
    }
}

// The main window with "Klasse 5" › "Grund&rechenarten" open, drawn as the menus would
// lie over it.
void shootMainWindow() {
    Form1->show();
    QCoreApplication::processEvents();
    QImage image = Form1->grab().toImage();
    QMenuBar* bar = Form1->menuBar();
    auto* grade5 = Form1->findChild<QMenu*>(QStringLiteral("klasse5"));
    auto* basics = Form1->findChild<QMenu*>(QStringLiteral("MenuItem5"));
    grade5->ensurePolished();
    basics->ensurePolished();
    grade5->adjustSize();
    basics->adjustSize();
    grade5->setActiveAction(basics->menuAction());
    basics->setActiveAction(Form1->findChild<QAction*>(QStringLiteral("addieren1")));
    const QPoint at1 = bar->mapTo(Form1, bar->actionGeometry(grade5->menuAction()).bottomLeft());
    const QPoint at2 = at1 + QPoint(grade5->width(), grade5->actionGeometry(basics->menuAction()).top());
    QPainter p(&image);
    p.drawImage(at1, grade5->grab().toImage());
    p.drawImage(at2, basics->grab().toImage());
    p.end();
    save(Form1, image, QStringLiteral("hauptfenster.png"));
}

AddSubTask shownTask(const TForm3* f) {
    return {f->vz1->text(), f->z1->text(), f->rz->text(), f->vz2->text(), f->z2->text(), f->kl->text()};
}

// The whole number that the addition window judges right.
QString rightSum(const TForm3* f) {
    for (int v = -2000; v <= 2000; ++v)
        if (judgeAddSub(shownTask(f), QString::number(v)).right) return QString::number(v);
    return QString();
}

// Moves the board's keyboard pen to target as a pupil would: arrows by 10 px, then
// Shift+arrows by 1 px.
void movePenTo(QPoint target) {
    TImage* board = Form10->Image1;
    auto steps = [&](int distance, Qt::Key forward, Qt::Key back) {
        const Qt::Key key = distance > 0 ? forward : back;
        for (int i = 0; i < std::abs(distance) / 10; ++i)
            QTest::keyClick(board, key);
        for (int i = 0; i < std::abs(distance) % 10; ++i)
            QTest::keyClick(board, key, Qt::ShiftModifier);
    };
    steps(target.x() - board->penPos().x(), Qt::Key_Right, Qt::Key_Left);
    steps(target.y() - board->penPos().y(), Qt::Key_Down, Qt::Key_Up);
}

// The line through the task's point A that the task asks for, drawn with the keyboard
// pen: the board reached by Shift+Tab, Space at one end, the arrows, Space at the other end.
void drawLineByKeyboard(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        std::fprintf(stderr, "screenshots: the board's window never became active\n");
        ++failures;
    }
    // Shift+Tab from "&Neu" is the way to the board.
    Form10->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form10->Button1, Qt::Key_Backtab, Qt::ShiftModifier);
    const TForm10* f = Form10;
    const double gx = f->D - f->B, gy = f->E - f->C, length = std::hypot(gx, gy);
    // Along g for a parallel, across it for a perpendicular.
    const QPointF along = f->A == 1 ? QPointF(gx, gy) / length : QPointF(-gy, gx) / length;
    const QPointF through(f->F + 4, f->G + 4);
    const QRectF inside(10, 10, 812, 535);
    double reach = 180;
    while (!inside.contains(through + along * reach) || !inside.contains(through - along * reach))
        reach -= 5;
    movePenTo((through - along * reach).toPoint());
    QTest::keyClick(Form10->Image1, Qt::Key_Space);
    movePenTo((through + along * reach).toPoint());
    QTest::keyClick(Form10->Image1, Qt::Key_Space);
    // On a little, so the pen shows beside the line's end mark.
    movePenTo(Form10->Image1->penPos() + QPoint(30, 20));
}

void fillDigits(TStringGrid* grid, int row, int64_t value) {
    const QString text = QString::number(value);
    for (int i = 0; i < text.size(); ++i)
        grid->SetCells(5 - i, row, QString(text.at(text.size() - 1 - i)));
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures show what pupils see: German number formats, whatever the machine's
    // own locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(outDir);
    std::mt19937 draws(20240905);
    setRandomSource([&](int n) { return n > 0 ? int(draws() % unsigned(n)) : 0; });
    CreateForms();

    // At a desktop scale other than 1 (QT_SCALE_FACTOR) one board shows how it is drawn
    // there, in every device pixel.
    if (qApp->devicePixelRatio() != 1) {
        shoot("MenuItem9",
              QStringLiteral("achsenspiegelung-%1.png").arg(qRound(qApp->devicePixelRatio() * 100)),
              [](QWidget*) { click(Form10->Button5); });
        DestroyForms();
        return failures == 0 ? 0 : 1;
    }

    shootMainWindow();
    shoot("schwierigkeitsgrad", QStringLiteral("schwierigkeitsgrad.png"));
    shoot("gemischt2", QStringLiteral("addieren-subtrahieren.png"), [](QWidget*) {
        // One wrong answer first, so the error list has a line.
        click(Form3->Button1);
        type(Form3->Edit1, QString::number(rightSum(Form3).toInt() + 10));
        click(Form3->Button2);
        click(Form3->Button1);
        type(Form3->Edit1, rightSum(Form3));
        click(Form3->Button2);
    });
    shoot("MenuItem6", QStringLiteral("geschicktes-rechnen.png"), [](QWidget*) {
        // The tiles laid into the template's gaps, the brackets added.
        const int x[] = {86, 184, 336, 424, 548};
        std::array<int, 5> v{};
        for (int i = 0; i < 5; ++i) {
            Form6->ZAHLA[i]->move(x[i], 118);
            v[i] = Form6->ZAHLA[i]->Wert;
        }
        type(Form6->Edit1, QString::number(v[0] + v[1]));
        type(Form6->Edit2, QString::number(v[2] + v[3]));
        type(Form6->Edit4, QString::number(v[4]));
        type(Form6->Edit3, QString::number(v[0] + v[1] + v[2] + v[3]));
        type(Form6->Edit5, QString::number(v[4]));
        type(Form6->Edit6, QString::number(v[0] + v[1] + v[2] + v[3] + v[4]));
        click(Form6->Button2);
    });
    shoot("klammern", QStringLiteral("klammern.png"), [](QWidget*) {
        click(Form9->Button1);
        // The operator in the bracket and the sign of its last number make one sign.
        const bool minus = (Form9->rz2->text().trimmed() == QLatin1String("-")) !=
                           Form9->vz3->text().contains(QLatin1Char('-'));
        type(Form9->Edit1, minus ? QStringLiteral("-") : QStringLiteral("+"));
        const int b = Form9->z2->text().toInt() * (Form9->vz2->text().contains(QLatin1Char('-')) ? -1 : 1);
        type(Form9->Edit2, QString::number(b + (minus ? -1 : 1) * Form9->z3->text().toInt()));
        type(Form9->Edit3, QString::number(Form9->erg));
        click(Form9->Button2);
    });
    shoot("MenuItem16", QStringLiteral("schriftliches-subtrahieren.png"), [](QWidget*) {
        click(Form13->BitBtn3);
        fillDigits(Form13->StringGrid1, 4, int64_t(Form13->A) - Form13->B - Form13->C);
        click(Form13->BitBtn2);
    });
    shoot("MenuItem3", QStringLiteral("dezimaldivision.png"), [](QWidget*) {
        click(Form13->BitBtn3);
        click(Form13->BitBtn2);
        click(Form13->BitBtn1);
    });
    shoot("Kuerzen", QStringLiteral("kuerzen.png"), [](QWidget*) {
        int m = Form11->M, n = Form11->N, f = Form11->F;
        Kurz(m, n, f);
        type(Form11->Edit1, QString::number(m));
        type(Form11->Edit2, QString::number(n));
        type(Form11->Edit3, QString::number(f));
        click(Form11->Button2);
    });
    shoot("Erweitern", QStringLiteral("erweitern.png"), [](QWidget*) {
        type(Form11->Edit1, QString::number(Form11->M * Form11->F));
        type(Form11->Edit2, QString::number(Form11->N * Form11->F));
    });
    shoot("Vergleichen", QStringLiteral("vergleichen.png"), [](QWidget*) {
        const CompareTask t{Form12->N1, Form12->N2, Form12->F1, Form12->M1, Form12->M2};
        for (const char* sign : {"<", ">", "="})
            if (judgeCompare(t, QString::fromLatin1(sign))) type(Form12->Edit1, QString::fromLatin1(sign));
        click(Form12->Button2);
    });
    shoot("Flaechenberechnungen1", QStringLiteral("flaechen.png"), [](QWidget*) {
        click(Form7->Button1);
        type(Form7->Edit1, QString::number(Form7->ERG / 4 + 1));
        click(Form7->Button2);
    });
    shoot("flaechenumrechnungen", QStringLiteral("umrechnungen.png"), [](QWidget*) {
        click(Form8->Button1);
        type(Form8->Edit1, QString::number(Form8->ERG, 'g', 15));
        click(Form8->Button2);
    });
    shoot("MenuItem9", QStringLiteral("achsenspiegelung.png"), [](QWidget*) { click(Form10->Button5); });
    shoot("MenuItem11", QStringLiteral("winkelarten.png"));
    shoot("RZeichnen", QStringLiteral("raeumliches-zeichnen.png"), [](QWidget*) { click(Form10->Button2); });
    shoot("geraden", QStringLiteral("zeichnen-mit-tastatur.png"), drawLineByKeyboard, true);
    shoot("Gesamtauswertung", QStringLiteral("gesamtauswertung.png"));
    shoot("Fehlerliste", QStringLiteral("fehlerliste.png"));

    // One window under a dark theme: the area's beige keeps its dark writing, the rest
    // follows the theme.
    QApplication::setPalette(darkPalette());
    shoot("Flaechenberechnungen1", QStringLiteral("flaechen-dunkel.png"), [](QWidget*) {
        click(Form7->Button1);
        type(Form7->Edit1, QString::number(Form7->ERG / 4 + 1));
        click(Form7->Button2);
    });

    DestroyForms();
    return failures == 0 ? 0 : 1;
}
