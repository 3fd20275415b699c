// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests run inside one application object on Qt's offscreen platform. It lives
// in main so that it goes before Qt's own static objects at exit.
#include "platform/dialog_template.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// A modal window or popup menu that no test answers within this time fails the test
// and is closed, so that the run goes on instead of hanging.
constexpr int unansweredLimitMs = 10000;

// The window keeps its ball in $XDG_STATE_HOME: every test starts with a folder of its own,
// so that none sees what another kept, and the user's own folder is never touched.
class FreshStateFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_ = std::make_unique<QTemporaryDir>();
        setenv("XDG_STATE_HOME", folder_->path().toLocal8Bit().constData(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

    std::unique_ptr<QTemporaryDir> folder_;
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings the window keeps (the step list's choice) go to a folder of this run only.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateFolder); // owned by the test framework
    QApplication application(argc, argv);

    // A message box that a test did not ask to answer fails it at once.
    platform::ScopedMessageBoxPresenter unexpected([](const platform::MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box \"" << request.caption.toStdString()
                      << "\": " << request.text.toStdString();
        return platform::IDOK;
    });

    QTimer watchdog;
    QElapsedTimer open;
    QWidget* seen = nullptr;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activePopupWidget();
        if (!modal)
            modal = QApplication::activeModalWidget();
        if (modal != seen) {
            seen = modal;
            open.start();
        } else if (modal && open.elapsed() > unansweredLimitMs) {
            ADD_FAILURE() << "unanswered modal window \"" << modal->windowTitle().toStdString() << "\"";
            modal->close();
            seen = nullptr;
        }
    });
    watchdog.start(100);

    return RUN_ALL_TESTS();
}
