#include "platform/color_button.h"

#include <QPainter>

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
    const QRect outer = rect();
    // Static edge: one pixel, shadow at the top and left, light at the bottom and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    const QRect face = outer.adjusted(1, 1, -1, -1);
    painter.fillRect(face, faceColor());
    if (isDown()) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QPen focusPen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(focusPen);
        painter.drawRect(face.adjusted(1, 1, -2, -2));
    }
}

} // namespace platform
