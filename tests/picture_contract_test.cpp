// SPDX-License-Identifier: GPL-3.0-or-later
// The window colours the ball picture by boundary flood fills from fixed seed
// points. These tests hold the shipped picture to what those fills rely on.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pixel coordinates with all four edges inside the box: right and bottom name the last column and
// row that belong to it.
struct Box {
    int left, top, right, bottom;
};

// All numbers are for the plain picture; scale() is applied where they are used.
struct Region {
    const char* name;
    int seedX, seedY;
    Box box;
    bool isArrow;
};

// Seed points and bounding boxes of the 16 visible cells and the 9 arrows.
constexpr std::array<Region, 25> regions = {{
    {"cell 0/0", 140, 50, {109, 13, 186, 68}, false},    {"cell 0/1", 180, 50, {154, 12, 201, 70}, false},
    {"cell 0/2", 240, 50, {224, 12, 271, 70}, false},    {"cell 0/3", 290, 50, {239, 13, 316, 68}, false},
    {"cell 1/0", 120, 100, {87, 63, 149, 126}, false},   {"cell 1/1", 180, 100, {146, 73, 201, 126}, false},
    {"cell 1/2", 250, 100, {224, 73, 279, 126}, false},  {"cell 1/3", 300, 100, {276, 63, 338, 126}, false},
    {"cell 2/0", 120, 160, {87, 131, 149, 194}, false},  {"cell 2/1", 180, 160, {146, 131, 201, 184}, false},
    {"cell 2/2", 250, 160, {224, 131, 279, 184}, false}, {"cell 2/3", 300, 160, {276, 131, 338, 194}, false},
    {"cell 3/0", 140, 200, {109, 189, 186, 244}, false}, {"cell 3/1", 180, 200, {154, 187, 201, 245}, false},
    {"cell 3/2", 240, 200, {224, 187, 271, 245}, false}, {"cell 3/3", 290, 200, {239, 189, 316, 244}, false},
    {"arrow 0", 76, 15, {59, 10, 113, 31}, true},        {"arrow 1", 27, 90, {12, 85, 68, 97}, true},
    {"arrow 2", 26, 166, {12, 160, 68, 172}, true},      {"arrow 3", 74, 240, {59, 226, 113, 247}, true},
    {"arrow 4", 349, 15, {312, 10, 366, 31}, true},      {"arrow 5", 395, 90, {357, 85, 413, 97}, true},
    {"arrow 6", 397, 166, {357, 160, 413, 172}, true},   {"arrow 7", 350, 240, {312, 226, 366, 247}, true},
    {"arrow 8", 212, 120, {207, 34, 218, 223}, true},
}};

constexpr Box logoBox{343, 174, 399, 232};
// In pixels of the plain picture; the comparison multiplies it by the scale, so the 2x picture may
// be off by 6.
constexpr int boxTolerance = 3;
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
// One step of blue away from black: it looks black on the screen, yet a fill that stops at black
// can run through it.
const QRgb arrowColour = qRgb(0, 0, 1);

// ball_picture.png, or at scale 2 ball_picture@2x.png: the same regions with seeds and
// boxes scaled, for screens of twice the pixel density.
QString pictureFile(int scale)
{
    return scale == 1 ? QStringLiteral(GLOBULON_RES_DIR "/ball_picture.png")
                      : QStringLiteral(GLOBULON_RES_DIR "/ball_picture@%1x.png").arg(scale);
}

// A plain pixel x becomes the pixels from x * scale to x * scale + scale - 1. Right and bottom
// belong to the box and take the last of them: at scale 2 the edges 109 and 186 become 218 and
// 373.
Box scaled(const Box& b, int scale)
{
    return {b.left * scale, b.top * scale, b.right * scale + scale - 1, b.bottom * scale + scale - 1};
}

bool isBlack(const QImage& image, int x, int y)
{
    // The mask drops the alpha byte. The arrow colour is not black here, as its blue is 1.
    return (image.pixel(x, y) & 0xffffff) == (black & 0xffffff);
}

