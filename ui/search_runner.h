// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>

// Runs one search at a time on a thread of its own, so that the window keeps painting,
// and hands the result to `done` on the thread of the receiver, from its event loop.
// Destroying the runner asks a running search to stop and waits for it; a result that
// arrives after that is dropped. The receiver must outlive the runner (own it as a
// member). The job must not throw: it turns its own failures into its result.
template <typename Result> class SearchRunner {
public:
    using Job = std::function<Result(std::stop_token)>;
    using Done = std::function<void(Result)>;

    explicit SearchRunner(QObject* receiver) : receiver_(receiver) {}
    ~SearchRunner()
    {
        if (thread_.joinable()) {
            thread_.request_stop();
            thread_.join();
        }
    }
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // False, and nothing starts, while a search runs.
    bool start(Job job, Done done)
    {
        if (running_)
            return false;
        if (thread_.joinable())
            thread_.join(); // the last search has delivered already; its thread is ending
        running_ = true;
        std::weak_ptr<SearchRunner*> alive = self_;
        thread_ = std::jthread(
            [receiver = receiver_, alive, job = std::move(job), done = std::move(done)](std::stop_token token) {
                auto result = std::make_shared<Result>(job(token));
                QMetaObject::invokeMethod(
                    receiver,
                    [alive, done, result] {
                        if (const auto runner = alive.lock()) {
                            (*runner)->running_ = false;
                            done(std::move(*result));
                        }
                    },
                    Qt::QueuedConnection);
            });
        return true;
    }

    // True from start until the result has been handed over.
    bool running() const { return running_; }

    // Asks the running search to stop; it hands over what it has found so far.
    void requestStop() { thread_.request_stop(); }

private:
    QObject* receiver_;
    bool running_ = false;
    std::shared_ptr<SearchRunner*> self_ = std::make_shared<SearchRunner*>(this);
    std::jthread thread_;
};
