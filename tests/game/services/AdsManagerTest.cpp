// The ad manager on the local ad service, in the real game scene: its
// answers come from the service's worker through the main-thread queue.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/services/AdOverlay.h"
#include "engine/services/LocalAdService.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;
using Mode = engine::LocalAdService::Mode;
using Rating = engine::MaxAdContentRating;

namespace {

// The reference is taken before the move, because `service` is null afterwards; ownership goes to
// SetCurrent and the caller only borrows.
engine::LocalAdService& UseAds(Mode mode) {
    auto service = std::make_unique<engine::LocalAdService>(mode);
    engine::LocalAdService& local = *service;
    engine::AdService::SetCurrent(std::move(service));
    return local;
}

// One start-up condition and its result. An empty `age` means that no age is written to the store,
// and `rating` is checked only where `starts` is true.
struct AgeCase {
    std::optional<float> age;
    bool gate;
    bool starts;
    Rating rating;
};

TEST(AdsManagerStartTest, TheStoredAgeSetsTheRatingAndTheGateHoldsTheStartBack) {
    // The ages sit on both sides of the limits: 17 gives PG, 18 and 20 give T, 20.5 already gives
    // MA, and no age gives G. The gate blocks the start only when no age is stored; with 30 stored
    // the manager starts despite it.
    const std::vector<AgeCase> cases = {
        {17.f, false, true, Rating::PG}, {18.f, false, true, Rating::T},  {20.f, false, true, Rating::T},
        {20.5f, false, true, Rating::MA}, {std::nullopt, false, true, Rating::G}, {30.f, true, true, Rating::MA},
        {std::nullopt, true, false, Rating::G},
    };
    for (const AgeCase& c : cases) {
        // The service is installed before the harness builds the scene. Age and gate are then set
        // before the 60 frames in which the manager is expected to start.
        engine::LocalAdService& service = UseAds(Mode::Fill);
        test::GameHarness game({test::SampleLevel(1, 1)}, -1, true);
        if (c.age) engine::SettingsStore::Instance().SetFloat("Player_Age", *c.age);
        UIManager::Instance->UseAgeGate = c.gate;
        game.Step(60);
        // The -1 only labels a failure message for the cases without an age; it is never stored.
        const float age = c.age.value_or(-1.f);
        EXPECT_EQ(AdsManager::Instance->_AdsManagerInitializd, c.starts) << age << " gate " << c.gate;
        if (c.starts) {
            EXPECT_EQ(service.requestConfiguration().maxAdContentRating, c.rating) << age;
        }
    }
    // Leaves a filling service as the current one for whatever runs next in this process.
    UseAds(Mode::Fill);
}

class AdsManagerTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so `service_` must stay above
    // `game`: the scene then starts with the ad service of the chosen mode already in place.
    explicit AdsManagerTest(Mode mode = Mode::Fill) : service_(UseAds(mode)), game({test::SampleLevel(1, 1)}) {
        game.StepUntilLoaded();
        // Started, and the first advertisements loaded.
        game.Step(120);
        ads = AdsManager::Instance;
    }
    // This body runs before `game` is destroyed, so the service is exchanged while the scene still
    // exists. `service_` belongs to the earlier service and is not used from here on.
    ~AdsManagerTest() override { UseAds(Mode::Fill); }
    // Shows the rewarded advertisement, watches it for `seconds`, then closes it.
    std::optional<bool> WatchRewarded(float seconds) {
        // Stays empty until the callback runs, so a caller can tell "never reported" from
        // "reported no reward".
        std::optional<bool> reported;
        ads->ShowRewardedAd([&](bool earned) { reported = earned; });
        // When no advertisement came up there is nothing to watch or close, and the result is
        // whatever the call itself reported.
        if (engine::AdOverlay::Showing()) {
            // Seconds become frames at 60 a second: 2 s are 120 frames.
            game.Step(static_cast<int>(seconds * 60.f));
            EXPECT_TRUE(Press("ad_close_btn"));
            game.Step(2);
        }
        return reported;
    }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }

    engine::LocalAdService& service_;
    test::GameHarness game;
    AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, ARewardedAdPaysOnlyWhenWatchedToTheEndAndThenHoldsOneInterstitialBack) {
    ASSERT_TRUE(ads->_AdsManagerInitializd);
    ASSERT_TRUE(ads->IsAdAvailable(AdsManager::AdType::Rewarded));
    EXPECT_EQ(WatchRewarded(2.f), false) << "closed early";
    EXPECT_TRUE(ads->_CanShowInterstitialAds);
    game.Step(90);  // the next one loads
    ASSERT_TRUE(ads->IsAdAvailable(AdsManager::AdType::Rewarded));
    // Half a second beyond the full length, so that the reward does not hang on the exact frame at
    // which the countdown ends.
    EXPECT_EQ(WatchRewarded(engine::AdOverlay::kRewardedSeconds + 0.5f), true);
    EXPECT_FALSE(ads->_CanShowInterstitialAds);
    // The interstitial right after is refused once; the next one shows.
    ASSERT_TRUE(ads->IsAdAvailable(AdsManager::AdType::Interstitial));
    // The refusal itself uses up the hold: no frame is stepped before the next call, and that one
    // shows.
    EXPECT_EQ(ads->ShowInterstitialAd(), AdsManager::AdStates::CantShow);
    EXPECT_EQ(engine::AdOverlay::Showing(), nullptr);
    EXPECT_EQ(ads->ShowInterstitialAd(), AdsManager::AdStates::Show);
    ASSERT_NE(engine::AdOverlay::Showing(), nullptr);
    EXPECT_FALSE(engine::AdOverlay::Showing()->canClose()) << "an interstitial is closed only after its countdown";
    // The cast drops any fraction of a frame; the two extra frames carry the countdown surely past
    // its end.
    game.Step(static_cast<int>(engine::AdOverlay::kInterstitialSeconds * 60.f) + 2);
    EXPECT_TRUE(Press("ad_close_btn"));
    game.Step(2);
    EXPECT_FALSE(ads->IsAdAvailable(AdsManager::AdType::Interstitial)) << "the next one is still loading";
    game.Step(90);
    EXPECT_TRUE(ads->IsAdAvailable(AdsManager::AdType::Interstitial));
}

class AdsManagerNoFillTest : public AdsManagerTest {
protected:
    AdsManagerNoFillTest() : AdsManagerTest(Mode::NoFill) {}
};

TEST_F(AdsManagerNoFillTest, WithNothingLoadedARewardedAdReportsNoRewardAtOnce) {
    ASSERT_TRUE(ads->_AdsManagerInitializd);
    for (auto type : {AdsManager::AdType::Banner, AdsManager::AdType::Interstitial, AdsManager::AdType::Rewarded})
        EXPECT_FALSE(ads->IsAdAvailable(type)) << static_cast<int>(type);
    std::optional<bool> reported;
    ads->ShowRewardedAd([&](bool earned) { reported = earned; });
    // No frame is stepped after the request, so the callback must have run inside ShowRewardedAd.
    // An empty optional does not equal false, so a missing report fails here too.
    EXPECT_EQ(reported, false);
    EXPECT_FALSE(ads->_rewardAdActive);
    // With nothing loaded the answer is FailedShow, as distinct from the CantShow given while a
    // reward holds the interstitial back.
    EXPECT_EQ(ads->ShowInterstitialAd(), AdsManager::AdStates::FailedShow);
    EXPECT_EQ(engine::AdOverlay::Showing(), nullptr);
}

}  // namespace
