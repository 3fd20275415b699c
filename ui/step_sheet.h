// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solve/playback_guide.h"

#include <QImage>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// The picture of the ball as playback shows it: the cells under the view, and the arrows
// and the flip mark of the next move (A_NUL for none), at the picture's own size.
QImage playbackPicture(const BallCells& cells, int viewOffset, BallOp nextMove);

// The step sheet, to print or to keep as a PDF: the entered ball (both halves) at the top,
// then every step of the guide's list from its start, numbered, with its words and a
// picture of the position before it, several to a page. Paints on a device that is ready
// (a printer after its dialog, a PDF writer); returns false when painting cannot start.
bool paintStepSheet(QPagedPaintDevice& device, const PlaybackGuide& guide);

// The sheet as a PDF file on A4 or Letter paper; false when the file cannot be written.
bool writeStepSheetPdf(const QString& path, const PlaybackGuide& guide, QPageSize::PageSizeId paper);
// Letter where the user's locale uses it, A4 elsewhere.
QPageSize::PageSizeId localPaper();
