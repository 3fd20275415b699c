// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include "puzzle_ball.h"

namespace {

// The ball fills the icon but for a small margin; lines thicken a little at small sizes
// so that the grid stays visible.
PuzzleBallView iconBall(double size)
{
    const double lineWidth = size <= 32 ? 1.4 : size * 0.035;
    return {{size / 2.0, size / 2.0}, size * 0.46, 0.4, lineWidth};
}

} // namespace

QImage drawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    paintPuzzleBall(image, iconBall(size));
    return image;
}

QString appIconSvg()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
                          "viewBox=\"0 0 128 128\">\n"
                          "  <title>Globulon</title>\n")
        + puzzleBallSvg(iconBall(128)) + QStringLiteral("</svg>\n");
}
