#pragma once
// Small builders the interface screens share: rectangles, panels, labels,
// icon buttons and the clips they play. Colours of the game's interface.
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
class AnimationClip;
class Animation;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace content::ui {

inline constexpr glm::vec4 kNight{0.08f, 0.09f, 0.14f, 1.f};
inline constexpr glm::vec4 kPanel{0.14f, 0.16f, 0.24f, 1.f};
inline constexpr glm::vec4 kPanelLight{0.22f, 0.25f, 0.36f, 1.f};
inline constexpr glm::vec4 kGold{1.f, 0.82f, 0.2f, 1.f};
inline constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr glm::vec4 kMuted{0.72f, 0.76f, 0.86f, 1.f};
inline constexpr glm::vec4 kGreen{0.3f, 0.8f, 0.45f, 1.f};
inline constexpr glm::vec4 kRed{0.9f, 0.28f, 0.3f, 1.f};
inline constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.6f};
// Frame colours of the skins' rarity classes: basic, gold, rare, ultimate.
inline constexpr glm::vec4 kClassColors[] = {{0.62f, 0.68f, 0.80f, 1.f}, kGold, {0.35f, 0.62f, 1.f, 1.f}, {0.85f, 0.35f, 1.f, 1.f}};

// A rectangle under `parent` spanning the anchors, inset by the offsets
// (left/bottom in offsetMin, right/top as positive insets in inset).
engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 offsetMin = {0.f, 0.f}, glm::vec2 offsetMax = {0.f, 0.f});
// A rectangle of fixed size at an anchor point.
engine::RectTransform& Box(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                           glm::vec2 position = {0.f, 0.f});
// A rounded panel (the built-in nine-sliced sprite) or a plain fill.
engine::Image* Panel(engine::GameObject& object, glm::vec4 color, bool rounded = true);
engine::Image* Icon(engine::GameObject& object, const char* sprite, glm::vec4 color = kWhite);
// A label: one line at `size`, shrunk to fit its rectangle when it must
// (call SetWrap(true) on texts that wrap; they shrink the same way).
inline constexpr float kSmallestLabel = 0.4f;
engine::Text* Label(engine::GameObject& object, const std::string& text, float size, glm::vec4 color = kWhite,
                    bool bold = false);
// A rounded button with a caption, filling `rect`.
engine::Button* CaptionButton(engine::RectTransform& rect, const std::string& caption, glm::vec4 color,
                              float fontSize = 56.f);
// A round button with an icon, filling `rect`.
engine::Button* IconButton(engine::RectTransform& rect, const char* sprite, glm::vec4 color);
// A full-screen menu screen: a panel between the header and the bottom bar,
// a title and a close button named "close_<name>_btn". Returns the screen.
engine::GameObject& MenuScreen(const std::string& name, engine::Transform& canvas, const std::string& title,
                               engine::Button** closeButton);
// The screen's Animation with a "show" clip played each time it opens.
engine::Animation* AddShowAnimation(engine::GameObject& object);
// An alpha track that sets the object's alpha from `from` to `to`.
std::shared_ptr<engine::AnimationClip> AlphaClip(const std::string& name, float from, float to, float duration,
                                                 bool loop = false);

}  // namespace content::ui
