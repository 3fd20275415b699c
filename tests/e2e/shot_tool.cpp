// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the end-to-end test's X server, served by one process for many shots: a
// program started for each shot took a tenth of a second of the processor every time.
//   shot_tool   reads window ids, one a line, from standard input; for each writes
//               "WIDTH HEIGHT\n" and then the window's pixels as the screen shows them,
//               four bytes each (0xffRRGGBB in the machine's order), row after row;
//               "0 0\n" for a window it cannot grab. Ends when standard input closes.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    std::string line;
    while (std::getline(std::cin, line)) {
        bool isNumber = false;
        const WId id = QString::fromStdString(line).trimmed().toULongLong(&isNumber);
        QImage image;
        if (isNumber && screen)
            image = screen->grabWindow(id).toImage().convertToFormat(QImage::Format_RGB32);
        std::printf("%d %d\n", image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            std::fwrite(image.constScanLine(y), 4, static_cast<std::size_t>(image.width()), stdout);
        std::fflush(stdout);
    }
    return 0;
}
