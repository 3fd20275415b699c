// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry_counts_view.h"

#include "ui/color_buttons.h"
#include "ui/color_names.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

// Shows how many tiles of each colour are entered, or a message in place of those counts. The
// setters store the new cells or text and leave at once when nothing changed; otherwise they call
// `describe`, which rebuilds the tooltip and the accessible description and asks for a repaint.
// Painting and description both take their marks from `markOf`, so they agree. The stored counts
// must be renewed together with the cells, because nothing recounts while painting.
constexpr int stripHeight = 4;
constexpr int rowGap = 3;
constexpr QRgb markRed = 0xC00000;
constexpr double smallestMessagePoints = 6;

} // namespace

EntryCountsView::EntryCountsView(QWidget* parent, Columns columns) : QWidget(parent), columns_(columns)
{
    setAccessibleName(QCoreApplication::translate("EntryCountsView", "Zählung der Farben"));
    // Zero is a colour code, so the zero-initialised cells would count as 32 tiles of one colour;
    // the fill makes them empty, in step with `notEntered_`, which starts at `cellCount`.
    cells_.fill(notEntered);
    counts_ = countColorTiles(cells_);
    emptyCells_ = countNotEntered(cells_);
    describe();
}

void EntryCountsView::showCounts(const BallCells& cells)
{
    if (cells == cells_)
        return;
    cells_ = cells;
    counts_ = countColorTiles(cells);
    emptyCells_ = countNotEntered(cells);
    notEntered_ = emptyCells_.polar + emptyCells_.equatorial;
    describe();
}

// An empty message brings the counts back, as `paintEvent` chooses between the two by `isEmpty`.
void EntryCountsView::showMessage(const QString& message)
{
    if (message == message_)
        return;
    message_ = message;
    describe();
}

// Needs counts and message already stored. The counts stay in the tooltip even while a message
// covers them in the picture, and the accessible description repeats the same text for screen
// readers.
void EntryCountsView::describe()
{
    QStringList lines;
    if (!message_.isEmpty())
        lines << message_;
    for (BallColor color : colorButtonCodes) {
        QString line = QCoreApplication::translate("EntryCountsView",
                                                   "%1: %2 in den Polreihen, %3 in den Äquatorreihen")
                           .arg(colorName(color))
                           .arg(counts_[color].polar)
                           .arg(counts_[color].equatorial);
        switch (markOf(color)) {
        case Mark::none: break;
        case Mark::tooMany: line += QCoreApplication::translate("EntryCountsView", " (zu viele)"); break;
        case Mark::tooFew: line += QCoreApplication::translate("EntryCountsView", " (zu wenige)"); break;
        }
        lines << line;
    }
    lines << emptyText();
    lines << QCoreApplication::translate("EntryCountsView",
                                         "Richtig sind je 2 in den Polreihen und 2 in den Äquatorreihen.");
    setToolTip(lines.join(QLatin1Char('\n')));
    setAccessibleDescription(toolTip());
    update();
}

QString EntryCountsView::countText(BallColor color) const
{
    return QStringLiteral("%1\u00b7%2").arg(counts_[color].polar).arg(counts_[color].equatorial);
}

// Too many wins over too few: a colour with 3 polar and 1 equatorial tiles is reported as over,
// even with no equatorial cell left empty.
EntryCountsView::Mark EntryCountsView::markOf(BallColor color) const
{
    const ColorTileCount& count = counts_[color];
    if (isOverfull(count))
        return Mark::tooMany;
    // Empty cells count as if all could still take this colour. One polar tile with one empty
    // polar cell gives 2 and no mark; with none empty it gives 1 and the mark.
    if (count.polar + emptyCells_.polar < 2 || count.equatorial + emptyCells_.equatorial < 2)
        return Mark::tooFew;
    return Mark::none;
}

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

    if (!message_.isEmpty()) {
        // In place of the two rows of counts, set smaller where it would not fit.
        const QRect room(0, 0, width(), 2 * rowHeight);
        QFont small = font();
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // Shrinks by quarter points until the wrapped text fits the height or the smallest size is
        // reached. A font set in pixels reports a point size of -1, so it is left as it is.
        while (small.pointSizeF() > smallestMessagePoints
               && QFontMetrics(small).boundingRect(room, flags, message_).height() > room.height())
            small.setPointSizeF(small.pointSizeF() - 0.25);
        painter.setFont(small);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(room, flags, message_);
    }
    // Slots run through the buttons row by row: slot 5 gives column 1 (5 % 4) and row 1 (5 / 4). A
    // message ends the loop before its first pass.
    for (int slot = 0; slot < 8 && message_.isEmpty(); ++slot) {
        const BallColor color = colorButtonCodes[slot];
        const int left = columns_.lefts[slot % 4];
        const int top = slot / 4 * rowHeight;
        const QRect strip(left, top, columns_.width, stripHeight);
        const Rgb rgb = displayColor(color);
        painter.fillRect(strip, QColor(rgb.red, rgb.green, rgb.blue));
        // The text may reach a little into the gaps between the columns.
        const QRect text(left - rowGap, top + stripHeight, columns_.width + 2 * rowGap, lineHeight);
        if (const Mark mark = markOf(color); mark != Mark::none) {
            painter.setFont(bold);
            // Too many: a full frame; too few: a dashed one.
            QPen pen(QColor::fromRgb(markRed));
            pen.setStyle(mark == Mark::tooMany ? Qt::SolidLine : Qt::DashLine);
            painter.setPen(pen);
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // both are reduced by one to keep the frame inside.
            painter.drawRect(text.adjusted(0, 0, -1, -1));
            painter.setPen(QColor::fromRgb(markRed));
        } else {
            painter.setFont(font());
            painter.setPen(palette().color(QPalette::WindowText));
        }
        painter.drawText(text, Qt::AlignCenter, countText(color));
    }

    // The loop or the message may have left a bold or smaller font and a red pen, so both are set
    // again for the last line.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect lastLine(0, 2 * rowHeight, width(), lineHeight);
    painter.drawText(lastLine, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("EntryCountsView", "Pol·Äq."));
    painter.drawText(lastLine, Qt::AlignRight | Qt::AlignVCenter, emptyText());
}
