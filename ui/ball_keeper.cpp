// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <iostream>
#include <utility>

namespace {

// A kept ball is a few hundred bytes; anything much larger is no ball of ours.
constexpr qint64 largestKeptFile = 64 * 1024;
const QString fileName = QStringLiteral("ball.txt");
const QString setAsideSuffix = QStringLiteral(".bad");

} // namespace

BallKeeper::BallKeeper() : BallKeeper(standardFolder()) {}

BallKeeper::BallKeeper(QString folder) : folder_(std::move(folder)) {}

QString BallKeeper::standardFolder()
{
    // A relative path in the variable counts as unset.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/globulon");
}

QString BallKeeper::filePath() const
{
    return folder_ + QLatin1Char('/') + fileName;
}

// Writes the full message with the folder to the error stream and returns a shorter one for the
// window. Callers set failedOnce_ around it, so that one keeper reports this only once.
QString BallKeeper::cannotKeepNotice() const
{
    std::cerr << QCoreApplication::translate("BallKeeper",
                                             "Globulon: Der Ball kann nicht aufbewahrt werden, in %1 "
                                             "lässt sich nicht schreiben.")
                     .arg(folder_)
                     .toStdString()
              << std::endl;
    return QCoreApplication::translate("BallKeeper",
                                       "Der Ball kann nicht aufbewahrt werden: der Ordner ist nicht "
                                       "beschreibbar.");
}

BallKeeper::Start BallKeeper::start()
{
    Start result;
    // mkpath also succeeds if the folder already exists. A folder that cannot be written does not
    // end the start: a ball in it is still read and returned together with the notice.
    const bool writable = QDir().mkpath(folder_) && QFileInfo(folder_).isWritable();
    if (!writable) {
        // The user is told now, so a later failure in keep stays quiet.
        failedOnce_ = true;
        result.notice = cannotKeepNotice();
    }
    QFile file(filePath());
    // No file is the normal first start and not a fault; the result has no ball and at most the
    // notice about the folder.
    if (!file.exists())
        return result;

    // Damaged is assumed until the text has been parsed, so a file that does not open, is too
    // large or fails while being read takes the same path as a broken one.
    KeptBallFault fault = KeptBallFault::damaged;
    if (file.open(QIODevice::ReadOnly) && file.size() <= largestKeptFile) {
        // One byte more than allowed is requested, so a file that has grown since the size check
        // shows up as too long instead of being cut off unnoticed.
        const QByteArray text = file.read(largestKeptFile + 1);
        if (text.size() <= largestKeptFile && file.error() == QFileDevice::NoError) {
            const KeptBallReading reading = readKeptBall(std::string_view(text.constData(), std::size_t(text.size())));
            fault = reading.fault;
            if (fault == KeptBallFault::none) {
                result.ball = reading.ball;
                holdsBall_ = true;
                return result;
            }
        }
    }
    file.close();

    // Set aside, so that the next change does not write over what the user may want back.
    const QString aside = filePath() + setAsideSuffix;
    // QFile::rename does not replace an existing file, so an earlier one set aside has to go
    // first; only the latest is kept.
    QFile::remove(aside);
    const bool moved = QFile::rename(filePath(), aside);
    // If the renaming failed, the message names the place where the file still lies.
    const QString where = moved ? aside : filePath();
    const QString line = fault == KeptBallFault::newer
        ? QCoreApplication::translate("BallKeeper",
                                      "Der aufbewahrte Ball stammt von einer neueren "
                                      "Version von Globulon; er liegt jetzt in %1.")
        : QCoreApplication::translate("BallKeeper",
                                      "Der aufbewahrte Ball war nicht lesbar; er "
                                      "liegt jetzt in %1.");
    std::cerr << "Globulon: " << line.arg(where).toStdString() << std::endl;
    // A notice about the folder takes precedence, as there is room for one line; the error stream
    // has both messages.
    if (result.notice.isEmpty())
        result.notice = fault == KeptBallFault::newer
            ? QCoreApplication::translate("BallKeeper",
                                          "Aufbewahrter Ball einer neueren Version "
                                          "beiseitegelegt. Neu beginnen.")
            : QCoreApplication::translate("BallKeeper",
                                          "Aufbewahrter Ball nicht lesbar, "
                                          "beiseitegelegt. Neu beginnen.");
    return result;
}

void BallKeeper::keep(const KeptBall& ball)
{
    const std::string text = keptBallText(ball);
    QSaveFile file(filePath());
    // The order matters: the folder must exist before QSaveFile can create its temporary file
    // there, and commit runs only after a complete write. If a step fails, the file kept before
    // stays as it was.
    const bool written = QDir().mkpath(folder_) && file.open(QIODevice::WriteOnly)
        && file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    // After a failure the file no longer matches the ball shown, even if an earlier write had
    // succeeded.
    holdsBall_ = written;
    // failedOnce_ is not reset by a success, so a failure after a good write is quiet too.
    if (written || failedOnce_)
        return;
    failedOnce_ = true;
    notice_ = cannotKeepNotice();
}

QString BallKeeper::takeNotice()
{
    // The notice is handed over and cleared in one step, so a second call returns an empty string.
    return std::exchange(notice_, QString());
}
