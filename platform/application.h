// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Makes the controls' look available before the first dialog is created.
void initCommonControls();

// The application object: run() opens the display, calls InitInstance and ends the
// process when it returns false; true would go on to an event loop of its own.
class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process's exit status. Without a display it says so in one line
    // on the standard error stream and returns 1.
    int run(int argc, char** argv);

protected:
    virtual bool InitInstance() { return true; }
    // The status run() returns when InitInstance returns false; 0 unless set.
    void setExitStatus(int status) { exitStatus_ = status; }

private:
    int exitStatus_ = 0;
};

} // namespace platform
