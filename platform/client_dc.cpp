/*
 * Forwards drawing calls to the painter that the dialog supplies at that moment, and draws nothing
 * when it has none. The painter is asked for in each call and not kept, so no pointer to it
 * outlives the paint run.
 */
#include "platform/client_dc.h"

#include "platform/dialog.h"
#include "platform/icon.h"
#include "platform/memory_dc.h"

#include <QPainter>

namespace platform {

ClientDC::ClientDC(Dialog& dialog) : dialog_(dialog) {}

void ClientDC::bitBlt(int x, int y, int width, int height, const MemoryDC& source, int sourceX, int sourceY)
{
    QPainter* painter = dialog_.clientPainter();
    const Bitmap* bitmap = source.bitmap();
    // A memory context may have no bitmap selected, or one whose load failed; both leave the
    // target as it is.
    if (!painter || !bitmap || bitmap->isNull())
        return;
    painter->drawImage(QPoint(x, y), bitmap->image(), QRect(sourceX, sourceY, width, height));
}

void ClientDC::drawIcon(int x, int y, const Icon& icon)
{
    if (QPainter* painter = dialog_.clientPainter())
        painter->drawPixmap(x, y, icon.pixmap());
}

void ClientDC::eraseBackground()
{
    // Covers the whole client area, so it has to come before other drawing.
    if (QPainter* painter = dialog_.clientPainter())
        painter->fillRect(dialog_.rect(), dialog_.palette().color(QPalette::Window));
}

} // namespace platform
