#pragma once

#include <QFrame>

namespace platform {

// A static text in its palette's window and window-text colours; centred when its
// template says so.
class StaticLabel : public QFrame {
    Q_OBJECT

public:
    StaticLabel(QWidget* parent, const QString& text, bool centred);

    QString text() const { return text_; }
    // Background and text colour, in every state.
    void setColors(const QColor& background, const QColor& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_;
};

} // namespace platform
