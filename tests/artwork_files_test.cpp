// SPDX-License-Identifier: GPL-3.0-or-later
// The window loads these files by name and lays them out by size.
#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The path built in place: GCC's -O1 takes a joined temporary for a write past its end,
// depending on the folder's length.
QImage shipped(const std::string& name)
{
    std::string path = GLOBULON_RES_DIR;
    path += '/';
    path += name;
    return QImage(QString::fromStdString(path));
}

} // namespace

TEST(ArtworkFiles, HaveTheSizesTheWindowExpects)
{
    struct Case {
        const char* file;
        int width, height;
    };
    static constexpr Case cases[] = {
        {"ball_picture.png", 426, 258},    {"arrow_left.png", 30, 20},        {"arrow_right.png", 30, 20},
        {"about_picture.png", 220, 151},   {"ball_picture@2x.png", 852, 516}, {"arrow_left@2x.png", 60, 40},
        {"arrow_right@2x.png", 60, 40},    {"icons/globulon-32.png", 32, 32}, {"icons/globulon-64.png", 64, 64},
        {"icons/globulon-96.png", 96, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage image = shipped(c.file);
        ASSERT_FALSE(image.isNull()) << "missing or unreadable";
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
    }
}

TEST(ArtworkFiles, RightArrowIsTheLeftArrowMirrored)
{
    for (const std::string suffix : {"", "@2x"}) {
        SCOPED_TRACE("arrow_left" + suffix + ".png");
        const QImage left = shipped("arrow_left" + suffix + ".png").convertToFormat(QImage::Format_RGB32);
        const QImage right = shipped("arrow_right" + suffix + ".png").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(left.isNull());
        EXPECT_TRUE(right == left.mirrored(true, false));
        // Dark on light: the corners show the ground, the middle of the shaft the ink.
        const int scale = left.width() / 30;
        EXPECT_GT(qGray(left.pixel(0, 0)), 200);
        EXPECT_LT(qGray(left.pixel(15 * scale, 10 * scale)), 100);
    }
}

// The 2x arrow is the 1x arrow drawn finer: scaled down, it matches within antialiasing.
TEST(ArtworkFiles, DoubleDensityArrowMatchesTheArrow)
{
    const QImage small = shipped("arrow_left.png").convertToFormat(QImage::Format_RGB32);
    const QImage large = shipped("arrow_left@2x.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(large.size(), small.size() * 2);
    int worst = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    sum += qGray(large.pixel(2 * x + dx, 2 * y + dy));
            worst = std::max(worst, std::abs(sum / 4 - qGray(small.pixel(x, y))));
        }
    EXPECT_LE(worst, 40);
}

TEST(ArtworkFiles, IconHasATransparentGroundAndAnOpaqueBall)
{
    for (int size : {32, 64, 96}) {
        SCOPED_TRACE(size);
        const QImage icon = shipped("icons/globulon-" + std::to_string(size) + ".png")
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}
