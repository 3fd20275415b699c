#pragma once

#include "platform/bitmap.h"
#include "platform/gdi_objects.h"

namespace platform {

// An off-screen drawing context: draws into the bitmap selected into it with the
// brush and pen selected last. Selecting copies the brush's or pen's colour, so the
// caller may release them right after drawing.
class MemoryDC {
public:
    MemoryDC() = default;
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    // Returns the bitmap selected before, or nullptr.
    Bitmap* selectBitmap(Bitmap* bitmap);
    Bitmap* bitmap() const { return bitmap_; }

    // An empty brush or pen selects "nothing": no fill or no outline.
    void selectBrush(const Brush& brush) { brush_ = brush; }
    void selectPen(const Pen& pen) { pen_ = pen; }

    // Boundary flood fill with the selected brush; false when nothing was filled.
    bool floodFill(int x, int y, QRgb boundary);
    // Ellipse in the box (left, top) to (right, bottom): outline with the pen, inside with the brush.
    void ellipse(int left, int top, int right, int bottom);

private:
    Bitmap* bitmap_ = nullptr;
    Brush brush_{0xFFFFFF};
    Pen pen_{1, 0x000000};
};

} // namespace platform
