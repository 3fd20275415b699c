// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry_counts_view.h"

#include "ui/color_buttons.h"
#include "ui/color_names.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int stripHeight = 4;
constexpr int rowGap = 3;
constexpr QRgb markRed = 0xC00000;

} // namespace

EntryCountsView::EntryCountsView(QWidget* parent, Columns columns) : QWidget(parent), columns_(columns)
{
    setAccessibleName(QCoreApplication::translate("EntryCountsView", "Zählung der Farben"));
    BallCells empty;
    empty.fill(notEntered);
    showCounts(empty);
}

void EntryCountsView::showCounts(const BallCells& cells)
{
    counts_ = countColorTiles(cells);
    const ColorTileCount empty = countNotEntered(cells);
    notEntered_ = empty.polar + empty.equatorial;

    QStringList lines;
    for (BallColor color : colorButtonCodes)
        lines << QCoreApplication::translate("EntryCountsView", "%1: %2 in den Polreihen, %3 in den Äquatorreihen")
                     .arg(colorName(color))
                     .arg(counts_[color].polar)
                     .arg(counts_[color].equatorial);
    lines << emptyText();
    lines << QCoreApplication::translate("EntryCountsView", "Richtig sind je 2 in den Polreihen und 2 in den Äquatorreihen.");
    setToolTip(lines.join(QLatin1Char('\n')));
    setAccessibleDescription(toolTip());
    update();
}

QString EntryCountsView::countText(BallColor color) const
{
    return QStringLiteral("%1\u00b7%2").arg(counts_[color].polar).arg(counts_[color].equatorial);
}

bool EntryCountsView::isMarked(BallColor color) const { return isOverfull(counts_[color]); }

QString EntryCountsView::emptyText() const
{
    return QCoreApplication::translate("EntryCountsView", "leer: %1").arg(notEntered_);
}

void EntryCountsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int lineHeight = painter.fontMetrics().height();
    const int rowHeight = stripHeight + lineHeight + rowGap;
    QFont bold = font();
    bold.setBold(true);

    for (int slot = 0; slot < 8; ++slot) {
        const BallColor color = colorButtonCodes[slot];
        const int left = columns_.lefts[slot % 4];
        const int top = slot / 4 * rowHeight;
        const QRect strip(left, top, columns_.width, stripHeight);
        const Rgb rgb = displayColor(color);
        painter.fillRect(strip, QColor(rgb.red, rgb.green, rgb.blue));
        // The text may reach a little into the gaps between the columns.
        const QRect text(left - rowGap, top + stripHeight, columns_.width + 2 * rowGap, lineHeight);
        if (isMarked(color)) {
            painter.setFont(bold);
            painter.setPen(QColor::fromRgb(markRed));
            painter.drawRect(text.adjusted(0, 0, -1, -1));
        } else {
            painter.setFont(font());
            painter.setPen(palette().color(QPalette::WindowText));
        }
        painter.drawText(text, Qt::AlignCenter, countText(color));
    }

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect lastLine(0, 2 * rowHeight, width(), lineHeight);
    painter.drawText(lastLine, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("EntryCountsView", "Pol·Äq."));
    painter.drawText(lastLine, Qt::AlignRight | Qt::AlignVCenter, emptyText());
}
