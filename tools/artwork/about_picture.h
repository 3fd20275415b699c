// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The 220 x 151 picture of the about box: the puzzle ball and the program's name.
QImage drawAboutPicture();
