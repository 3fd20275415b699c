#pragma once

#include "platform/ctl_color.h"
#include "platform/gdi_objects.h"

#include <QAbstractButton>

#include <functional>

namespace platform {

// An owner-drawn button: a plain face in the brush that the dialog's control-colour
// handler answers, inside a static edge; it never shows its text.
class ColorButton : public QAbstractButton {
public:
    using ColorQuery = std::function<const Brush&(CtlColorDC&)>;

    ColorButton(QWidget* parent, ColorQuery query);

    QRgb faceColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorQuery query_;
};

} // namespace platform
