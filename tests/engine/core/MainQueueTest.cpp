/*
 * Posts work to MainQueue from several threads and checks that a stepped frame runs it on the main
 * thread, in order per producer. Items posted during the drain run in the same frame, while
 * PostNextFrame holds its item for the following one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {
class MainQueueTest : public test::CoreFixture {};
}

TEST_F(MainQueueTest, DrainsInOrderFromManyThreadsAndRunsItemsPostedDuringTheDrain) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                MainQueue::Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++wrongThread;
                    // Needs no lock: items run one after another on the main thread, and the
                    // producers only post.
                    seen[t].push_back(i);
                });
        });
    // Joining first guarantees that all 2000 items are queued before the single Step that must run
    // them.
    for (auto& p : producers) p.join();

    std::vector<std::string> order;
    MainQueue::Post([&] {
        order.push_back("first");
        MainQueue::Post([&] { order.push_back("posted during drain"); });
        MainQueue::PostNextFrame([&] { order.push_back("next frame"); });
    });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "posted during drain"}));
    for (int t = 0; t < kThreads; ++t) {
        // Stops the test on a wrong size, before the loop below indexes the vector.
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "per-producer order kept";
    }
    EXPECT_EQ(wrongThread, 0);
    Step();
    EXPECT_EQ(order.back(), "next frame");
}
