#include "res/resources.h"

#include "res/resource_ids.h"

#include <QString>
#include <QStringList>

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

constexpr VersionRecord version{1, 0, 0, 1, "Globulon", "globulon"};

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
        return "&Info über Globulon...";
    return {};
}

platform::Bitmap loadBitmap(int id)
{
    initArtwork();
    platform::Bitmap bitmap;
    for (const BitmapEntry& entry : bitmaps)
        if (entry.id == id)
            bitmap.load(QString::fromLatin1(entry.path));
    return bitmap;
}

platform::Icon loadIcon(int id)
{
    if (id != appIconId)
        return {};
    initArtwork();
    return platform::Icon(QStringList{QStringLiteral(":/globulon/icons/globulon-32.png"),
                                      QStringLiteral(":/globulon/icons/globulon-64.png"),
                                      QStringLiteral(":/globulon/icons/globulon-96.png")});
}

const VersionRecord& versionRecord() { return version; }
