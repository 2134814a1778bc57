/*
 * Tests a single audio clip and the shared library that finds clips by name, including clips still
 * being made. A maker announces a name with Expect and later settles it with Register or Abandon;
 * Get waits for that, TryGet does not. The library and the worker mode are shared state, so tests
 * that use them clear the library first.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace {

using engine::AudioClip;
using engine::AudioClips;

TEST(AudioClipTest, LengthFollowsTheSampleRate) {
    // 22050 samples last half a second here and a full second below, which fixes the default rate
    // at 44100.
    EXPECT_FLOAT_EQ(AudioClip("a", std::vector<float>(22050)).length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip("b", std::vector<float>(22050), 22050).length(), 1.f);
    EXPECT_FLOAT_EQ(AudioClip("c", {}).length(), 0.f);
}

TEST(AudioClipTest, BadSamplesAreRefusedWithTheirPlace) {
    EXPECT_THROW(AudioClip("rate", {0.f}, 0), std::invalid_argument);
    try {
        AudioClip("boom", {0.f, 0.1f, std::numeric_limits<float>::quiet_NaN()});
        // Reached only if the constructor did not throw.
        FAIL() << "a NaN sample was accepted";
    } catch (const std::invalid_argument& e) {
        // The place counts from 0, so the third sample is reported as sample 2.
        EXPECT_STREQ(e.what(), "AudioClip 'boom': sample 2 is not a finite number");
    }
}

TEST(AudioClipTest, LibraryFindsClipsByName) {
    AudioClips::Clear();
    auto first = std::make_shared<AudioClip>("coin", std::vector<float>{0.f});
    auto second = std::make_shared<AudioClip>("coin", std::vector<float>{0.f, 0.f});
    AudioClips::Register(first);
    EXPECT_EQ(AudioClips::Get("coin"), first);
    // Registering a name again replaces the earlier clip. Names are also matched with their case,
    // as the lookup of "Coin" shows.
    AudioClips::Register(second);
    EXPECT_EQ(AudioClips::Get("coin"), second);
    EXPECT_EQ(AudioClips::Get("Coin"), nullptr);

    engine::LogCapture log;
    // A null clip is logged and does not throw.
    AudioClips::Register(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the clip is null"), 1);
    AudioClips::Clear();
    EXPECT_EQ(AudioClips::Get("coin"), nullptr);
}

// Music is made on workers: a clip announced before it exists is waited for,
// so a match never starts silent; an abandoned one gives null at once.
TEST(AudioClipTest, AnAnnouncedClipIsWaitedForUntilItIsMadeOrAbandoned) {
    AudioClips::Clear();
    AudioClips::Expect("track");
    AudioClips::Expect("dropped");
    EXPECT_EQ(AudioClips::TryGet("track"), nullptr) << "TryGet never waits";
    auto made = std::make_shared<AudioClip>("track", std::vector<float>{0.f, 0.5f});
    // The delay lets the Get below begin before the clip exists, so that it really has to wait.
    // The other name is abandoned only after that, from the same thread.
    std::thread maker([made] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        AudioClips::Register(made);
        AudioClips::Abandon("dropped");
    });
    EXPECT_EQ(AudioClips::Get("track"), made);
    EXPECT_EQ(AudioClips::Get("dropped"), nullptr);
    maker.join();
    // Nobody will ever register this name, so Get must return without waiting.
    EXPECT_EQ(AudioClips::Get("never announced"), nullptr);
}

// The browser's way: the makers are queued jobs, and a Get runs them on the
// caller's thread, in their order, only as far as the clip it waits for.
TEST(AudioClipTest, WithoutThreadsGetRunsTheQueuedMakersItWaitsFor) {
    AudioClips::Clear();
    // Applies to the whole program, so it is switched back at the end of the test.
    engine::Workers::UseThreads(false);
    std::vector<engine::Job> makers;
    for (const char* name : {"first", "second", "third"}) {
        AudioClips::Expect(name);
        // The job runs after the loop has moved on, so it captures the name by value; the pointer
        // stays good because it points to a string literal.
        makers.emplace_back([name](engine::StopToken) {
            AudioClips::Register(std::make_shared<AudioClip>(name, std::vector<float>{0.f}));
        });
    }
    // Runs the jobs for "first" and "second" and stops there, leaving "third" in the queue.
    ASSERT_NE(AudioClips::Get("second"), nullptr);
    EXPECT_EQ(AudioClips::TryGet("third"), nullptr) << "a job not needed yet waits for its turn";
    // Returns true as there was a job left to run, and false further down once the queue is empty.
    EXPECT_TRUE(engine::Workers::RunQueued());
    EXPECT_NE(AudioClips::TryGet("third"), nullptr);
    EXPECT_FALSE(engine::Workers::RunQueued());
    engine::Workers::UseThreads(true);
    AudioClips::Clear();
}

}  // namespace
