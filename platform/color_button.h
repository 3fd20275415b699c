#pragma once

#include <QAbstractButton>

namespace platform {

// An owner-drawn button: a plain face in its palette's button colour, inside a static
// edge; it never shows its text.
class ColorButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent);

    void setFaceColor(const QColor& color);
    QColor faceColor() const { return palette().color(QPalette::Button); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
