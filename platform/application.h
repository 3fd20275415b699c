#pragma once

namespace platform {

class Dialog;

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

    Dialog* mainWindow() const { return mainWindow_; }

protected:
    // The framework's own start-up; nothing to do over Qt.
    virtual bool InitInstance() { return true; }
    void setMainWindow(Dialog* dialog) { mainWindow_ = dialog; }

private:
    Dialog* mainWindow_ = nullptr;
};

} // namespace platform
