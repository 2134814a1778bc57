#pragma once
// The aim preview: while an aim is in progress, a row of dots from the shot
// along the launch path up to the first wall the shot would meet (a sphere
// cast on the shot's stopMask). The player can turn it off in the settings;
// the choice is kept in the settings store under PrefsKey.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class PathDrawer;

class AimGuide : public engine::Component {
public:
    // Int in the settings store: 1 shows the guide (the default), 0 hides it.
    static constexpr const char* PrefsKey = "AimGuide";
    static constexpr float DotSpacing = 0.9f;
    static constexpr float MaxLength = 45.f;  // the guide never runs further than this
    static constexpr float CastRadius = 0.3f;  // the shot's own width when it meets a wall

    static bool IsOn();
    // Stores the choice and writes the store to disk.
    static void SetOn(bool on);

    PathDrawer* pathDrawer = nullptr;               // authored
    std::shared_ptr<engine::Material> dotMaterial;  // authored; white when empty
    // Authored, read when the component is created: the dark ring under each dot; none when empty.
    std::shared_ptr<engine::Material> outlineMaterial;

    // Where the guide ends this frame and how many dots it shows; zero when hidden.
    glm::vec3 guideEnd() const { return guideEnd_; }
    int shownDots() const { return shown_; }

    void Awake() override;
    // After the aim's Update, so the dots follow this frame's aim.
    void LateUpdate() override;

private:
    void Hide();
    std::vector<engine::GameObject*> dots_;
    glm::vec3 guideEnd_{0.f};
    int shown_ = 0;
};

}  // namespace game
