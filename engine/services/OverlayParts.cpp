/*
 * Small helpers that create a rectangle or add an image or label to an object, and return it for
 * further changes by the caller.
 */
#include "engine/services/OverlayParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace engine::overlay {

RectTransform& Area(const std::string& name, Transform& parent, glm::vec2 min, glm::vec2 max) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(min, max);
    // A zero size delta makes the rectangle exactly the span between its anchors.
    rect.SetSizeDelta({0.f, 0.f});
    return rect;
}

Image* Fill(GameObject& object, glm::vec4 color, const char* sprite) {
    auto* image = object.AddComponent<Image>();
    // Without a sprite the image keeps its default look and only takes the colour.
    if (sprite) {
        image->SetSprite(Sprites::Get(sprite));
        // The name is compared as a std::string because == on two char pointers would compare
        // addresses.
        if (std::string(sprite) == "panel") image->SetType(Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

Text* Words(GameObject& object, const std::string& words, float size, glm::vec4 color, bool bold,
            TextAnchor alignment) {
    auto* text = object.AddComponent<Text>();
    text->SetText(words);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetBold(bold);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace engine::overlay
