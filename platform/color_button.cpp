// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/color_button.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

ColorButton::ColorButton(QWidget* parent) : QAbstractButton(parent) {}

void ColorButton::setFaceColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Button, color); // in every state: disabled, it keeps its colour
    setPalette(colors);
}

QColor ColorButton::shownFace() const
{
    const QColor face = faceColor();
    if (isEnabled())
        return face;
    // Disabled: faded two thirds of the way towards the dialog's grey.
    const QColor grey = palette().color(QPalette::Window);
    return QColor((face.red() + 2 * grey.red()) / 3, (face.green() + 2 * grey.green()) / 3,
                  (face.blue() + 2 * grey.blue()) / 3);
}

void ColorButton::setCornerText(const QString& text)
{
    cornerText_ = text;
    update();
}

namespace {

// Relative luminance as contrast ratios measure it.
double luminance(const QColor& color)
{
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

} // namespace

QColor ColorButton::cornerTextColor() const
{
    const double face = luminance(shownFace());
    // Contrast against white (1.0) and against black (0.0).
    return (1.05 / (face + 0.05)) > ((face + 0.05) / 0.05) ? QColor(Qt::white) : QColor(Qt::black);
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn in the screen's pixels, with lines a whole number of them wide: at a scale of
    // 1.5 a line of one logical pixel would come out one or two pixels wide by turns.
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const int line = std::max(1, qRound(ratio));
    const QRect outer(0, 0, qRound(width() * ratio), qRound(height() * ratio));
    const auto frame = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), line), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), line, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), bottomRight);
        painter.fillRect(QRect(r.right() - line + 1, r.top(), line, r.height()), bottomRight);
    };
    // Static edge: shadow at the top and left, light at the bottom and right.
    frame(outer, palette().color(QPalette::Dark), palette().color(QPalette::Light));

    const QRect face = outer.adjusted(line, line, -line, -line);
    painter.fillRect(face, shownFace());
    if (isDown())
        frame(face, palette().color(QPalette::Shadow), palette().color(QPalette::Shadow));
    if (!cornerText_.isEmpty()) {
        // Clear of the focus ring's two lines, three fifths of the face high.
        const QRect room = face.adjusted(3 * line, 3 * line, -3 * line, -2 * line);
        QFont small = font();
        small.setBold(true);
        small.setPixelSize(std::max(7, face.height() * 3 / 5));
        painter.setFont(small);
        painter.setPen(cornerTextColor());
        painter.drawText(room, Qt::AlignRight | Qt::AlignBottom, cornerText_);
    }
    if (hasFocus()) {
        // Black outside, white inside: one of the two stands out on every colour.
        const QRect outerRing = face.adjusted(line, line, -line, -line);
        frame(outerRing, Qt::black, Qt::black);
        frame(outerRing.adjusted(line, line, -line, -line), Qt::white, Qt::white);
    }
}

} // namespace platform
