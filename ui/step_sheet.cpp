// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/step_sheet.h"

#include "res/resource_ids.h"
#include "res/resources.h"
#include "ui/ball_view.h"
#include "ui/dialog_state.h"
#include "ui/words/step_words.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

// Lays a solution out as captioned pictures in a grid on a paged device, which may be a PDF writer
// set up here. SheetLayout turns millimetres and font metrics into device units, so the device's
// page layout and resolution must be final before it is built. Painting draws the head, collects
// one entry per step plus a closing one, lets the layout give each a page and two rectangles, and
// only then draws them, since every footer names the total page count.
constexpr double pictureAspect = 258.0 / 426.0;
constexpr int columnsPerPage = 3;
constexpr double gapMm = 5;
constexpr double textPoints = 9;
constexpr int wordsLines = 3;
constexpr double titlePoints = 14;
constexpr int pdfResolution = 300;
constexpr double pdfMarginMm = 15;

// One entry of the sheet: words over a picture.
struct SheetEntry {
    QString words;
    QImage picture;
};

// The page counts from 0; both rectangles are in device units, measured from that page's own
// origin.
struct Placed {
    int page;
    QRectF words;
    QRectF picture;
};

class SheetLayout {
public:
    // Later values build on earlier ones, so the order of the assignments matters. On A4 with 15
    // mm margins the width is 180 mm: less two gaps of 5 mm, a cell gets 170 / 3, about 56.7 mm,
    // and its picture is 56.7 * 258 / 426, about 34.3 mm high.
    SheetLayout(const QPagedPaintDevice& device, const QFont& text)
    {
        mm = device.logicalDpiY() / 25.4;
        width = device.width();
        height = device.height();
        gap = gapMm * mm;
        // Measured against the device, so the line height is in the page's units and not the
        // screen's.
        const QFontMetricsF metrics(text, &device);
        line = metrics.lineSpacing();
        cellWidth = (width - gap * (columnsPerPage - 1)) / columnsPerPage;
        wordsHeight = wordsLines * line + mm;
        pictureHeight = cellWidth * pictureAspect;
        cellHeight = wordsHeight + pictureHeight + gap;
        footer = line + 2 * mm;
    }

    // Entries in rows of two from top on the first page, then on as many pages as they need.
    std::vector<Placed> place(int count, double top) const
    {
        std::vector<Placed> placed;
        int page = 0;
        double y = top;
        for (int i = 0; i < count; i += columnsPerPage) {
            // The gap under a row need not fit above the footer, so it is taken off again. A row
            // at y 0 stays put even when too tall: a further page would offer no more room and
            // leave an empty one behind.
            if (y + cellHeight - gap > height - footer && y > 0) {
                ++page;
                y = 0;
            }
            // The second condition ends a short last row: with a count of 11, the row starting at
            // i = 9 takes only entries 9 and 10.
            for (int column = 0; column < columnsPerPage && i + column < count; ++column) {
                const double x = column * (cellWidth + gap);
                placed.push_back(
                    {page, QRectF(x, y, cellWidth, wordsHeight), QRectF(x, y + wordsHeight, cellWidth, pictureHeight)});
            }
            y += cellHeight;
        }
        return placed;
    }

    double mm;
    double width;
    double height;
    double gap;
    double line;
    double cellWidth;
    double wordsHeight;
    double pictureHeight;
    double cellHeight;
    double footer;
};

// The remainder of a negative number is negative or zero in C++, so -1 stays -1 at first; adding
// columnCount and taking the remainder again gives columnCount - 1.
int normalView(int view)
{
    return ((view % columnCount) + columnCount) % columnCount;
}

} // namespace

QImage playbackPicture(const BallCells& cells, int viewOffset, BallOp nextMove)
{
    QImage picture = loadBitmap(ballPictureBitmapId, 2);
    BallView view;
    view.cells = cells;
    view.viewOffset = viewOffset;
    const DialogState state{0, 0, DialogMode::playback};
    state.paintPicture(picture, view, nextMove);
    return picture;
}

