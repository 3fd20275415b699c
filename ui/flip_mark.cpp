// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flip_mark.h"

#include "ui/picture_colors.h"

#include <QPainter>

namespace {

// The ball of the picture spans x 87 to 338 and y 12 to 245; the arc follows its
// outline at this distance, from y 40 to 216, clear of the corner arrows and the logo.
constexpr QRectF markEllipse(80.0, 5.0, 265.0, 247.0);
constexpr int arcSpanDegrees = 94;
constexpr int markWidth = 3;
constexpr QRgb markColor = 0xFF0000;

} // namespace

FlipMarkSides flipMarkSides(VisibleColumns turned)
{
    return {(turned & 0b0011u) != 0, (turned & 0b1100u) != 0};
}

void paintFlipMark(QPainter& painter, FlipMarkSides sides)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
    const int span = arcSpanDegrees * 16;
    const struct {
        bool marked;
        int start;
    } arcs[] = {{sides.left, (180 - arcSpanDegrees / 2) * 16}, {sides.right, -(arcSpanDegrees / 2) * 16}};
    for (const auto& arc : arcs) {
        painter.setPen(
            QPen(QColor::fromRgb(arc.marked ? markColor : boundaryBlack), markWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(markEllipse, arc.start, span);
    }
    painter.restore();
}
