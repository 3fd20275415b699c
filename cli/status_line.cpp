#include "cli/status_line.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

constexpr auto refreshInterval = std::chrono::milliseconds(250);
constexpr char clearLine[] = "\r\033[K";

void writeError(const std::string& text)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

} // namespace

StatusLine::StatusLine(const SearchProgress& progress)
    : progress(progress)
    , start(std::chrono::steady_clock::now())
    , thread(&StatusLine::run, this)
{
}

StatusLine::~StatusLine()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    writeError(clearLine);
}

void StatusLine::run()
{
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, refreshInterval, [this] { return stopping; }))
        draw();
}

void StatusLine::draw() const
{
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char line[160];
    std::snprintf(line, sizeof line,
                  "%sDurchlauf %d, Suchtiefe %d, beste Qualität %d, %llu Stellungen, %.1f s",
                  clearLine, progress.pass.load(std::memory_order_relaxed),
                  progress.depthLimit.load(std::memory_order_relaxed) + 1,
                  progress.bestQuality.load(std::memory_order_relaxed),
                  static_cast<unsigned long long>(progress.movesTried.load(std::memory_order_relaxed)),
                  seconds);
    writeError(line);
}