bool paintStepSheet(QPagedPaintDevice& device, const PlaybackGuide& guide)
{
    if (!guide.hasSolution())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Flat colours and thin arrows: JPEG would blur them (and loads a codec for nothing).
    painter.setRenderHint(QPainter::LosslessImageRendering);

    QFont text(QStringLiteral("DejaVu Sans"));
    text.setStyleHint(QFont::SansSerif);
    text.setPointSizeF(textPoints);
    QFont title = text;
    title.setPointSizeF(titlePoints);
    title.setBold(true);
    const SheetLayout layout(device, text);

    // The head: the ball as entered, the half in view at the start and the other one.
    const BallCells& entered = guide.playback().stepStates.front().cells;
    const QFontMetricsF titleMetrics(title, &device);
    double y = 0;
    painter.setFont(title);
    painter.drawText(QRectF(0, y, layout.width, titleMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("StepSheet", "Globulon: die Schritte der Lösung"));
    y += titleMetrics.lineSpacing() + layout.mm;
    painter.setFont(text);
    const QString halves[] = {
        QCoreApplication::translate("StepSheet", "Der Ball wie eingegeben, so gehalten, wie die Lösung beginnt"),
        QCoreApplication::translate("StepSheet", "Seine andere Hälfte: Ball um 4 Spalten gedreht"),
    };
    // Half 0 fills the first grid column with the start view, half 1 the second with the view
    // visibleColumnCount further round; that sum can pass the last column, hence normalView().
    for (int half = 0; half < 2; ++half) {
        const double x = half * (layout.cellWidth + layout.gap);
        painter.drawText(QRectF(x, y, layout.cellWidth, layout.wordsHeight), Qt::TextWordWrap | Qt::AlignBottom,
                         halves[half]);
        const int view = normalView(guide.startView() + half * visibleColumnCount);
        painter.drawImage(QRectF(x, y + layout.wordsHeight, layout.cellWidth, layout.pictureHeight),
                          playbackPicture(entered, view, A_NUL));
    }
    // Beside them, how to read the sheet.
    const double legendX = 2 * (layout.cellWidth + layout.gap);
    painter.drawText(
        QRectF(legendX, y, layout.cellWidth, layout.wordsHeight + layout.pictureHeight),
        Qt::TextWordWrap | Qt::AlignBottom,
        QCoreApplication::translate("StepSheet",
                                    "Jeder Schritt zeigt den Ball vor seinem Zug. Die roten Pfeile zeigen, "
                                    "wohin die Felder ihrer Reihen wandern; der rote Bogen steht neben "
                                    "der Hälfte, die umgedreht wird. Vor einem Umdrehen sagt der Schritt, "
                                    "ob und wie weit der ganze Ball zu drehen ist."));
    const double top = y + layout.wordsHeight + layout.pictureHeight + 2 * layout.gap;

    // Every step with the picture of the position before it, then the solved ball.
    std::vector<SheetEntry> entries;
    const std::vector<BallState>& states = guide.playback().stepStates;
    // Without steps the closing picture keeps the start view; otherwise it takes the last step's
    // view, so the ball does not seem to turn after the final move.
    int lastView = guide.startView();
    for (const GuideStep& step : guide.steps()) {
        entries.push_back({stepListEntry(step), playbackPicture(states[step.index].cells, step.view, step.move)});
        lastView = step.view;
    }
    entries.push_back(
        {QCoreApplication::translate("StepLine", "Gelöst!"), playbackPicture(states.back().cells, lastView, A_NUL)});

    const std::vector<Placed> placed = layout.place(static_cast<int>(entries.size()), top);
    // The closing entry keeps the list from being empty, so back() is valid even for 0 steps;
    // pages are assigned in rising order, so the last one is the highest.
    const int pages = placed.back().page + 1;
    const auto footer = [&](int page) {
        painter.drawText(QRectF(0, layout.height - layout.line, layout.width, layout.line), Qt::AlignCenter,
                         QCoreApplication::translate("StepSheet", "Seite %1 von %2").arg(page + 1).arg(pages));
    };
    int page = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // place() raises the page by at most one per row, so a single newPage() is enough. The
        // footer has to come first, because afterwards the painter draws on the new page.
        if (placed[i].page != page) {
            footer(page);
            device.newPage();
            page = placed[i].page;
        }
        painter.drawText(placed[i].words, Qt::TextWordWrap | Qt::AlignBottom, entries[i].words);
        painter.drawImage(placed[i].picture, entries[i].picture);
    }
    footer(page);
    return painter.end();
}

QPageSize::PageSizeId localPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

// Layout and resolution are set before painting because SheetLayout reads the device's measures
// just once. The result is also false for a guide without a solution.
bool writeStepSheetPdf(const QString& path, const PlaybackGuide& guide, QPageSize::PageSizeId paper)
{
    QPdfWriter writer(path);
    if (!writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                          QMarginsF(pdfMarginMm, pdfMarginMm, pdfMarginMm, pdfMarginMm),
                                          QPageLayout::Millimeter)))
        return false;
    writer.setResolution(pdfResolution);
    writer.setTitle(QCoreApplication::translate("StepSheet", "Globulon: Schrittblatt"));
    writer.setCreator(QStringLiteral("Globulon"));
    return paintStepSheet(writer, guide);
}
