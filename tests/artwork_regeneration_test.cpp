// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork in res/ is generated; drawing it again must give the same pictures,
// so a change to the generator cannot leave stale files behind (or the reverse).
#include "child_process.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TemporaryFolder {
public:
    TemporaryFolder() : path_(fs::temp_directory_path() / ("globulon-artwork-" + std::to_string(::getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

QByteArray bytesOf(const fs::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Compared pixel by pixel, not byte by byte: another PNG encoder may compress differently.
// The soft edges of the ornaments may move by a step where another maths library rounds
// differently; the ball picture's pixels are exact, its fills depend on them.
void expectSamePicture(const fs::path& generated, const fs::path& committed, int tolerance)
{
    const QImage want = QImage(QString::fromStdString(generated.string())).convertToFormat(QImage::Format_ARGB32);
    const QImage got = QImage(QString::fromStdString(committed.string())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(want.isNull());
    ASSERT_FALSE(got.isNull()) << "missing or unreadable in res/";
    ASSERT_EQ(got.size(), want.size());
    int worst = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            worst = std::max(worst, channelDistance(got.pixel(x, y), want.pixel(x, y)));
    EXPECT_LE(worst, tolerance) << "differs from what the generator draws now";
}

} // namespace

TEST(ArtworkRegeneration, CommittedFilesMatchTheGenerator)
{
    TemporaryFolder out;
    const ChildResult run = runChild(GLOBULON_ARTWORK_BIN, {out.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    const fs::path res = GLOBULON_RES_DIR;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), out.path());
        SCOPED_TRACE(relative.string());
        ++files;
        if (entry.path().extension() == ".png")
            expectSamePicture(entry.path(), res / relative, relative.string().starts_with("ball_picture") ? 0 : 2);
        else
            EXPECT_EQ(bytesOf(entry.path()), bytesOf(res / relative)) << "differs from what the generator writes now";
    }
    EXPECT_GT(files, 0) << "the generator wrote nothing";
}
