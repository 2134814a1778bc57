/*
 * Follows pooled coins from the split of a reward, through the scatter and the flight to the shot,
 * to collection and its sound. SpawnCoins takes coins out of the pool that the first fixture
 * registers, and a collected coin goes back there inactive. Tests of a single stage stop the
 * coin's own timed sequence first and then set its state by hand. The second fixture adds the
 * managers and a silent audio backend, so the clip choice can be read from the audio sources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/storage/SettingsStore.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/GameManager.h"
#include "game/levels/ObjectsManager.h"
#include "game/player/CoinTemp.h"
#include "game/services/SoundManager.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

using engine::GameObject;
using game::CoinTemp;

namespace {

// A pool of 12 coins (a ball with a body, as the game's coin), with physics and no floor.
class CoinTempTest : public test::CoreFixture {
protected:
    CoinTempTest() {
        scene->AddSystem<engine::PhysicsWorld>();
        // The template has to be registered before AddObject asks for it by name, and the
        // destructor clears the registry, so that the next fixture starts without it.
        engine::Templates::Register("Coin", [](GameObject& root) {
            auto* coin = root.AddComponent<CoinTemp>();
            auto* ball = root.AddComponent<engine::SphereCollider>();
            ball->SetRadius(0.25f);
            coin->myVolume = ball;
            coin->rb = root.AddComponent<engine::Rigidbody>();
            // Coins wait in the pool as kinematic bodies. Spawning switches this off for the
            // scatter, and coming to rest or timing out switches it on again.
            coin->rb->SetKinematic(true);
        });
        pools = GameObject::Create("ObjectsManager")->AddComponent<game::ObjectsManager>();
        pools->AddObject(CoinTemp::kPoolTag, "Coin", 12);
    }
    ~CoinTempTest() override { engine::Templates::Clear(); }

    // Walks all queues under the coin tag and keeps the active objects. A reference may have gone
    // empty, so it is tested before use.
    std::vector<CoinTemp*> ActiveCoins() {
        std::vector<CoinTemp*> out;
        for (auto& queue : pools->poolDictionary[CoinTemp::kPoolTag].queues)
            for (auto& ref : queue)
                if (ref && ref->activeSelf()) out.push_back(ref->GetComponent<CoinTemp>());
        return out;
    }
    game::ObjectsManager* pools;
};

// The coin pool with the game and sound managers, so collected coins play their clips.
class CoinSoundTest : public CoinTempTest {
protected:
    CoinSoundTest() {
        // The store is opened on this fixture's own directory before the managers exist, so
        // whatever they load or save goes there.
        engine::SettingsStore::Open(dir.path());
        scene->AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        sound = engine::GameObject::Create("SoundManager")->AddComponent<game::SoundManager>();
        Step();
    }
    ~CoinSoundTest() override {
        // The pointers are compared without touching the object behind `sound`, and it is
        // destroyed only while it is still the registered instance.
        if (game::SoundManager::Instance == sound) engine::GameObject::DestroyImmediate(&sound->gameObject());
        engine::SettingsStore::Open(dir.path() / "unused");
    }
    // Collects one coin carrying `clips`; the names of the clips it set playing.
    std::vector<std::string> Collect(const std::vector<game::SoundManager::Clip>& clips) {
        CoinTemp::SpawnCoins({0, 0, 0}, 1, 1);
        CoinTemp* coin = ActiveCoins().at(0);
        // Without this the spawn's scatter would go on running beside the direct call to Reach.
        coin->StopAllSequences();
        coin->collectSFX = clips;
        coin->Reach();
        std::vector<std::string> played;
        for (auto* source : sound->gameObject().GetComponents<engine::AudioSource>())
            if (source->isPlaying()) {
                played.push_back(source->clip()->name());
                EXPECT_FLOAT_EQ(source->volume(), 0.4f);
                // Stopped by hand, as no real playback ends it here. Otherwise the clip could be
                // counted again for the next coin.
                source->Stop();
            }
        Step();
        return played;
    }
    test::TempDir dir;
    game::SoundManager* sound;
};

}  // namespace

TEST_F(CoinTempTest, RewardsSplitOverPiecesWithTheRemainderFirstAndAtLeastOneEach) {
    struct Case {
        int reward, pieces;
        std::vector<int> values;
    };
    // The remainder goes to the first pieces: 12 over 5 is 2 each with 2 left, so two coins get 3.
    // With less than one per piece the minimum of 1 wins, so 3 over 5 pays out 5 in total.
    const Case cases[] = {
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {12, 5, {3, 3, 2, 2, 2}},
        {0, 5, {1, 1, 1, 1, 1}},
        {3, 5, {1, 1, 1, 1, 1}},
        {7, 1, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reward << " over " << c.pieces);
        std::vector<int> values;
        for (int i = 0; i < c.pieces; ++i) values.push_back(CoinTemp::PieceValue(c.reward, c.pieces, i));
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(CoinTempTest, SpawnCoinsDropsAPooledRingOfRadiusOnePointFiveAndPushesEachOutward) {
    const glm::vec3 center{4.f, 1.f, -2.f};
    CoinTemp::SpawnCoins(center, 12, 5);
    std::vector<CoinTemp*> coins = ActiveCoins();
    ASSERT_EQ(coins.size(), 5u);
    int total = 0;
    for (CoinTemp* coin : coins) {
        const glm::vec3 p = coin->transform().position();
        // The ring is flat: its radius is measured in x and z only, and every coin starts at the
        // height of the centre.
        EXPECT_NEAR(std::hypot(p.x - center.x, p.z - center.z), 1.5f, 1e-4f);
        EXPECT_FLOAT_EQ(p.y, center.y);
        EXPECT_FALSE(coin->rb->isKinematic()) << "scattering";
        EXPECT_FALSE(coin->CanMove);
        total += coin->_coinsValue;
    }
    EXPECT_EQ(total, 12);
    Step(3);
    for (CoinTemp* coin : ActiveCoins()) {
        const glm::vec3 out = coin->transform().position() - center;
        const glm::vec3 v = coin->rb->velocity();
        // A positive dot product of velocity and offset, taken in x and z, means that the coin is
        // moving away from the centre whatever its speed.
        EXPECT_GT(v.x * out.x + v.z * out.z, 0.f) << "pushed away from the centre";
    }

    CoinTemp::SpawnCoins(center, 5, 0);
    CoinTemp::SpawnCoins(center, 5, -1);
    EXPECT_EQ(ActiveCoins().size(), 5u) << "no pieces, no coins";
    // Five coins are still out, so ten more would make 15. The pool holds 12, and the rest are
    // left out without an error.
    CoinTemp::SpawnCoins(center, 50, 10);
    EXPECT_EQ(ActiveCoins().size(), 12u) << "only as many as the pool holds";
}

TEST_F(CoinTempTest, ACoinThatNeverRestsIsFixedAfterPointEightPlusItsTimeOut) {
    // With no floor the coin keeps falling faster than the threshold.
    CoinTemp::SpawnCoins({0, 10, 0}, 1, 1);
    CoinTemp* coin = ActiveCoins().at(0);
    Step(100);  // 1.67 s: still inside 0.8 s + 1 s
    EXPECT_FALSE(coin->CanMove);
    EXPECT_FALSE(coin->rb->isKinematic());
    Step(10);  // 1.83 s
    // 0.8 s plus the 1 s limit is 1.8 s, which lies between the two checks, and the frame counts
    // have to change if either time does.
    EXPECT_TRUE(coin->CanMove);
    EXPECT_TRUE(coin->rb->isKinematic());
    EXPECT_EQ(coin->rb->velocity(), glm::vec3(0.f));
}

TEST_F(CoinTempTest, ACoinIsCollectedWithinTheHorizontalReachWhateverTheHeight) {
    struct Case {
        glm::vec3 target;
        bool collected;
    };
    // The reach compares the squared distance in x and z with 0.15, so 0.3 * 0.3 + 0.2 * 0.2 =
    // 0.13 is inside even with the target 6 units up.
    const Case cases[] = {
        {{0.3f, 6.f, 0.2f}, true},    // 0.13 < 0.15, far above
        {{0.f, -3.f, 0.38f}, true},   // 0.1444
        {{0.3f, 0.f, 0.3f}, false},   // 0.18: flies in first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
        CoinTemp::SpawnCoins({0, 0, 0}, 1, 1);
        CoinTemp* coin = ActiveCoins().at(0);
        // A spawned coin begins 1.5 from its centre and scatters. Stopping that, moving it to the
        // origin and allowing the flight by hand makes the distance to the target exactly the one
        // in the case.
        coin->StopAllSequences();
        coin->ResetCoin();
        coin->transform().SetPosition({0, 0, 0});
        coin->CanMove = true;
        GameObject* shot = GameObject::Create("shot");
        shot->transform().SetPosition(c.target);
        coin->target = &shot->transform();
        Step();
        EXPECT_EQ(coin->isReached, c.collected);
        EXPECT_EQ(coin->gameObject().activeSelf(), !c.collected) << "a collected coin goes back to its pool";
        if (!c.collected) {
            const glm::vec3 p = coin->transform().position();
            EXPECT_NEAR(glm::length(p), 20.f / 60.f, 1e-3f) << "moved by moveSpeed x frame time towards the shot";
            // The target is about 0.424 away and one frame covers 0.333, which leaves about 0.09.
            // That is well within reach, so a few more frames are enough.
            Step(3);
            EXPECT_TRUE(coin->isReached);
        }
        GameObject::DestroyImmediate(shot);
    }
}

TEST_F(CoinSoundTest, ACollectedCoinPlaysOneClipOfItsListAtRandom) {
    std::vector<game::SoundManager::Clip> clips;
    for (const char* name : {"a", "b", "c"})
        clips.push_back(engine::Synth::MakeClip(name, engine::Synth::Tone(engine::Waveform::Sine, 440.f, 0.05f)));
    const std::vector<std::string> names{"a", "b", "c"};
    constexpr std::uint64_t kSeed = 11;
    engine::Random::InitState(kSeed);
    // The spawn's scatter force is the only other draw: a mirror of the
    // stream makes it too and then picks the clip, upper bound excluded.
    engine::RandomState mirror(kSeed);
    std::vector<std::string> played, expected;
    for (int i = 0; i < 12; ++i) {
        // This draw has to come before the clip's, in the order the coin makes them. A further
        // random draw anywhere in spawning or collecting would shift the stream and break the
        // expected list.
        mirror.Range(4.f, 8.f);
        expected.push_back(names[static_cast<size_t>(mirror.Range(0, 3))]);
        const std::vector<std::string> one = Collect(clips);
        ASSERT_EQ(one.size(), 1u);
        played.push_back(one[0]);
    }
    EXPECT_EQ(played, expected);
    std::vector<std::string> inTurn;
    for (size_t i = 0; i < played.size(); ++i) inTurn.push_back(names[i % names.size()]);
    // This check and the next depend on the seed: twelve draws have to differ from a, b, c in turn
    // and include every name, so another seed or count may need a new choice.
    EXPECT_NE(played, inTurn) << "the clips are drawn, not taken in turn";
    for (const std::string& name : names) EXPECT_NE(std::count(played.begin(), played.end(), name), 0) << name;
}

TEST_F(CoinSoundTest, AnEmptyClipListOrAMissingClipIsSkippedSilently) {
    engine::LogCapture log;
    using Clips = std::vector<game::SoundManager::Clip>;
    // One list has no clips at all and the other holds a single null clip. Both have to end
    // without a sound or a log line.
    for (const Clips& clips : {Clips{}, Clips{nullptr}}) {
        const int before = game::GameManager::Instance->collected_Coins;
        EXPECT_TRUE(Collect(clips).empty());
        EXPECT_EQ(game::GameManager::Instance->collected_Coins, before + 1) << "the coin is still counted";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}
