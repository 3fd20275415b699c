/*
 * Converts images that are handed over or loaded to Format_RGB32, the format filled bitmaps start
 * with, so that drawing and pixel reads meet one layout.
 */
#include "platform/bitmap.h"

#include <utility>

namespace platform {

Bitmap::Bitmap(QImage image) : image_(std::move(image).convertToFormat(QImage::Format_RGB32)) {}

Bitmap::Bitmap(int width, int height, QRgb fill) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(fill);
}

bool Bitmap::load(const QString& path)
{
    QImage loaded(path);
    if (loaded.isNull()) {
        // An earlier image goes too, so that isNull() shows the failure.
        image_ = QImage();
        return false;
    }
    image_ = std::move(loaded).convertToFormat(QImage::Format_RGB32);
    return true;
}

} // namespace platform
