#pragma once
// A hiding spot of a stage: the player's shot that enters its trigger volume
// is hidden (given hidingMat) until it leaves; meanwhile the smoke takes on
// hidingMat's colour, and fades back to white once the spot is empty.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class StageTemp;

class HideSpotTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    bool HaveHidingObj = false;                   // the shot is inside
    engine::Renderer* VFX_Smoke = nullptr;        // authored: the smoke, tinted through its own material
    std::shared_ptr<engine::Material> hidingMat;  // authored: given to the hidden shot

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
};

}  // namespace game
