// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_picture.h"

#include "block_font.h"
#include "colour_mix.h"
#include "model/ball_color.h"
#include "puzzle_ball.h"

QImage drawAboutPicture()
{
    constexpr int width = 220;
    constexpr int height = 151;
    QImage image(width, height, QImage::Format_RGB888);
    const QRgb skyTop = qRgb(18, 26, 48);
    const QRgb skyBottom = qRgb(52, 74, 112);
    // The weight grows downwards and, more slowly, to the right: 0 at the top left, 215.7 / 217 or
    // about 0.99 at the bottom right. Every pixel is written here, so the ball and text must come
    // later.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, mixColours(skyTop, skyBottom, (y + 0.3 * x) / (height + 0.3 * width)));

    paintPuzzleBall(image, {{62.0, 78.0}, 54.0, 0.38, 2.2});

    const QString name = QStringLiteral("GLOBULON");
    const int scale = 2;
    // Centres the name in the 90 pixels from x = 124; a width of 80 would start at 129.
    const int left = 124 + (90 - blockTextWidth(name, scale)) / 2;
    drawBlockText(image, left + 1, 47, name, scale, qRgb(8, 12, 24));
    drawBlockText(image, left, 46, name, scale, qRgb(236, 241, 248));

    // The eight tile colours as a row of small tiles under the name.
    for (int code = 0; code < colorCount; ++code) {
        const Rgb c = displayColor(code);
        // Tiles 9 wide every 11 pixels leave gaps of 2; code 7 covers x = 202 to 210, inside the
        // 220.
        const int x0 = 125 + code * 11;
        for (int y = 72; y < 81; ++y)
            for (int x = x0; x < x0 + 9; ++x)
                image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
    }
    return image;
}
