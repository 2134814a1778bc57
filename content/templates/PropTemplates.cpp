#include "content/templates/PropTemplates.h"

#include <cmath>

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/player/HideSpotTemp.h"

namespace content {

using engine::GameObject;
using engine::Templates;

void RegisterPropTemplates() {
    Templates::Register("SecurityCamera", [](GameObject& root) {
        auto& camera = *root.AddComponent<game::SecurityCameraTemp>();
        AddBox(root, kObjectLayer, {0.45f, 0.45f, 1.f}, {0, -0.1f, 0.4f});
        camera.myRenderers.push_back(AddPart(root, "Mount", Shape::Box, {0.35f, 0.35f, 0.35f}, {0, 0, 0}, "Design_Meadow"));
        GameObject& head = AddPoint(root, "Head", {0, -0.1f, 0.25f});
        camera.myRenderers.push_back(AddPart(head, "Body", Shape::Box, {0.45f, 0.4f, 0.8f}, {0, 0, 0.2f}, "Design_Meadow"));
        AddPart(head, "Lens", Shape::Cylinder, {0.3f, 0.12f, 0.3f}, {0, 0, 0.62f}, "Prop_Dark",
                glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)));
        AddPart(head, "Light", Shape::Sphere, {0.1f, 0.1f, 0.1f}, {0.14f, 0.14f, 0.62f}, "Alarm_On");
    });
    Templates::Register("Alarm_Lamp", [](GameObject& root) {
        root.AddComponent<game::AlarmTemp>();
        AddBox(root, kObjectLayer, {0.5f, 2.8f, 0.5f}, {0, 1.4f, 0});
        AddPart(root, "Pole", Shape::Cylinder, {0.16f, 2.4f, 0.16f}, {0, 1.2f, 0}, "Prop_Metal");
        AddPart(root, "Base", Shape::Cylinder, {0.5f, 0.12f, 0.5f}, {0, 0.06f, 0}, "Prop_Dark");
        AddPart(root, "Lamp", Shape::Sphere, {0.5f, 0.4f, 0.5f}, {0, 2.55f, 0}, "Alarm_Off");
    });
    Templates::Register("Hostage_Cage", [](GameObject& root) {
        root.SetTag("Hostage");
        root.AddComponent<game::HostageNPC>();
        AddCapsule(root, kHostageLayer, 0.8f, 2.2f, {0, 1.1f, 0});
        GameObject& body = AddPoint(root, "Hostage", {0, 0, 0});
        AddPart(body, "Body", Shape::Capsule, {0.6f, 1.3f, 0.6f}, {0, 0.65f, 0}, "Hostage_Body");
        AddPart(body, "Head", Shape::Sphere, {0.45f, 0.45f, 0.45f}, {0, 1.5f, 0}, "Enemy_Skin");
        GameObject& cage = AddPoint(root, "Cage", {0, 0, 0});
        AddPart(cage, "Floor", Shape::Cylinder, {1.6f, 0.1f, 1.6f}, {0, 0.05f, 0}, "Prop_Dark");
        AddPart(cage, "Roof", Shape::Cylinder, {1.6f, 0.1f, 1.6f}, {0, 2.1f, 0}, "Prop_Dark");
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.f;
            AddPart(cage, "Bar", Shape::Cylinder, {0.07f, 2.0f, 0.07f}, {0.72f * std::cos(a), 1.05f, 0.72f * std::sin(a)},
                    "Prop_Metal");
        }
    });
    Templates::Register("HidingSpot", [](GameObject& root) {
        root.AddComponent<game::HideSpotTemp>();
        AddSphere(root, kHideSpotLayer, 1.3f, {0, 1.f, 0}, true);
        AddPart(root, "Bush", Shape::Sphere, {2.2f, 1.6f, 2.2f}, {0, 0.7f, 0}, "Prop_Leaf");
        AddPart(root, "BushTop", Shape::Sphere, {1.4f, 1.2f, 1.4f}, {0.3f, 1.4f, -0.2f}, "Prop_Leaf");
        GameObject& smoke = AddPoint(root, "Smoke", {0, 1.0f, 0});
        AddPart(smoke, "Cloud", Shape::Sphere, {2.8f, 2.2f, 2.8f}, {0, 0, 0}, "Smoke");
        smoke.SetActive(false);
    });
    Templates::Register("Barrel_Explosive", [](GameObject& root) {
        root.SetTag("ExploadObject");
        root.AddComponent<game::ExploadingTemp>();
        AddCapsule(root, kObjectLayer, 0.45f, 1.3f, {0, 0.65f, 0});
        AddPart(root, "Barrel", Shape::Cylinder, {0.9f, 1.3f, 0.9f}, {0, 0.65f, 0}, "Prop_Barrel");
        AddPart(root, "Band", Shape::Cylinder, {0.94f, 0.18f, 0.94f}, {0, 0.85f, 0}, "Prop_Hazard");
        AddPart(root, "Lid", Shape::Cylinder, {0.7f, 0.06f, 0.7f}, {0, 1.32f, 0}, "Prop_Dark");
    });
    Templates::Register("Coin", [](GameObject& root) {
        AddSphere(root, kCoinLayer, 0.3f, {0, 0, 0}, true);
        AddPart(root, "Coin", Shape::Cylinder, {0.5f, 0.1f, 0.5f}, {0, 0, 0}, "Coin_Gold",
                glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)));
    });
}

}  // namespace content
