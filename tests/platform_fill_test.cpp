// SPDX-License-Identifier: GPL-3.0-or-later
// Our own pixel code for boundary fills and ellipses, on small hand-made bitmaps.
#include "platform/ellipse.h"
#include "platform/flood_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks platform::boundaryFill and platform::drawEllipse pixel by pixel on bitmaps built in
// memory. Most fill tests write their input as text: imageOf turns rows of characters into an
// image, the fill runs on it, and rowsOf turns the result back into text to compare with the
// expected rows. The ellipse tests draw on a white bitmap and probe single pixels through at. The
// colours here carry no alpha, so pixels are masked to 24 bits before they are compared.
constexpr QRgb black = 0x000000;
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb yellow = 0xFFFF00;
constexpr QRgb nearBlack = 0x000001;
constexpr QRgb grey = 0x808080;

// '#' black, '.' white, 'o' RGB(0,0,1), 'g' grey.
QImage imageOf(const std::vector<std::string>& rows)
{
    // The width comes from the first row alone, so there must be a first row and the later ones
    // must be at least as long.
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[y][x];
            image.setPixel(x, y, 0xFF000000 | (c == '#' ? black : c == 'o' ? nearBlack : c == 'g' ? grey : white));
        }
    return image;
}

// 'R' where the image is red, '#' black, '.' anything else.
std::vector<std::string> rowsOf(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            // Grey, near-black and white all come out as '.', so an 'o' or 'g' that the fill
            // missed shows as '.' where the expected row has 'R'.
            row += pixel == red ? 'R' : pixel == black ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    int seedX;
    int seedY;
    std::vector<std::string> after;
};

TEST(BoundaryFillTest, FillsWhatTheSeedReachesUpToTheBoundary)
{
    const FillCase cases[] = {
        {"closed box, outside untouched",
         {".....", ".###.", ".#.#.", ".###.", "....."},
         2,
         2,
         {".....", ".###.", ".#R#.", ".###.", "....."}},
        {"region reaches the edges of the bitmap",
         {"..#..", "..#..", "###..", "....."},
         0,
         0,
         {"RR#..", "RR#..", "###..", "....."}},
        {"a black island inside stays, the region around it is filled",
         {"#####", "#...#", "#.#.#", "#...#", "#####"},
         1,
         1,
         {"#####", "#RRR#", "#R#R#", "#RRR#", "#####"}},
        {"diagonal gaps do not leak: four-neighbourhood",
         {"....#", "...#.", "..#..", ".#...", "#...."},
         0,
         0,
         {"RRRR#", "RRR#.", "RR#..", "R#...", "#...."}},
        {"other colours inside the region are filled over",
         {"######", "#.og.#", "######"},
         1,
         1,
         {"######", "#RRRR#", "######"}},
        {"a U shape is filled around its bend",
         {"#.#.#", "#.#.#", "#...#", "#####"},
         1,
         0,
         {"#R#R#", "#R#R#", "#RRR#", "#####"}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = imageOf(c.before);
        int expected = 0;
        for (const std::string& row : c.after)
            expected += static_cast<int>(std::count(row.begin(), row.end(), 'R'));
        // The return value counts the pixels covered, so it must equal the number of 'R's in the
        // expected picture: the U shape has 2, 2 and 3 in its rows, so 7.
        EXPECT_EQ(platform::boundaryFill(image, c.seedX, c.seedY, black, red), expected);
        EXPECT_EQ(rowsOf(image), c.after);
    }
}

TEST(BoundaryFillTest, SeedOnTheBoundaryOrOutsideFillsNothing)
{
    const std::vector<std::string> rows{"...", ".#.", "..."};
    // (1, 1) is the black pixel itself; the others lie one step past the left, right and bottom
    // edges of the 3 by 3 bitmap.
    for (QPoint seed : {QPoint(1, 1), QPoint(-1, 0), QPoint(3, 0), QPoint(0, 3)}) {
        SCOPED_TRACE(seed.x() * 10 + seed.y());
        QImage image = imageOf(rows);
        EXPECT_EQ(platform::boundaryFill(image, seed.x(), seed.y(), black, red), 0);
        EXPECT_EQ(rowsOf(image), rows);
    }
}

TEST(BoundaryFillTest, RefillingWithTheSameColourStillCoversTheRegion)
{
    QImage image = imageOf({"#####", "#...#", "#####"});
    // White on white changes no pixel, yet all three count: a fill that took pixels already in the
    // fill colour as done would return 0 here.
    EXPECT_EQ(platform::boundaryFill(image, 1, 1, black, white), 3);
    EXPECT_EQ(platform::boundaryFill(image, 2, 1, black, red), 3);
}

TEST(BoundaryFillTest, ArrowColourIsNoBoundary)
{
    // RGB(0,0,1) looks black but a fill passes over it, as the picture's arrows need.
    QImage image = imageOf({"#####", "#ooo#", "#####"});
    EXPECT_EQ(platform::boundaryFill(image, 2, 1, black, red), 3);
    EXPECT_EQ(platform::boundaryFill(image, 2, 1, black, nearBlack), 3);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, nearBlack);
}

