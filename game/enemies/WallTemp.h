#pragma once
// A wall of a stage: solid ("BlockWall") or with a breakable glass part
// ("Glass"). The generator reads HaveGlass and whether the wall has a camera
// mount; the builder gives its renderer the level's material. A wall breaks
// (once) when struck, only if it has a breakable part and debris.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/enemies/IHittable.h"

namespace engine {
class AudioClip;
}

namespace game {

class StageTemp;
class DestroyedParticles;

class WallTemp : public engine::Component, public IHittable {
public:
    StageTemp* myStage = nullptr;
    engine::Renderer* myRenderer = nullptr;
    engine::GameObject* destroyAbleObject = nullptr;     // the breakable part
    std::vector<DestroyedParticles*> destroyedParticles;  // its debris, inactive until the wall breaks
    engine::Transform* _securityCameraPlace = nullptr;   // camera mount point, when the wall has one
    bool HaveGlass = false;
    bool isDestroyed = false;
    std::vector<std::shared_ptr<engine::AudioClip>> glassBreakSFX;

    void OnHit(engine::Collider& hitVolume, engine::GameObject* hitter, float damage) override;
    // Hides the breakable part and lets its debris fall; nothing once broken.
    void DestroyWall();
};

}  // namespace game
