#pragma once
// What a shot, an enemy shot or a blast can strike. Attackers find the
// hittable behind a struck collider (HitCache), filter by the collider's tag
// and call OnHit; each target decides what a hit does.
namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class IHittable {
public:
    virtual ~IHittable() = default;
    // hitter: the attacker's object or null; its tag tells the kind of
    // attacker and its forward axis the direction of the blow.
    virtual void OnHit(engine::Collider& hitVolume, engine::GameObject* hitter, float damage) = 0;
};

}  // namespace game
