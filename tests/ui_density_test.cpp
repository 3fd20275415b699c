// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen that scales by QT_SCALE_FACTOR (2 or 1.5, ctest sets it): the picture is
// painted at twice the pixels with the seeds scaled, and drawn at the screen's density; the
// arrow buttons carry their finer images; the colour buttons' edges are whole pixels wide.
#include "corner_digit_check.h"
#include "platform/color_button.h"
#include "res/resources.h"
#include "ui/picture_colors.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int pictureX = 8;
constexpr int pictureY = 8;

// Qt reads the factor when the application object is made, in main.
double factor()
{
    const char* text = std::getenv("QT_SCALE_FACTOR");
    return text ? std::atof(text) : 1.0;
}

// A pixel of the window as the screen shows it, at a point of the picture in its own units.
QRgb onScreen(const QImage& client, SeedPoint point)
{
    const double ratio = client.devicePixelRatio();
    return client.pixel(static_cast<int>(std::floor((pictureX + point.x) * ratio)),
                        static_cast<int>(std::floor((pictureY + point.y) * ratio)))
        & 0xFFFFFF;
}

TEST(DensityTest, PictureIsPaintedAtTwiceThePixels)
{
    ASSERT_GT(factor(), 1.0) << "run by ctest, which sets QT_SCALE_FACTOR";
    DialogDriver driver;
    EXPECT_DOUBLE_EQ(driver.dialog.devicePixelRatioF(), factor());
    const QImage& picture = driver.dialog.picture();
    EXPECT_EQ(picture.size(), QSize(852, 516));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    // The same contract at twice the pixels: cursor on cell 0/0, the rest white, no arrows.
    EXPECT_EQ(driver.cellPixel(0, 0), cursorFillColor & 0xFFFFFF);
    EXPECT_EQ(driver.cellPixel(3, 3), 0xFFFFFFu);
    EXPECT_TRUE(driver.redArrows().empty());
    // The ring of the cursor, 10 units from the seed, is scaled with it.
    const SeedPoint seed = BallView::cellSeeds[0];
    EXPECT_EQ(picture.pixel(2 * seed.x + 2 * 10 - 2, 2 * seed.y) & 0xFFFFFF, cursorRingColor & 0xFFFFFF);
}

TEST(DensityTest, ScreenShowsTheColoursAtTheScaledSeeds)
{
    DialogDriver driver;
    driver.click(DialogDriver::buttonOf(3)); // purple into cell 0/0, the cursor on to cell 0/1
    driver.dialog.repaint();
    const QImage client = driver.dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_DOUBLE_EQ(client.devicePixelRatio(), factor());
    EXPECT_EQ(onScreen(client, BallView::cellSeeds[0]), toQRgb(displayColor(3)) & 0xFFFFFF);
    EXPECT_EQ(onScreen(client, BallView::cellSeeds[1]), cursorFillColor & 0xFFFFFF);
    EXPECT_EQ(onScreen(client, BallView::cellSeeds[5]), 0xFFFFFFu);
    for (const SeedPoint& arrow : BallView::arrowSeeds)
        EXPECT_EQ(onScreen(client, arrow), hiddenArrowColor & 0xFFFFFF);
}

TEST(DensityTest, ArrowButtonsShowTheirFinerImages)
{
    DialogDriver driver;
    for (int id : {stepBackButtonId, stepForwardButtonId}) {
        SCOPED_TRACE(id);
        const QPixmap shown =
            platform::findControl<QAbstractButton>(driver.dialog, id)->icon().pixmap(QSize(30, 20), 2.0);
        EXPECT_EQ(shown.size(), QSize(60, 40));
        const int bitmap = id == stepBackButtonId ? leftArrowBitmapId : rightArrowBitmapId;
        EXPECT_TRUE(shown.toImage().convertToFormat(QImage::Format_RGB32) == loadBitmap(bitmap, 2));
    }
}

// Each side of the static edge is equally thick all along, and the face has one colour
// outside the corner of its digit.
TEST(DensityTest, ColourButtonEdgesAreUnbroken)
{
    DialogDriver driver;
    // One without the focus, whose dotted ring would cross the face.
    auto* button = qobject_cast<platform::ColorButton*>(platform::findControl(driver.dialog, darkBlueButtonId));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->hasFocus());
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int line = std::max(1, static_cast<int>(std::lround(factor())));
    const QRgb dark = button->palette().color(QPalette::Dark).rgb();
    const QRgb light = button->palette().color(QPalette::Light).rgb();
    const QRgb face = button->faceColor().rgb();
    const int w = image.width();
    const int h = image.height();
    ASSERT_GT(w, 4 * line);
    ASSERT_GT(h, 4 * line);
    for (int t = 0; t < line; ++t) {
        for (int x = 0; x < w - line; ++x) {
            EXPECT_EQ(image.pixel(x, t), dark) << "top edge at " << x;
            EXPECT_EQ(image.pixel(x + line, h - 1 - t), light) << "bottom edge at " << x;
        }
        for (int y = 0; y < h - line; ++y) {
            EXPECT_EQ(image.pixel(t, y), dark) << "left edge at " << y;
            EXPECT_EQ(image.pixel(w - 1 - t, y + line), light) << "right edge at " << y;
        }
    }
    for (int y = line; y < h - line; ++y)
        for (int x = line; x < (y < h / 4 ? w - line : w / 3); ++x)
            ASSERT_EQ(image.pixel(x, y), face) << "face at " << x << ", " << y;
}

TEST(DensityTest, ColourButtonsShowTheirKeyLegibly)
{
    DialogDriver driver;
    platform::findControl(driver.dialog, quitButtonId)->setFocus(); // no focus ring on the colours
    for (int id = firstColorButtonId; id <= lastColorButtonId; ++id) {
        SCOPED_TRACE(id);
        auto* button = qobject_cast<platform::ColorButton*>(platform::findControl(driver.dialog, id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->cornerText(), QString::number(colorOfButton(id)));
        expectLegibleCornerDigit(*button);
    }
}

} // namespace
