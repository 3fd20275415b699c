/*
 * Passes drawing calls on to the fill and ellipse routines, working on the selected bitmap's
 * image; without a usable bitmap nothing is drawn.
 */
#include "platform/memory_dc.h"

#include "platform/ellipse.h"
#include "platform/flood_fill.h"

namespace platform {

Bitmap* MemoryDC::selectBitmap(Bitmap* bitmap)
{
    Bitmap* previous = bitmap_;
    bitmap_ = bitmap;
    return previous;
}

bool MemoryDC::floodFill(int x, int y, QRgb boundary)
{
    // An empty brush must stop here, since its color() returns 0 and would fill with black.
    if (!bitmap_ || bitmap_->isNull() || brush_.isEmpty())
        return false;
    return boundaryFill(bitmap_->image(), x, y, boundary, brush_.color()) > 0;
}

void MemoryDC::ellipse(int left, int top, int right, int bottom)
{
    if (!bitmap_ || bitmap_->isNull())
        return;
    std::optional<EllipsePen> pen;
    if (!pen_.isEmpty())
        pen = EllipsePen{pen_.color(), pen_.width()};
    drawEllipse(bitmap_->image(), left, top, right, bottom, brush_.optionalColor(), pen);
}

} // namespace platform
