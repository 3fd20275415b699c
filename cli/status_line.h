// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/search_progress.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Back to the start of the line and erased to its end: how a status line is redrawn.
inline constexpr char clearStatusLine[] = "\r\033[K";

// A one-line status of the running search on stderr, refreshed a few times a second
// from a thread of its own and cleared when the object goes away.
class StatusLine {
public:
    explicit StatusLine(const SearchProgress& watched);
    ~StatusLine();

    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

private:
    void run();
    void draw() const;

    const SearchProgress& progress;
    const std::string pattern; // translated before the thread starts
    const std::chrono::steady_clock::time_point start;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};
