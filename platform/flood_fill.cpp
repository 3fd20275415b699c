// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/flood_fill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr QRgb rgbMask = 0x00FFFFFF;

struct Span {
    int x;
    int y;
};

struct FillMarks {
    std::vector<std::uint32_t> marks;
    std::uint32_t current = 0;
};

} // namespace

int boundaryFill(QImage& image, int seedX, int seedY, QRgb boundary, QRgb fill)
{
    const int width = image.width();
    const int height = image.height();
    if (seedX < 0 || seedY < 0 || seedX >= width || seedY >= height)
        return 0;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);

    // The bits once: bits() detaches a shared image, which per pixel costs more than the fill.
    QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto pixel = [&](int x, int y) -> QRgb& { return bits[y * stride + x]; };

    const QRgb stop = boundary & rgbMask;
    if ((pixel(seedX, seedY) & rgbMask) == stop)
        return 0;

    // Filled pixels are marked rather than told by their colour: the fill colour may equal
    // colours already in the region. A pixel is done when its mark is this fill's number;
    // the marks outlive the fill, so that a fill costs the pixels it reaches, not the image.
    thread_local FillMarks marks;
    const std::size_t pixelCount = static_cast<std::size_t>(width) * height;
    if (marks.marks.size() < pixelCount)
        marks.marks.assign(pixelCount, 0);
    if (++marks.current == 0) {
        std::fill(marks.marks.begin(), marks.marks.end(), 0);
        marks.current = 1;
    }
    std::uint32_t* const done = marks.marks.data();
    const std::uint32_t thisFill = marks.current;
    auto isOpen = [&](int x, int y) {
        return done[static_cast<std::size_t>(y) * width + x] != thisFill && (pixel(x, y) & rgbMask) != stop;
    };
    const QRgb fillPixel = 0xFF000000 | (fill & rgbMask);

    int filled = 0;
    std::vector<Span> pending{{seedX, seedY}};
    while (!pending.empty()) {
        const Span span = pending.back();
        pending.pop_back();
        if (!isOpen(span.x, span.y))
            continue;
        int left = span.x;
        while (left > 0 && isOpen(left - 1, span.y))
            --left;
        int right = span.x;
        while (right + 1 < width && isOpen(right + 1, span.y))
            ++right;
        for (int x = left; x <= right; ++x) {
            pixel(x, span.y) = fillPixel;
            done[static_cast<std::size_t>(span.y) * width + x] = thisFill;
        }
        filled += right - left + 1;
        for (int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= height)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = isOpen(x, y);
                if (open && !inRun)
                    pending.push_back({x, y});
                inRun = open;
            }
        }
    }
    return filled;
}

} // namespace platform
