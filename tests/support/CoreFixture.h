/*
 * Clears the process-wide clock, main queue and timers before it makes and activates a scene, so
 * that tests do not affect each other; stepping then runs that scene's frames.
 */
#pragma once
// A fresh scene and clock per test, stepped at a fixed frame time.
#include <gtest/gtest.h>

#include "engine/core/MainQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"

namespace test {

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        engine::Time::Reset();
        engine::MainQueue::Clear();
        engine::TimerService::Clear();
        engine::TimerService::UseFrameClock(true);
        scene = std::make_unique<engine::Scene>();
        scene->MakeActive();
    }
    ~CoreFixture() override {
        // The scene goes first, so whatever its objects queue while being destroyed is cleared as
        // well.
        scene.reset();
        engine::MainQueue::Clear();
        engine::TimerService::Clear();
    }
    void Step(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) scene->Frame(dt);
    }
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace test
