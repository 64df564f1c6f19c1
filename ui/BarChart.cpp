// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BarChart.h"

#include <algorithm>

#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quirlex::ui {
namespace {

// The longest bar, in multiples of the font's height: long enough to tell 9 from 10.
constexpr int BalkenLaenge = 14;

} // namespace

// The horizontal policy lets the chart stretch with its parent; the vertical one holds it to the
// height from sizeHint().
BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BarChart::setBars(std::vector<Balken> balken) {
    balken_ = std::move(balken);
    QStringList zeilen;
    for (const Balken& b : balken_) {
        zeilen << b.label + QStringLiteral(": ") + QString::number(b.anzahl);
    }
    // The rows are painted, so assistive technology finds no text in them except this, such as "A:
    // 3, B: 0".
    setAccessibleDescription(zeilen.join(QStringLiteral(", ")));
    // The number of rows and the widest label both enter sizeHint(), so the parent layout has to
    // ask for it again.
    updateGeometry();
    update();
}

int BarChart::labelWidth() const {
    int breite = 0;
    for (const Balken& b : balken_) {
        breite = std::max(breite, fontMetrics().horizontalAdvance(b.label));
    }
    // Two average characters separate the widest label from the bars; without bars only this gap
    // remains.
    return breite + fontMetrics().averageCharWidth() * 2;
}

int BarChart::rowHeight() const {
    return fontMetrics().height() * 3 / 2;
}

QSize BarChart::sizeHint() const {
    const int zahlBreite = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    // The 4 extra pixels are two above the first row and two below the last, matching the offset
    // in paintEvent(): three rows of 24 pixels make 76.
    return {labelWidth() + BalkenLaenge * fontMetrics().height() + zahlBreite,
            rowHeight() * static_cast<int>(balken_.size()) + 4};
}

void BarChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing, false);
    // Starting at 1 keeps the division below defined when there are no bars or all counts are 0.
    std::int64_t groesste = 1;
    for (const Balken& b : balken_) {
        groesste = std::max(groesste, b.anzahl);
    }
    const int links = labelWidth();
    const int zahlBreite = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    // Labels and counts take their room first and the bars share the rest, at least one pixel in a
    // very narrow widget.
    const int laenge = std::max(1, width() - links - zahlBreite);
    const int hoehe = rowHeight();
    const int abstand = std::max(2, hoehe / 8);
    for (std::size_t i = 0; i < balken_.size(); ++i) {
        const Balken& b = balken_[i];
        const int oben = static_cast<int>(i) * hoehe + 2;
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawText(QRect(0, oben, links, hoehe), Qt::AlignLeft | Qt::AlignVCenter, b.label);
        // Even a count of 0 gets a sliver, so that the row is seen to be there.
        const int breite = std::max<int>(2, static_cast<int>(laenge * b.anzahl / groesste));
        const QRect balken(links, oben + abstand, breite, hoehe - 2 * abstand);
        maler.fillRect(balken, b.farbe);
        // A one-pixel pen draws past the right and bottom of the given rectangle, so it is shrunk
        // to keep the outline on the filled area.
        maler.drawRect(balken.adjusted(0, 0, -1, -1));
        maler.drawText(
            QRect(balken.right() + fontMetrics().averageCharWidth(), oben, zahlBreite, hoehe),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(b.anzahl));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect rahmen;
        rahmen.initFrom(this);
        rahmen.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, &maler, this);
    }
}

} // namespace quirlex::ui
