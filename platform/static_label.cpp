#include "platform/static_label.h"

#include <QPainter>

#include <utility>

namespace platform {

StaticLabel::StaticLabel(QWidget* parent, const QString& text, bool centred, ColorQuery query)
    : QFrame(parent), text_(text), centred_(centred), query_(std::move(query))
{
}

Qt::Alignment StaticLabel::textAlignment() const
{
    return centred_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
}

void StaticLabel::paintEvent(QPaintEvent* event)
{
    CtlColorDC dc;
    const Brush& brush = query_(dc);
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.fillRect(inside, QColor::fromRgb(brush.color()));
        if (dc.backColor())
            painter.fillRect(painter.fontMetrics().boundingRect(inside, textAlignment(), text_),
                             QColor::fromRgb(*dc.backColor()));
        painter.setPen(dc.textColor() ? QColor::fromRgb(*dc.textColor()) : palette().color(QPalette::WindowText));
        painter.drawText(inside, textAlignment(), text_);
    }
    QFrame::paintEvent(event);
}

} // namespace platform
