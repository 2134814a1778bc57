#include "content/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/player/JoystickController.h"

namespace content {
namespace {

constexpr float kRadius = 130.f;  // ring radius in interface units

engine::Image* Picture(engine::RectTransform& rect, const char* sprite) {
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Sprites::Get(sprite));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

game::JoystickController* BuildJoystick(engine::Transform& canvasTransform) {
    // The touch area: the lower two thirds of the screen, invisible but hit by the pointer.
    engine::RectTransform& area = engine::RectTransform::Create("JoystickUI", &canvasTransform);
    area.SetAnchors({0.f, 0.f}, {1.f, 0.66f});
    area.SetPivot({0.5f, 0.5f});
    area.SetSizeDelta({0.f, 0.f});
    area.SetAnchoredPosition({0.f, 0.f});
    area.gameObject().AddComponent<engine::Image>()->SetColor({1.f, 1.f, 1.f, 0.f});

    // The ring is anchored at the area's centre, which is also the area's
    // pivot, so its anchored position is the area's local point.
    engine::RectTransform& ring = engine::RectTransform::Create("JoystickBackground", &area.transform());
    ring.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ring.SetSizeDelta({2.f * kRadius, 2.f * kRadius});
    engine::RectTransform& knob = engine::RectTransform::Create("JoystickHandle", &ring.transform());
    knob.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    knob.SetSizeDelta({kRadius, kRadius});

    auto* joystick = area.gameObject().AddComponent<game::JoystickController>();
    joystick->joystickBackground_Rect = &ring;
    joystick->joystickHandle_Rect = &knob;
    joystick->joystickBackground = Picture(ring, "joystick_base");
    joystick->joystickHandle = Picture(knob, "joystick_knob");
    joystick->joystickRadius = kRadius;
    joystick->HideJoystickOnDrag = true;
    return joystick;
}

}  // namespace content