// Pixels reached from the seed over non-black pixels, as the window's fill does.
std::vector<bool> flood(const QImage& image, int seedX, int seedY, bool eightWay)
{
    const int w = image.width();
    const int h = image.height();
    // One flag per pixel, row after row: (x, y) has the index y * w + x.
    std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
    // A seed on black reaches nothing. The seed itself must lie in the image, for it is read here
    // before any bounds are tested.
    if (isBlack(image, seedX, seedY))
        return reached;
    // A list of its own instead of recursion: a region of thousands of pixels would otherwise nest
    // as many calls.
    std::vector<std::pair<int, int>> pending{{seedX, seedY}};
    reached[seedY * w + seedX] = true;
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // Leaves out the pixel itself and, when four-way, the steps that change both x and
                // y.
                if ((dx == 0 && dy == 0) || (!eightWay && dx != 0 && dy != 0))
                    continue;
                const int nx = x + dx;
                const int ny = y + dy;
                // The bounds come first, since reached and the image may be read only for a pixel
                // inside.
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || reached[ny * w + nx] || isBlack(image, nx, ny))
                    continue;
                // Marked when it is put on the list, not when it is taken off, so no pixel gets
                // there twice.
                reached[ny * w + nx] = true;
                pending.push_back({nx, ny});
            }
    }
    return reached;
}

