/*
 * Holds actions in two lists under one mutex: those ready to run and those waiting for a later
 * frame. Drain first moves the waiting actions whose frame has passed to the back of the ready
 * queue, then runs that queue until it is empty.
 */
#include "engine/core/MainQueue.h"

#include <deque>
#include <fmt/format.h>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
std::vector<std::pair<int64_t, std::function<void()>>> g_nextFrame;

// Takes one action and releases the lock before it runs, so the action itself can call Post
// without a deadlock.
bool PopFront(std::function<void()>& out) {
    std::lock_guard lock(g_mutex);
    if (g_queue.empty()) return false;
    out = std::move(g_queue.front());
    g_queue.pop_front();
    return true;
}

}  // namespace

void MainQueue::Post(std::function<void()> action) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
}

void MainQueue::PostNextFrame(std::function<void()> action) {
    std::lock_guard lock(g_mutex);
    g_nextFrame.emplace_back(Time::frameCount(), std::move(action));
}

void MainQueue::Drain() {
    {
        std::lock_guard lock(g_mutex);
        const int64_t frame = Time::frameCount();
        std::vector<std::pair<int64_t, std::function<void()>>> later;
        for (auto& [postedIn, action] : g_nextFrame) {
            // An action posted in frame 7 stays here while frame 7 drains and moves over in frame
            // 8.
            if (postedIn < frame)
                g_queue.push_back(std::move(action));
            else
                later.emplace_back(postedIn, std::move(action));
        }
        g_nextFrame.swap(later);
    }
    std::function<void()> action;
    while (PopFront(action)) {
        if (!action) continue;
        try {
            action();
        } catch (...) {
            // A failing action is logged and the rest still run.
            Log::Exception("MainQueue > an action failed", std::current_exception());
        }
    }
}

void MainQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
    g_nextFrame.clear();
}

}  // namespace engine
