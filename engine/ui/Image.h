#pragma once
// A sprite (or a plain colour when it has none) drawn over the rectangle:
// stretched (Simple), nine-sliced by the sprite's border (Sliced), or cut to
// a fraction (Filled: horizontally, vertically or radially around the centre,
// from an origin side).
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom,
    // Right, Top, Left (where the filled sector starts).
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const Sprite* sprite() const { return sprite_; }
    // The sprite must outlive the image (built-in sprites always do).
    void SetSprite(const Sprite* s) { sprite_ = s; }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float f) { fillAmount_ = f < 0.f ? 0.f : (f > 1.f ? 1.f : f); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Sprite pixels per interface unit for the slices' borders.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnit_; }
    void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnit_ = v > 0.f ? v : 1.f; }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Populate(UiMeshBuilder& mesh, float groupAlpha) override;

private:
    Rect DrawRect() const;
    void AddSliced(UiMeshBuilder& mesh, const Rect& r, glm::vec4 color) const;
    void AddFilled(UiMeshBuilder& mesh, const Rect& r, glm::vec4 color) const;
    void AddRadial(UiMeshBuilder& mesh, const Rect& r, glm::vec4 color) const;
    // Texture coordinates of a point given as fractions of the drawn rectangle.
    glm::vec2 UvAt(glm::vec2 fraction) const;

    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
    float pixelsPerUnit_ = 1.f;
};

}  // namespace engine