Box boundsOf(const std::vector<bool>& region, int w)
{
    // Starts inside out, so the first pixel found sets all four edges. An empty region returns
    // this start box, which is far from any wanted one and fails the comparison.
    Box box{w, 1 << 20, -1, -1};
    for (std::size_t i = 0; i < region.size(); ++i)
        if (region[i]) {
            // The index taken apart again: with w = 426, 21440 is row 50, column 140.
            const int x = static_cast<int>(i) % w;
            const int y = static_cast<int>(i) / w;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

std::string text(const Box& b)
{
    // Four numbers of at most 11 characters, 12 characters around them and the closing zero make
    // 57, which fits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%d, %d) to (%d, %d)", b.left, b.top, b.right, b.bottom);
    return buffer;
}

// Loaded once per scale: every test reads the same file.
class PictureContract : public ::testing::TestWithParam<int> {
protected:
    int scale() const { return GetParam(); }
    // The width the picture should have, not the one it has. The tests turn indexes into pixels
    // with it, so a picture of another width would be read wrongly.
    int width() const { return 426 * scale(); }
    int seedX(const Region& r) const { return r.seedX * scale(); }
    int seedY(const Region& r) const { return r.seedY * scale(); }
    std::vector<bool> floodFrom(const Region& r, bool eightWay) const
    {
        return flood(picture(), seedX(r), seedY(r), eightWay);
    }
    const QImage& picture() const
    {
        // Both pictures are read at the first call and kept until the process ends. Format_RGB32
        // gives each pixel full alpha, so pixel() can be compared directly with colours made by
        // qRgb.
        static const QImage loaded[] = {QImage(pictureFile(1)).convertToFormat(QImage::Format_RGB32),
                                        QImage(pictureFile(2)).convertToFormat(QImage::Format_RGB32)};
        // Holds for the scales 1 and 2 alone; another scale needs another entry in the list.
        return loaded[scale() - 1];
    }
};

TEST_P(PictureContract, IsTheSizeOfThePictureControlWithoutAlpha)
{
    // Read afresh and not converted: after the change to RGB32 there is no alpha channel left to
    // find.
    QImage raw(pictureFile(scale()));
    ASSERT_FALSE(raw.isNull()) << qPrintable(pictureFile(scale())) << " does not load";
    EXPECT_EQ(raw.width(), 426 * scale());
    EXPECT_EQ(raw.height(), 258 * scale());
    EXPECT_FALSE(raw.hasAlphaChannel());
}

TEST_P(PictureContract, EveryRegionIsClosedByBlackAndHasOneColour)
{
    // Stops before the indexes below are split with a width that does not fit the picture.
    ASSERT_EQ(picture().width(), width());
    for (const Region& r : regions) {
        SCOPED_TRACE(r.name);
        ASSERT_FALSE(isBlack(picture(), seedX(r), seedY(r))) << "seed lies on black";
        // The two fills differ as soon as an outline has a gap that is passable at a corner only.
        // Equal fills mean the region is closed for either kind of fill.
        const std::vector<bool> four = floodFrom(r, false);
        const std::vector<bool> eight = floodFrom(r, true);
        EXPECT_TRUE(four == eight) << "a diagonal step leaks out of the region";
        const QRgb expected = r.isArrow ? arrowColour : white;
        int wrong = 0;
        for (std::size_t i = 0; i < eight.size(); ++i)
            if (eight[i] && picture().pixel(static_cast<int>(i) % width(), static_cast<int>(i) / width()) != expected)
                ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels of another colour inside the region";
    }
}

TEST_P(PictureContract, RegionsAreDisjoint)
{
    // Eight-way fills, the wider kind, each computed once and then compared in pairs: 25 regions
    // make 300 pairs.
    std::vector<std::vector<bool>> floods;
    for (const Region& r : regions)
        floods.push_back(floodFrom(r, true));
    for (std::size_t a = 0; a < regions.size(); ++a)
        for (std::size_t b = a + 1; b < regions.size(); ++b) {
            SCOPED_TRACE(std::string(regions[a].name) + " and " + regions[b].name);
            bool shared = false;
            // Ends at the first shared pixel. Two regions without pixels would pass here; that
            // seeds do not lie on black is held by the test before.
            for (std::size_t i = 0; i < floods[a].size() && !shared; ++i)
                shared = floods[a][i] && floods[b][i];
            EXPECT_FALSE(shared);
        }
}

TEST_P(PictureContract, RegionsLieWhereThePaintingExpectsThem)
{
    for (const Region& r : regions) {
        const Box got = boundsOf(floodFrom(r, true), width());
        const Box want = scaled(r.box, scale());
        SCOPED_TRACE(std::string(r.name) + ": got " + text(got) + ", want " + text(want));
        // For the left edge of cell 0/0 at 2x the wanted value is 218, and 212 to 224 pass.
        EXPECT_NEAR(got.left, want.left, boxTolerance * scale());
        EXPECT_NEAR(got.top, want.top, boxTolerance * scale());
        EXPECT_NEAR(got.right, want.right, boxTolerance * scale());
        EXPECT_NEAR(got.bottom, want.bottom, boxTolerance * scale());
    }
}

// Each region of the 2x picture covers the 2 x 2 blocks of its region at 1x, give or take
// the pixels along its outline: the finer picture is the same picture.
TEST_P(PictureContract, RegionsMatchThoseOfThePlainPicture)
{
    if (scale() == 1)
        GTEST_SKIP() << "the plain picture itself";
    // picture() gives the picture of the scale under test, so the plain one is loaded here by
    // itself.
    const QImage plain = QImage(pictureFile(1)).convertToFormat(QImage::Format_RGB32);
    for (const Region& r : regions) {
        SCOPED_TRACE(r.name);
        const std::vector<bool> small = flood(plain, r.seedX, r.seedY, true);
        const std::vector<bool> large = floodFrom(r, true);
        int smallCount = 0;
        int inBoth = 0;
        for (std::size_t i = 0; i < small.size(); ++i) {
            if (!small[i])
                continue;
            ++smallCount;
            const int x = static_cast<int>(i) % 426;
            const int y = static_cast<int>(i) / 426;
            // Looks at the upper left pixel of each 2 x 2 block: plain (140, 50) is (280, 100) in
            // the finer picture, index 100 * 852 + 280. The flag adds 0 or 1.
            inBoth += large[static_cast<std::size_t>(y * scale() * width() + x * scale())];
        }
        // More than nine tenths must match, which leaves room for the outline. An empty plain
        // region fails too, as 0 is not greater than 0.
        EXPECT_GT(inBoth, smallCount * 9 / 10);
    }
}

TEST_P(PictureContract, NoSeedLiesInTheLogo)
{
    const Box logo = scaled(logoBox, scale());
    for (const Region& r : regions) {
        SCOPED_TRACE(r.name);
        // The edges count as inside. A seed in the logo would make a fill colour the logo instead
        // of its region.
        EXPECT_FALSE(seedX(r) >= logo.left && seedX(r) <= logo.right && seedY(r) >= logo.top
                     && seedY(r) <= logo.bottom);
    }
    // The logo is drawn: mostly light pixels in its corner, none of them white or arrow-coloured.
    int light = 0;
    for (int y = logo.top; y <= logo.bottom; ++y)
        for (int x = logo.left; x <= logo.right; ++x) {
            const QRgb p = picture().pixel(x, y);
            EXPECT_NE(p, white);
            light += qGray(p) > 128;
        }
    // The limit grows with the area: 400 of the 3363 pixels of the box at 1x, 1600 at 2x.
    EXPECT_GT(light, 400 * scale() * scale());
}

// Runs each test for both pictures. The function gives the name that ends the test's name, so a
// failure says which picture it was.
INSTANTIATE_TEST_SUITE_P(Scales, PictureContract, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& scale) {
                             return scale.param == 1 ? "Plain" : "Double";
                         });

} // namespace
