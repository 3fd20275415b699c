// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/status_line.h"

#include "cli/translate.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

// Shows the progress of a search on stderr from a background thread. The constructor starts the
// thread, which wakes at this interval, reads the watched counters and redraws the line; the
// destructor stops and joins it before erasing the line, so no late redraw can follow. The first
// line appears after one full interval, so a search that ends sooner shows none. The watched
// SearchProgress is held by reference and must outlive the object.
constexpr auto refreshInterval = std::chrono::milliseconds(250);

void writeError(const std::string& text)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

} // namespace

// The thread is the last member in the class, so everything run() uses is built before it starts;
// keep that order.
StatusLine::StatusLine(const SearchProgress& watched)
    : progress(watched),
      pattern(cli::translate("StatusLine", "Durchlauf %1, Suchtiefe %2, beste Qualität %3, %4 Stellungen, %5 s")),
      start(std::chrono::steady_clock::now()), thread(&StatusLine::run, this)
{
}

StatusLine::~StatusLine()
{
    {
        // Setting the flag under the lock keeps it from falling between the thread's test and its
        // wait, where the notification would be lost and the join delayed by up to one interval.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    writeError(clearStatusLine);
}

void StatusLine::run()
{
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, refreshInterval, [this] { return stopping; }))
        draw();
}

void StatusLine::draw() const
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Relaxed loads are enough for a display: the numbers may stem from slightly different
    // moments.
    writeError(clearStatusLine
               + cli::fillIn(pattern,
                             {std::to_string(progress.pass.load(std::memory_order_relaxed)),
                              std::to_string(progress.depthLimit.load(std::memory_order_relaxed) + 1),
                              std::to_string(progress.bestQuality.load(std::memory_order_relaxed)),
                              std::to_string(progress.movesTried.load(std::memory_order_relaxed)), seconds}));
}
