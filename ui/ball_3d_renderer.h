// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ball_3d_frame.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace ball3d {

// Paints frames of the 3-D view with QPainter: a dark ball, the tiles as flat polygons
// over it (the gaps between them are the grooves), then light and shine worked into the
// ball pixel by pixel from the sphere's slope. The light stays with the person, so the
// table of it is made once per picture size and serves every frame.
class Renderer {
public:
    // Paints the frame into an image of the size its projection was made for.
    void paint(QImage& image, const Frame& frame, QColor background);

    // A frame in a new image of this size (format RGB32).
    QImage render(const Frame& frame, QSize size, QColor background);

private:
    void prepareLight(QSize size);
    void applyLight(QImage& image) const;

    QSize lightSize_;
    QRect lit_;                        // the ball's bounding box, where the tables apply
    std::vector<std::uint16_t> light_; // 256 = as painted
    std::vector<std::uint8_t> shine_;
};

} // namespace ball3d
