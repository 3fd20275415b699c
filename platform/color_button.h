// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace platform {

// An owner-drawn button: a plain face in its palette's button colour, inside a static
// edge; it never shows its text. Disabled, the face fades towards grey; the focus ring
// has two tones, so that it shows on every colour. A short corner text (a key, say) stands
// small in the lower right corner, black or white, whichever stands out more on the face.
class ColorButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent);

    void setFaceColor(const QColor& color);
    QColor faceColor() const { return palette().color(QPalette::Button); }
    // The face as painted: the colour, faded towards grey while disabled.
    QColor shownFace() const;
    void setCornerText(const QString& text);
    QString cornerText() const { return cornerText_; }
    // Black or white: the one with more contrast on the face as painted.
    QColor cornerTextColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString cornerText_;
};

} // namespace platform
