#pragma once

#include <QRgb>

#include <optional>

namespace platform {

// A solid brush that its holder creates, replaces and releases; empty until created.
class Brush {
public:
    Brush() = default;
    explicit Brush(QRgb color) : color_(color & 0x00FFFFFF) {}

    void createSolid(QRgb color) { color_ = color & 0x00FFFFFF; }
    void release() { color_.reset(); }
    bool isEmpty() const { return !color_; }
    QRgb color() const { return color_.value_or(0); }
    std::optional<QRgb> optionalColor() const { return color_; }

private:
    std::optional<QRgb> color_;
};

// A solid pen of a width in pixels; empty until created.
class Pen {
public:
    Pen() = default;
    Pen(int width, QRgb color) { createSolid(width, color); }

    void createSolid(int width, QRgb color)
    {
        width_ = width;
        color_ = color & 0x00FFFFFF;
    }
    void release() { color_.reset(); }
    bool isEmpty() const { return !color_; }
    QRgb color() const { return color_.value_or(0); }
    int width() const { return width_; }

private:
    int width_ = 1;
    std::optional<QRgb> color_;
};

inline constexpr QRgb rgb(int red, int green, int blue)
{
    return (static_cast<QRgb>(red & 0xFF) << 16) | (static_cast<QRgb>(green & 0xFF) << 8)
           | static_cast<QRgb>(blue & 0xFF);
}

} // namespace platform
