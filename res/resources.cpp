// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/resources.h"

#include "res/resource_ids.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace {

// Looks up the program's texts, bitmaps and icon by number. Images come from the compiled-in
// resource, which the loaders register through initArtwork before touching a path; unknown ids
// give empty results.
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
    // The static's initialiser runs once, even with several threads. Q_INIT_RESOURCE must not be
    // used inside a namespace, hence the global function.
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

QImage loadBitmap(int id, int scale)
{
    initArtwork();
    for (const BitmapEntry& entry : bitmaps) {
        if (entry.id != id)
            continue;
        QString path = QString::fromLatin1(entry.path);
        // The search works on a copy because replace() changes its string. Scale 2 without an @2x
        // file falls back to the plain image and ratio 1, as does a scale of 3.
        if (scale == 2 && QFile::exists(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))))
            path.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        else
            scale = 1;
        QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        return image;
    }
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
