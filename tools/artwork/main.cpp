// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's artwork into a folder: globulon-artwork OUTDIR.
// The committed files live in res/; a test regenerates them and compares.
#include "about_picture.h"
#include "app_icon.h"
#include "ball_picture.h"
#include "button_arrows.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

// Creates the output folder, then draws each picture and writes it at once. save and saveText pass
// their outcome through report, which names the path on failure and hands the result back for main
// to gather in one flag. The exit code is 2 for wrong usage, 1 when the folder or a file could not
// be written, and 0 otherwise.
bool report(bool ok, const QString& path)
{
    if (!ok)
        std::fprintf(stderr, "globulon-artwork: cannot write %s\n", qPrintable(path));
    return ok;
}

bool save(const QImage& image, const QString& path)
{
    return report(image.save(path, "PNG"), path);
}

bool saveText(const QString& text, const QString& path)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    // The file is written to only if it opened; a short count or -1 from write counts as failure
    // too.
    return report(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: globulon-artwork OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("icons")) {
        std::fprintf(stderr, "globulon-artwork: cannot create %s/icons\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // Name@2x.png beside name.png: the same picture for screens of twice the density.
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        // The call stands before "&& ok" so that it runs even after an earlier failure; the other
        // way round, one failed file would keep the later ones from being written.
        ok = save(drawBallPicture(scale), out.filePath("ball_picture" + suffix + ".png")) && ok;
        ok = save(drawButtonArrow(false, scale), out.filePath("arrow_left" + suffix + ".png")) && ok;
        ok = save(drawButtonArrow(true, scale), out.filePath("arrow_right" + suffix + ".png")) && ok;
    }
    ok = save(drawAboutPicture(), out.filePath("about_picture.png")) && ok;
    for (int size : {32, 64, 96})
        ok = save(drawAppIcon(size), out.filePath(QStringLiteral("icons/globulon-%1.png").arg(size))) && ok;
    ok = saveText(appIconSvg(), out.filePath("icons/globulon.svg")) && ok;
    return ok ? 0 : 1;
}
