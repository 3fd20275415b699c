// The artwork in res/ is generated; drawing it again must give the same pictures,
// so a change to the generator cannot leave stale files behind (or the reverse).
#include "child_process.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TemporaryFolder {
public:
    TemporaryFolder()
        : path_(fs::temp_directory_path() / ("globulon-artwork-" + std::to_string(::getpid())))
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

// Compared pixel by pixel, not byte by byte: another PNG encoder may compress differently.
void expectSamePicture(const fs::path& generated, const fs::path& committed)
{
    const QImage want(QString::fromStdString(generated.string()));
    const QImage got(QString::fromStdString(committed.string()));
    ASSERT_FALSE(want.isNull());
    ASSERT_FALSE(got.isNull()) << "missing or unreadable in res/";
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got.hasAlphaChannel(), want.hasAlphaChannel());
    EXPECT_TRUE(got.convertToFormat(QImage::Format_ARGB32) == want.convertToFormat(QImage::Format_ARGB32))
        << "differs from what the generator draws now";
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
            expectSamePicture(entry.path(), res / relative);
        else
            EXPECT_EQ(bytesOf(entry.path()), bytesOf(res / relative)) << "differs from what the generator writes now";
    }
    EXPECT_GT(files, 0) << "the generator wrote nothing";
}
