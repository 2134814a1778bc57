#pragma once
// A pooled coin (tag "coins_normal"): it bursts out of a killed enemy, a freed
// hostage or a blast, settles, then flies to the player's shot and is counted
// in GameManager::collected_Coins. It goes back to its pool by switching
// itself off.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class ShotTemp;

class CoinTemp : public engine::Component {
public:
    static constexpr const char* kPoolTag = "coins_normal";

    engine::Collider* myVolume = nullptr;  // authored
    engine::Rigidbody* rb = nullptr;       // authored: free while scattering, fixed otherwise
    engine::Transform* target = nullptr;   // the shot's placement
    ShotTemp* playerShot = nullptr;
    int32_t _coinsValue = 1;
    bool isReached = false;
    float moveSpeed = 20.f;
    float rotationSpeed = 8.f;
    float stopVelocityThreshold = 0.05f;
    float waitForStopTimeout = 1.f;
    // Authored: one is played at random when the coin is collected.
    std::vector<std::shared_ptr<engine::AudioClip>> collectSFX;
    bool CanMove = false;

    // A ring of coinsCount pooled coins of radius 1.5 around center, worth
    // rewardValue between them (each at least 1). Pieces the pool cannot
    // hand out are skipped; nothing when coinsCount <= 0.
    static void SpawnCoins(glm::vec3 center, int rewardValue, int coinsCount);
    // The worth of piece `index` of a reward split over `coinsCount` pieces.
    static int PieceValue(int rewardValue, int coinsCount, int index);

    // Called on a coin just taken from the pool: scatters it along pushDir.
    void Initialize(glm::vec3 pushDir, int coinValue);
    void ResetCoin();
    engine::Sequence ScatterThenReturn(glm::vec3 pushDir, float force);
    // Counts the coin once and sends it back to its pool.
    void Reach();

    void Start() override;
    void Update() override;

private:
    void FindTarget();
    engine::Ref<engine::Object> shotLife_;  // empties when the shot is destroyed
};

}  // namespace game
