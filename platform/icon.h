#pragma once

#include <QIcon>
#include <QStringList>

namespace platform {

// An icon group: one picture in several sizes.
class Icon {
public:
    static constexpr int standardSize = 32;

    Icon() = default;
    explicit Icon(const QStringList& imagePaths);

    bool isNull() const { return icon_.isNull(); }
    const QIcon& icon() const { return icon_; }
    QPixmap pixmap(int size = standardSize) const { return icon_.pixmap(size, size); }

private:
    QIcon icon_;
};

} // namespace platform
