/*
 * Runs the piece's whole life as one sequence started on its first frame.
 */
#include "game/enemies/DestroyedParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animation.h"

namespace game {

void DestroyedParticles::Start() { StartSequence(DestroyAfterTime()); }

engine::Sequence DestroyedParticles::DestroyAfterTime() {
    // A piece just switched on may still be slow and would otherwise count as resting.
    co_await engine::Wait{1.f};
    float timeout = waitForStopTimeout;
    while (_body && engine::Magnitude(_body->velocity()) > stopVelocityThreshold && timeout > 0.f) {
        timeout -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (_body) _body->SetKinematic(true);
    co_await engine::Wait{destroyAfterSeconds};
    if (_animation && _animation->HasClip(_animation->defaultClip())) {
        _animation->Play();
        // Half a second is added after the clip. With the default times and a 1 s clip, the piece
        // is gone after about 8 s at most: 1 + 4 + 1.5 + 1.5.
        co_await engine::Wait{_animation->ClipLength(_animation->defaultClip()) + 0.5f};
    }
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
