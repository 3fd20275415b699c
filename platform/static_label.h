// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace platform {

// A static text in its palette's window and window-text colours; centred or wrapped at
// word boundaries when its template says so. Screen readers read its text.
class StaticLabel : public QFrame {
    Q_OBJECT

public:
    StaticLabel(QWidget* parent, const QString& text, bool centred, bool wrapped = false);

    QString text() const { return text_; }
    // Repaints with the new text; the accessible name follows it.
    void setText(const QString& text);
    // Background and text colour, in every state.
    void setColors(const QColor& background, const QColor& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int textFlags_; // alignment and wrapping
};

} // namespace platform