TEST(BoundaryFillTest, LargeRegionDoesNotOverflow)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(white);
    for (int y = 0; y < 400; y += 2) // a comb of one-pixel teeth, many spans
        for (int x = 1; x < 599; ++x)
            image.setPixel(x, y, 0xFF000000 | ((x % 4 == 0) ? white : black));
    // Odd rows are wholly white, 600 * 200 pixels, and are joined through the gaps at every fourth
    // column and the free columns 0 and 599. The gaps must be filled too, so the count exceeds
    // 120000. The pixel probed next is the corner farthest from the seed.
    const int filled = platform::boundaryFill(image, 0, 0, black, red);
    EXPECT_GT(filled, 600 * 200);
    EXPECT_EQ(image.pixel(599, 399) & 0xFFFFFF, red);
}

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(EllipseTest, CursorMarkerIsARedDiscWithAYellowRing)
{
    QImage image(41, 41, QImage::Format_RGB32);
    image.fill(white);
    // The box from 10 to 30 gives centre (20, 20) and radius 10; a pen of width 3 centred on the
    // outline covers radii 8.5 to 11.5. On the diagonal, (26, 26) is 8.49 from the centre, still
    // red, and (27, 27) is 9.90, on the ring.
    platform::drawEllipse(image, 10, 10, 30, 30, red, platform::EllipsePen{yellow, 3});
    struct Probe {
        const char* name;
        int x, y;
        QRgb color;
    } probes[] = {
        {"centre", 20, 20, red},
        {"inside the ring", 27, 20, red},
        {"on the outline, right", 30, 20, yellow},
        {"on the outline, top", 20, 10, yellow},
        {"ring's outer edge", 31, 20, yellow},
        {"just beyond the ring", 32, 20, white},
        {"ring's inner edge", 29, 20, yellow},
        {"box corner is outside", 10, 10, white},
        {"diagonal inside", 26, 26, red},
        {"diagonal on the ring", 27, 27, yellow},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        EXPECT_EQ(at(image, probe.x, probe.y), probe.color);
    }
    // No antialiasing: only the three colours.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = at(image, x, y);
            ASSERT_TRUE(pixel == white || pixel == red || pixel == yellow) << x << "," << y;
        }
}

TEST(EllipseTest, ClippedAtTheEdgesOfTheBitmap)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(white);
    // The centre falls on (0, 0), so only the lower right quarter of the disc lands in the bitmap.
    platform::drawEllipse(image, -10, -10, 10, 10, red, platform::EllipsePen{yellow, 3});
    EXPECT_EQ(at(image, 0, 0), red);
    EXPECT_EQ(at(image, 10, 0), yellow);
    EXPECT_EQ(at(image, 11, 11), white);
    platform::drawEllipse(image, 100, 100, 120, 120, red, std::nullopt); // wholly outside
}

TEST(EllipseTest, WithoutPenTheBrushFillsTheWholeEllipse)
{
    QImage image(21, 11, QImage::Format_RGB32);
    image.fill(white);
    platform::drawEllipse(image, 0, 0, 20, 10, red, std::nullopt);
    EXPECT_EQ(at(image, 10, 5), red);
    EXPECT_EQ(at(image, 20, 5), red);
    EXPECT_EQ(at(image, 10, 0), red);
    EXPECT_EQ(at(image, 0, 0), white);
    // With centre (10, 5) and half axes 10 and 5, this pixel gives 0.81 + 0.64 = 1.45, above 1 and
    // so outside.
    EXPECT_EQ(at(image, 19, 1), white);
}

TEST(BoundaryFillTest, FillsOnlyItsOwnCopyOfASharedImage)
{
    // The dialog paints into its picture while copies of it may exist.
    QImage image = imageOf({"#####", "#...#", "#####"});
    // QImage shares its pixels between copies until one is written to, so the fill must detach
    // first or the copy would turn red as well.
    const QImage copy = image;
    EXPECT_EQ(platform::boundaryFill(image, 2, 1, black, red), 3);
    EXPECT_EQ(rowsOf(image), (std::vector<std::string>{"#####", "#RRR#", "#####"}));
    EXPECT_EQ(rowsOf(copy), (std::vector<std::string>{"#####", "#...#", "#####"}));
}

} // namespace
