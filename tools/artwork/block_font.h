// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Draws text in blocky 5 x 7 capitals, each dot a square of scale pixels, so that
// no system font is needed. Knows only the letters of the program's name.
void drawBlockText(QImage& image, int x, int y, const QString& text, int scale, QRgb colour);

// Width in pixels of text drawn at scale.
int blockTextWidth(const QString& text, int scale);
