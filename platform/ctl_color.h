#pragma once

#include <QRgb>

#include <optional>

namespace platform {

// What the control-colour query is asked for.
enum class CtlColorKind { button, staticText, dialog };

// The colours a control-colour handler may set for the control's text.
class CtlColorDC {
public:
    void setTextColor(QRgb color) { textColor_ = color & 0x00FFFFFF; }
    void setBkColor(QRgb color) { backColor_ = color & 0x00FFFFFF; }
    std::optional<QRgb> textColor() const { return textColor_; }
    std::optional<QRgb> backColor() const { return backColor_; }

private:
    std::optional<QRgb> textColor_;
    std::optional<QRgb> backColor_;
};

} // namespace platform
