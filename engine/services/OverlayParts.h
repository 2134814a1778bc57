#pragma once
// Building blocks of the local services' full-screen overlays (the
// advertisement, the review dialog): stretched rectangles, tinted images and
// plain labels, made in code since the engine has no authored screens.
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace engine::overlay {

// A child of `parent` stretched between the anchors `min` and `max`.
RectTransform& Area(const std::string& name, Transform& parent, glm::vec2 min, glm::vec2 max);
// An image of `color`, drawing the named sprite when one is given ("panel" is sliced).
Image* Fill(GameObject& object, glm::vec4 color, const char* sprite = nullptr);
// A label that takes no touches.
Text* Words(GameObject& object, const std::string& words, float size, glm::vec4 color, bool bold,
            TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace engine::overlay
