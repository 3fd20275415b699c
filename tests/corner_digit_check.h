// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/color_button.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Contrast ratio of two colours, as the accessibility guidelines define it (1 to 21).
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The button's digit as the screen shows it: in its lower right corner, in a colour that
// stands out on the face, big enough to read at the screen's density and not cut off.
inline void expectLegibleCornerDigit(platform::ColorButton& button)
{
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = image.devicePixelRatio();
    const QColor text = button.cornerTextColor();
    EXPECT_GE(contrastRatio(text, button.shownFace()), 4.5) << button.cornerText().toStdString();
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (contrastRatio(QColor::fromRgb(image.pixel(x, y)), text) < 1.5) { // the text, or close to it
                // The focus ring and the edge are left out: only the face's inner part counts.
                if (x < 3 * ratio || y < 3 * ratio || x >= image.width() - 2 * ratio || y >= image.height() - 2 * ratio)
                    continue;
                ++pixels;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GT(pixels, 0) << "no digit on " << button.cornerText().toStdString();
    // At least 6 pixels of the window high (9 device pixels at 1.5, 12 at 2), in the lower right.
    EXPECT_GE(bottom - top + 1, std::floor(6 * ratio)) << button.cornerText().toStdString();
    EXPECT_GE(left, image.width() / 3);
    EXPECT_GE(top, image.height() / 4);
    // Strokes thick enough to see: a fair share of the digit's box is ink.
    EXPECT_GE(pixels * 5, (right - left + 1) * (bottom - top + 1)) << button.cornerText().toStdString();
}
