// Writes the program's artwork into a folder: globulon-artwork OUTDIR
// (the committed files live in res/; a test regenerates them and compares).
#include "ball_picture.h"

#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "globulon-artwork: cannot write %s\n", qPrintable(path));
    return false;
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
    bool ok = save(drawBallPicture(), out.filePath("ball_picture.png"));
    return ok ? 0 : 1;
}
