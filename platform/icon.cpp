/*
 * Builds one icon from several image files, leaving out those that fail to load.
 */
#include "platform/icon.h"

#include <QPixmap>

namespace platform {

Icon::Icon(const QStringList& imagePaths)
{
    for (const QString& path : imagePaths) {
        QPixmap image(path);
        if (!image.isNull())
            icon_.addPixmap(image);
    }
}

} // namespace platform
