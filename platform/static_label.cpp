// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/static_label.h"

#include <QPainter>

namespace platform {

// Paints a text itself inside a QFrame, using alignment flags fixed at construction and colours
// taken from the palette. The accessible name is set here and again in setText, so it stays equal
// to the shown text.
StaticLabel::StaticLabel(QWidget* parent, const QString& text, bool centred, bool wrapped)
    : QFrame(parent), text_(text), textFlags_(static_cast<int>(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop)
                                              | (wrapped ? Qt::TextWordWrap : 0))
{
    setAccessibleName(text_);
}

void StaticLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text_);
    update();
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
        // The inner block ends this painter before QFrame::paintEvent paints on the same widget,
        // as two painters may not be active on it at once.
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.fillRect(inside, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(inside, textFlags_, text_);
    }
    QFrame::paintEvent(event);
}

} // namespace platform
