#pragma once

namespace platform {

class Dialog;
class Icon;
class MemoryDC;

// Draws into a dialog's client area; valid while the dialog's onPaint runs.
class ClientDC {
public:
    explicit ClientDC(Dialog& dialog);

    // Plain copy of width x height pixels from (sourceX, sourceY) of the memory context.
    void bitBlt(int x, int y, int width, int height, const MemoryDC& source, int sourceX, int sourceY);
    void drawIcon(int x, int y, const Icon& icon);
    void eraseBackground();

private:
    Dialog& dialog_;
};

} // namespace platform
