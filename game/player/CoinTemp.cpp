/*
 * Runs a coin from burst to pickup. SpawnCoins takes coins from the pool and hands each its share
 * through Initialize, which clears the coin's last use and starts ScatterThenReturn. Physics moves
 * the coin until that sequence sets CanMove; from then on Update steers it to the shot and Reach
 * pays it out. CanMove and isReached thus decide who moves the coin and whether it still counts.
 */
#include "game/player/CoinTemp.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/levels/ObjectsManager.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/player/Text3DTemp.h"
#include "game/services/SoundManager.h"

namespace game {

int CoinTemp::PieceValue(int rewardValue, int coinsCount, int index) {
    // The remainder goes to the first pieces: 10 over 3 gives 4, 3, 3. With the minimum of 1 the
    // sum can pass the reward, as 2 over 5 pays 5.
    const int value = rewardValue / coinsCount + (index < rewardValue % coinsCount ? 1 : 0);
    return value < 1 ? 1 : value;
}

void CoinTemp::SpawnCoins(glm::vec3 center, int rewardValue, int coinsCount) {
    if (coinsCount <= 0) return;
    ObjectsManager* pool = ObjectsManager::Instance;
    if (!pool) return;
    for (int i = 0; i < coinsCount; ++i) {
        // Even steps round the circle: four coins stand at 0, 90, 180 and 270 degrees, and each is
        // pushed outwards along its own angle.
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(coinsCount);
        const glm::vec3 position{center.x + 1.5f * std::cos(a), center.y, center.z + 1.5f * std::sin(a)};
        engine::GameObject* object = pool->Create(kPoolTag, position, glm::quat(1.f, 0.f, 0.f, 0.f));
        // The share of a skipped coin is not passed on to the others, since PieceValue goes by
        // index alone.
        if (!object) continue;
        if (auto* coin = object->GetComponent<CoinTemp>())
            coin->Initialize({std::cos(a), 0.5f, std::sin(a)}, PieceValue(rewardValue, coinsCount, i));
    }
}

void CoinTemp::Initialize(glm::vec3 pushDir, int coinValue) {
    // A pooled coin still carries the flags of its last use; without the reset, a set isReached
    // would keep it from being collected again.
    ResetCoin();
    _coinsValue = coinValue;
    StartSequence(ScatterThenReturn(pushDir, engine::Random::Range(4.f, 8.f)));
}

void CoinTemp::ResetCoin() {
    isReached = false;
    CanMove = false;
    if (!rb) return;
    rb->SetVelocity(glm::vec3(0.f));
    rb->SetAngularVelocity(glm::vec3(0.f));
    rb->SetKinematic(true);
}

engine::Sequence CoinTemp::ScatterThenReturn(glm::vec3 pushDir, float force) {
    if (rb) {
        rb->SetKinematic(false);
        rb->AddForce(engine::Normalized(pushDir) * force, engine::ForceMode::Impulse);
    }
    // The burst gets 0.8 seconds before its speed is tested. The timeout starts after that, so
    // with the default of 1 second a coin that keeps rolling flies off after about 1.8 seconds.
    co_await engine::Wait{0.8f};
    float timeout = waitForStopTimeout;
    while (rb && engine::Magnitude(rb->velocity()) > stopVelocityThreshold && timeout > 0.f) {
        timeout -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (rb) {
        rb->SetVelocity(glm::vec3(0.f));
        rb->SetAngularVelocity(glm::vec3(0.f));
        // Kinematic again, so that physics does not work against the positions Update sets.
        rb->SetKinematic(true);
    }
    CanMove = true;
}

void CoinTemp::Start() { FindTarget(); }

void CoinTemp::FindTarget() {
    Player* player = Player::Instance;
    ShotTemp* shot = player ? player->myShot.get() : nullptr;
    if (!shot) return;
    playerShot = shot;
    // playerShot and target are plain pointers and cannot tell when the shot is destroyed; this
    // reference can, and Update asks it first.
    shotLife_ = shot;
    target = &shot->transform();
}

void CoinTemp::Update() {
    // A coin taken before the shot existed, or whose shot is gone, looks again.
    if (playerShot && !shotLife_.get()) {
        // Both pointers lead to the same shot, so they are dropped together, before target is read
        // below.
        playerShot = nullptr;
        target = nullptr;
    }
    if (!target) FindTarget();
    if (!CanMove || isReached || !target) return;
    engine::Transform& self = transform();
    const glm::vec3 shot = target->position();
    const glm::vec3 d = shot - self.position();
    const float horizontal = d.x * d.x + d.z * d.z;
    // The distance is squared and ignores height: the coin is taken within about 0.39 units on the
    // ground, however far above or below the shot it is.
    if (horizontal < 0.15f) {
        Reach();
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (horizontal > 0.01f)
        self.SetRotation(engine::Slerp(self.rotation(), engine::LookRotation({d.x, 0.f, d.z}), rotationSpeed * dt));
    // The step is capped by speed and stops at the shot, so a long frame cannot carry the coin
    // past it.
    self.SetPosition(engine::MoveTowards(self.position(), shot, moveSpeed * dt));
}

void CoinTemp::Reach() {
    if (isReached) return;
    isReached = true;
    if (GameManager* game = GameManager::Instance) {
        // The sum saturates, so a huge total stays at its limit instead of wrapping to a negative
        // one.
        game->collected_Coins = engine::AddSaturated(game->collected_Coins, _coinsValue);
        // The text shows the running total, not this coin's worth.
        if (playerShot && shotLife_.get() && playerShot->text3DTemp)
            playerShot->text3DTemp->Initialize("<sprite index=0> " + std::to_string(game->collected_Coins) + "+");
    }
    // One clip of the list at random; an empty list or a missing clip plays nothing.
    if (!collectSFX.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(collectSFX.size()));
        const auto& clip = collectSFX[static_cast<size_t>(pick)];
        if (clip && SoundManager::Instance) SoundManager::Instance->PlaySFX(clip, "", 0.4f);
    }
    gameObject().SetActive(false);
}

}  // namespace game
