// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard of the end-to-end test's X server, from outside the program under test:
//   clipboard_tool set TEXT   takes the clipboard with TEXT, says "ready" on standard
//                             output and serves it until standard input closes
//   clipboard_tool get        writes the clipboard's text to standard output
#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (argc == 2 && std::strcmp(argv[1], "get") == 0) {
        std::fputs(clipboard->text().toUtf8().constData(), stdout);
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "set") != 0) {
        std::fputs("usage: clipboard_tool set TEXT | get\n", stderr);
        return 2;
    }
    clipboard->setText(QString::fromUtf8(argv[2]));
    std::puts("ready");
    std::fflush(stdout);
    // An X clipboard lives as long as its owner; the test ends it by closing our input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
