#pragma once
// A debris piece (glass shards, cage bars): from the frame it is switched on
// it tumbles, is fixed once it rests (or after at most 1 s + waitForStopTimeout),
// waits destroyAfterSeconds, plays its fade-out clip and removes itself.
#include "engine/core/Component.h"

namespace engine {
class Animation;
class Rigidbody;
}  // namespace engine

namespace game {

class DestroyedParticles : public engine::Component {
public:
    engine::Animation* _animation = nullptr;  // its default clip is the fade-out; may be empty
    engine::Rigidbody* _body = nullptr;
    float destroyAfterSeconds = 1.5f;
    float stopVelocityThreshold = 0.1f;
    float waitForStopTimeout = 4.f;

    engine::Sequence DestroyAfterTime();

    void Start() override;
};

}  // namespace game
