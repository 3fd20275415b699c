#pragma once

#include "platform/ctl_color.h"
#include "platform/gdi_objects.h"

#include <QFrame>

#include <functional>

namespace platform {

// A static text whose background brush and text colours come from the dialog's
// control-colour handler; centred when its template says so.
class StaticLabel : public QFrame {
public:
    using ColorQuery = std::function<const Brush&(CtlColorDC&)>;

    StaticLabel(QWidget* parent, const QString& text, bool centred, ColorQuery query);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment textAlignment() const;

    QString text_;
    bool centred_;
    ColorQuery query_;
};

} // namespace platform
