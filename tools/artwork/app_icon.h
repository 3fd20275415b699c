// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The application icon, the puzzle ball on a transparent ground.
QImage drawAppIcon(int size);

// The same icon as a scalable SVG document.
QString appIconSvg();
