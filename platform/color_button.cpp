#include "platform/color_button.h"

#include <QPainter>

#include <algorithm>

namespace platform {

ColorButton::ColorButton(QWidget* parent) : QAbstractButton(parent) {}

void ColorButton::setFaceColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Button, color); // in every state: disabled, it keeps its colour
    setPalette(colors);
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
    painter.fillRect(face, faceColor());
    if (isDown())
        frame(face, palette().color(QPalette::Shadow), palette().color(QPalette::Shadow));
    if (hasFocus()) {
        QPen focusPen(palette().color(QPalette::WindowText), line, Qt::DotLine);
        painter.setPen(focusPen);
        painter.drawRect(face.adjusted(line, line, -2 * line, -2 * line));
    }
}

} // namespace platform
