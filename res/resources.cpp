#include "res/resources.h"

#include "res/resource_ids.h"

#include <QCoreApplication>
#include <QString>

namespace {

struct BitmapEntry {
    int id;
    const char* path;
};

constexpr BitmapEntry bitmaps[] = {
    {ballPictureBitmapId, ":/globulon/ball_picture.png"},
    {leftArrowBitmapId, ":/globulon/arrow_left.png"},
    {rightArrowBitmapId, ":/globulon/arrow_right.png"},
    {aboutPictureBitmapId, ":/globulon/about_picture.png"},
};

} // namespace

void initArtwork()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(globulon_artwork);
        return true;
    }();
    (void)done;
}

std::string loadString(int id)
{
    if (id == aboutMenuStringId)
        return QCoreApplication::translate("MainDialog", "&Info über Globulon...").toStdString();
    return {};
}

QImage loadBitmap(int id)
{
    initArtwork();
    for (const BitmapEntry& entry : bitmaps)
        if (entry.id == id)
            return QImage(QString::fromLatin1(entry.path)).convertToFormat(QImage::Format_RGB32);
    return {};
}

QIcon loadIcon(int id)
{
    if (id != appIconId)
        return {};
    initArtwork();
    QIcon icon;
    for (int size : {32, 64, 96})
        icon.addFile(QStringLiteral(":/globulon/icons/globulon-%1.png").arg(size));
    return icon;
}
