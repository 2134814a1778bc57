// The review prompt in the real game scene on the local review service:
// which scene starts prompt, the stored state, and a completed or failed flow.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/LocalReviewService.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "game/services/StoreReviewManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;
using ReviewMode = engine::LocalReviewService::Mode;

namespace {

// Installs a new local service as the current one and returns a reference for reading its
// counters. The reference is taken before the move, since the pointer is null afterwards.
// Ownership goes to ReviewService, so the reference should not be used once another service is
// installed.
engine::LocalReviewService& UseReviews(ReviewMode mode) {
    auto service = std::make_unique<engine::LocalReviewService>(mode);
    engine::LocalReviewService& local = *service;
    engine::ReviewService::SetCurrent(std::move(service));
    return local;
}

class StoreReviewTest : public ::testing::Test {
protected:
    // Loads the scene as a first launch. The service has to be in place by then, because the scene
    // start may already ask for a review.
    explicit StoreReviewTest(ReviewMode mode = ReviewMode::Works) : reviews(UseReviews(mode)), game({test::SampleLevel(0, 1)}) {
        game.StepUntilLoaded();
        game.Step(2);
    }
    // Leaves a working service for later tests, also after a fixture that installed a failing one.
    // From here on `reviews` refers to the replaced service.
    ~StoreReviewTest() override { UseReviews(ReviewMode::Works); }
    // A scene start with the player at `level`.
    void StartAt(int32_t level) {
        GameManager::Instance->playerData.SetLevel(level);
        // Called directly in place of a scene reload, so one loaded scene can go through several
        // starts. The level must be set first, as the prompt depends on it.
        StoreReviewManager::Instance->IncrementSessionCount();
        game.Step();
    }
    bool Press(const char* name) {
        return static_cast<bool>(test::ui::Press(game.scene(), name, [this](int f) { game.Step(f); }));
    }
    engine::SettingsStore& store() { return engine::SettingsStore::Instance(); }

    // Declared before `game` on purpose: members are initialised in this order, so the service is
    // installed before the harness is built.
    engine::LocalReviewService& reviews;
    test::GameHarness game;
};

TEST_F(StoreReviewTest, OnlyLevelsEndingInOnePromptAndEachOnlyOnce) {
    EXPECT_EQ(reviews.requests(), 0) << "a first launch at level 0 asks nothing";
    struct Case {
        int32_t level;
        int requests;  // in all, after this scene start
        int32_t lastPrompt;
    };
    // The counts are running totals. Level 10 asks nothing, 11 asks and is stored, a second start
    // at 11 finds itself stored, and 12 does not end in one, so the total stays at 1.
    const Case cases[] = {{10, 0, 0}, {11, 1, 11}, {11, 1, 11}, {12, 1, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        StartAt(c.level);
        EXPECT_EQ(reviews.requests(), c.requests);
        EXPECT_EQ(store().GetInt("last_prompt_level", 0), c.lastPrompt);
        // Only the start that prompted has a dialog. Putting it off with "later" closes it without
        // rating the game, so the following cases are not held back by a finished flow.
        if (engine::ReviewDialog::Showing()) {
            ASSERT_TRUE(Press("review_later_btn"));
        }
    }
}

TEST_F(StoreReviewTest, AFlowCompletedAtTwentyOneMeansNoPromptEverAfter) {
    engine::LogCapture log;
    StartAt(21);
    ASSERT_NE(engine::ReviewDialog::Showing(), nullptr);
    EXPECT_FALSE(StoreReviewManager::HasRatedGame()) << "not before the flow ends";
    ASSERT_TRUE(Press("review_star_5"));
    EXPECT_EQ(engine::ReviewDialog::Showing()->stars(), 5);
    ASSERT_TRUE(Press("review_submit_btn"));
    EXPECT_EQ(engine::ReviewDialog::Showing(), nullptr);
    EXPECT_TRUE(StoreReviewManager::HasRatedGame());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Review Flow completed successfully"), 1);
    // A second store opened on the same folder has to read the file, so the value is known to be
    // written and not merely held in memory by the shared instance.
    engine::SettingsStore reopened(game.dataDir());
    EXPECT_EQ(reopened.GetInt("HasRatedGame", 0), 1) << "on disk";
    // 31 and 41 both end in one and differ from the stored 21, so only the rated flag can keep the
    // count at 1.
    StartAt(31);
    StartAt(41);
    EXPECT_EQ(reviews.requests(), 1);
}

// The mode goes through the base constructor because the scene is loaded there; changing it in a
// test body would come after the first scene start.
class FailingReviewTest : public StoreReviewTest {
protected:
    FailingReviewTest() : StoreReviewTest(ReviewMode::RequestFails) {}
};

TEST_F(FailingReviewTest, AFailedRequestAtTwentyOneWaitsForThirtyOne) {
    engine::LogCapture log;
    StartAt(21);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to request review flow: NetworkError"), 1);
    EXPECT_EQ(engine::ReviewDialog::Showing(), nullptr);
    // The request is counted but the flow stops there: nothing is launched, no dialog opens and
    // the game does not count as rated.
    EXPECT_EQ(reviews.launches(), 0);
    EXPECT_FALSE(StoreReviewManager::HasRatedGame());
    StartAt(21);
    EXPECT_EQ(reviews.requests(), 1) << "the level was stored: no retry at 21";
    // 31 differs from the stored 21 and the failure left the game unrated, so a second request
    // goes out and 31 is stored in turn.
    StartAt(31);
    EXPECT_EQ(reviews.requests(), 2);
    EXPECT_EQ(store().GetInt("last_prompt_level", 0), 31);
}

}  // namespace
