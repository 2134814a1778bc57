/*
 * Assembles interface pieces by creating RectTransforms under a parent and attaching images,
 * texts, buttons and animations to their objects. Rect and Box do the placing, Panel, Icon and
 * Label add one visible component each, and the button and screen builders combine them.
 * MenuScreen is the largest path: it nests a header, title and close button in a panel, then adds
 * the opening slide. Nothing is kept between calls; results go back as references or pointers to
 * the created parts.
 */
#include "content/ui/UiKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace content::ui {

using engine::RectTransform;

// The offsets reach the rectangle unchanged, so an inset from the right or top edge is a negative
// offsetMax, as in MenuScreen's {-40, -190}.
RectTransform& Rect(const std::string& name, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 offsetMin, glm::vec2 offsetMax) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.f, 0.f});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

// Both anchors are the same point, so the size delta is the actual size and does not follow the
// parent's.
RectTransform& Box(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The raycast target is left as the Image has it, whereas Icon and Label switch theirs off so that
// they do not take presses meant for the button beneath.
engine::Image* Panel(engine::GameObject& object, glm::vec4 color, bool rounded) {
    auto* image = object.AddComponent<engine::Image>();
    if (rounded) {
        image->SetSprite(engine::Sprites::Get("panel"));
        image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

engine::Image* Icon(engine::GameObject& object, const char* sprite, glm::vec4 color) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(engine::Sprites::Get(sprite));
    image->SetPreserveAspect(true);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(engine::GameObject& object, const std::string& text, float size, glm::vec4 color, bool bold) {
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    // One line that shrinks (down to less than half) rather than spill out of its box.
    label->SetWrap(false);
    label->SetAutoSize(true);
    // The lower limit is 40% of the size, rounded down, but at least 12: a size of 76 may shrink
    // to 30, while a size of 20 would give 8 and stops at 12.
    label->SetAutoSizeRange(std::max(12.f, std::floor(size * kSmallestLabel)), size);
    return label;
}

engine::Button* CaptionButton(RectTransform& rect, const std::string& caption, glm::vec4 color, float fontSize) {
    Panel(rect.gameObject(), color);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    RectTransform& text = Rect("Caption", rect.transform(), {0.f, 0.f}, {1.f, 1.f});
    Label(text.gameObject(), caption, fontSize, kWhite, true);
    return button;
}

// The icon spans 0.2 to 0.8 of the circle on both axes, so on a 120-unit button it gets a 72-unit
// square.
engine::Button* IconButton(RectTransform& rect, const char* sprite, glm::vec4 color) {
    auto* circle = rect.gameObject().AddComponent<engine::Image>();
    circle->SetSprite(engine::Sprites::Get("circle"));
    circle->SetColor(color);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    RectTransform& icon = Rect("Icon", rect.transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    Icon(icon.gameObject(), sprite);
    return button;
}

// The name also forms the close button's object name: "shop" gives "close_shop_btn". The close
// button gets no action here; a caller that wants to attach one passes closeButton, and null is
// accepted.
engine::GameObject& MenuScreen(const std::string& name, engine::Transform& canvas, const std::string& title,
                               engine::Button** closeButton) {
    // Between the lobby's coin row and the bottom bar, so both stay in view.
    RectTransform& screen = Rect(name, canvas, {0.f, 0.f}, {1.f, 1.f}, {40.f, 250.f}, {-40.f, -190.f});
    Panel(screen.gameObject(), kPanel);
    RectTransform& header = Rect("Header", screen.transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -170.f}, {0.f, 0.f});
    Panel(header.gameObject(), kPanelLight);
    // Clear of the close button by a finger's gap, and as far in on the left to stay centred.
    RectTransform& titleRect = Rect("Title", header.transform(), {0.f, 0.f}, {1.f, 1.f}, {180.f, 0.f}, {-180.f, 0.f});
    Label(titleRect.gameObject(), title, 76.f, kGold, true);
    RectTransform& close = Box("close_" + name + "_btn", header.transform(), {1.f, 0.5f}, {120.f, 120.f}, {-85.f, 0.f});
    engine::Button* button = IconButton(close, "cross", kRed);
    if (closeButton) *closeButton = button;
    AddShowAnimation(screen.gameObject());
    return screen.gameObject();
}

engine::Animation* AddShowAnimation(engine::GameObject& object) {
    auto* anim = object.AddComponent<engine::Animation>();
    anim->AddClip(engine::AnimationClips::SlideIn("show", engine::AnimationClips::Side::Bottom, 120.f, 0.2f));
    anim->SetPlayAutomatically(true);
    return anim;
}

// The empty track path addresses the animated object itself. A looping clip runs back and forth,
// so `duration` is half a cycle: 0.5 seconds from 1 to 0.4 takes another 0.5 to return.
std::shared_ptr<engine::AnimationClip> AlphaClip(const std::string& name, float from, float to, float duration,
                                                 bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(
        name, loop ? engine::AnimationClip::WrapMode::PingPong : engine::AnimationClip::WrapMode::Once);
    clip->AddTrack("", engine::AnimationClip::Property::Alpha).AddKey(0.f, glm::vec4(from)).AddKey(duration, glm::vec4(to));
    return clip;
}

}  // namespace content::ui
