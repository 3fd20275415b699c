#include "platform/static_label.h"

#include <QPainter>

namespace platform {

StaticLabel::StaticLabel(QWidget* parent, const QString& text, bool centred)
    : QFrame(parent), text_(text), alignment_(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop)
{
}

void StaticLabel::setColors(const QColor& background, const QColor& text)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, background);
    colors.setColor(QPalette::WindowText, text);
    setPalette(colors);
}

void StaticLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.fillRect(inside, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(inside, alignment_, text_);
    }
    QFrame::paintEvent(event);
}

} // namespace platform
