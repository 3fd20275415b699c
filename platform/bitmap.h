#pragma once

#include <QImage>
#include <QString>

namespace platform {

// A bitmap with 8 bits per colour channel, so that RGB(0,0,1) stays apart from black.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image);
    Bitmap(int width, int height, QRgb fill);

    // Loads an image file or a ":/" resource; false leaves the bitmap empty.
    bool load(const QString& path);
    void release() { image_ = QImage(); }

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRgb pixel(int x, int y) const { return image_.pixel(x, y) & 0x00FFFFFF; }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

} // namespace platform
