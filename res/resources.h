// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QIcon>
#include <QImage>

#include <string>

// Makes the artwork reachable under ":/globulon/"; the loaders below call it.
void initArtwork();

// The program's resources by number: dialog templates, strings, bitmaps, icons.
const platform::DialogTemplate& dialogTemplate(int id);
// "" for a string that does not exist.
std::string loadString(int id);
// 8 bits per colour channel, so that RGB(0,0,1) stays apart from black; a null image
// for a number that is not a bitmap. Scale 2: the picture drawn at twice the pixels, with
// a device pixel ratio of 2, for the bitmaps that have one (the others come at scale 1).
QImage loadBitmap(int id, int scale = 1);
// One icon in several sizes; a null icon for a number that is not an icon.
QIcon loadIcon(int id);
