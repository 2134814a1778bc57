/*
 * Turns the image's rectangle, sprite and fill settings into quads or a triangle fan for a
 * UiMeshBuilder. Populate takes the colour and the rectangle from DrawRect, then picks one path by
 * type: nine slices, a cut quad, a radial fan or one plain quad. Each path computes its corners as
 * fractions of the rectangle and sends them through UvAt, so geometry and texture coordinates are
 * cut alike. Without a sprite the same paths run with a null texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(0, sprite_->size.x);
    rt.SetSizeWithCurrentAnchors(1, sprite_->size.y);
}

float Image::preferredWidth() const { return sprite_ ? sprite_->size.x : 0.f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size.y : 0.f; }

glm::vec2 Image::UvAt(glm::vec2 f) const {
    const glm::vec2 uvMin = sprite_ ? sprite_->uvMin : glm::vec2(0.f);
    const glm::vec2 uvMax = sprite_ ? sprite_->uvMax : glm::vec2(1.f);
    // Fractions count upwards from the bottom of the rectangle while v runs the other way: f.y = 0
    // gives uvMax.y and f.y = 1 gives uvMin.y. The quads therefore pass their top-left and
    // bottom-right fractions as the two coordinates.
    return {uvMin.x + (uvMax.x - uvMin.x) * f.x, uvMax.y + (uvMin.y - uvMax.y) * f.y};
}

Rect Image::DrawRect() const {
    Rect r = rectTransform().rect();
    // The size tests also keep the division below from dividing by zero. Sliced images ignore
    // preserveAspect.
    if (!preserveAspect_ || !sprite_ || sprite_->size.x <= 0.f || sprite_->size.y <= 0.f || type_ == Type::Sliced)
        return r;
    const float aspect = sprite_->size.x / sprite_->size.y;
    const glm::vec2 c = r.center();
    // The side that is too long is shortened: a square sprite in a 200 by 100 rectangle has aspect
    // 1 against 2, so the width becomes 100. The centre, taken beforehand, stays put.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        r.width = r.height * aspect;
    } else {
        r.height = r.width / aspect;
    }
    r.x = c.x - r.width * 0.5f;
    r.y = c.y - r.height * 0.5f;
    return r;
}

void Image::Populate(UiMeshBuilder& mesh, float groupAlpha) {
    const glm::vec4 color = DrawColor(groupAlpha);
    const Rect r = DrawRect();
    // A sliced image without a sprite or with an all-zero border falls through to the single quad.
    if (type_ == Type::Sliced && sprite_ && sprite_->border != glm::vec4(0.f)) {
        AddSliced(mesh, r, color);
    } else if (type_ == Type::Filled) {
        AddFilled(mesh, r, color);
    } else {
        mesh.AddQuad(r.min(), r.max(), UvAt({0.f, 1.f}), UvAt({1.f, 0.f}), color, sprite_ ? sprite_->texture : nullptr);
    }
}

void Image::AddSliced(UiMeshBuilder& mesh, const Rect& r, glm::vec4 color) const {
    const glm::vec4 px = sprite_->border;  // left, bottom, right, top in sprite pixels
    glm::vec4 units = px / pixelsPerUnit_;
    // Borders wider than the rectangle shrink in proportion.
    const float sx = units.x + units.z > r.width ? r.width / (units.x + units.z) : 1.f;
    const float sy = units.y + units.w > r.height ? r.height / (units.y + units.w) : 1.f;
    // The left and right borders share one factor, bottom and top the other. Borders of 30 and 30
    // in a width of 40 scale by 2/3 to 20 each, so the middle column gets zero width instead of a
    // negative one.
    units *= glm::vec4(sx, sy, sx, sy);
    const std::array<float, 4> xs = {r.x, r.x + units.x, r.x + r.width - units.z, r.x + r.width};
    const std::array<float, 4> ys = {r.y, r.y + units.y, r.y + r.height - units.w, r.y + r.height};
    const glm::vec2 size = glm::max(sprite_->size, glm::vec2(1.f));
    // Texture cuts use the unscaled pixel border, so a shrunken border still shows its whole slice
    // of the sprite.
    const std::array<float, 4> fx = {0.f, px.x / size.x, 1.f - px.z / size.x, 1.f};
    const std::array<float, 4> fy = {0.f, px.y / size.y, 1.f - px.w / size.y, 1.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, UvAt({fx[i], fy[j + 1]}), UvAt({fx[i + 1], fy[j]}),
                         color, sprite_->texture);
}

void Image::AddFilled(UiMeshBuilder& mesh, const Rect& r, glm::vec4 color) const {
    if (fillAmount_ <= 0.f) return;
    if (fillMethod_ == FillMethod::Radial360) {
        AddRadial(mesh, r, color);
        return;
    }
    glm::vec2 f0(0.f), f1(1.f);
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Origin 1 keeps the right or top end, any other value the left or bottom. An amount of 0.25
    // from the right gives f0.x = 0.75, and since the texture is cut at the same fractions the
    // sprite is revealed, not squeezed.
    if (fillOrigin_ == 1)
        f0[axis] = 1.f - fillAmount_;
    else
        f1[axis] = fillAmount_;
    const glm::vec2 min = r.min() + f0 * r.size(), max = r.min() + f1 * r.size();
    mesh.AddQuad(min, max, UvAt({f0.x, f1.y}), UvAt({f1.x, f0.y}), color, sprite_ ? sprite_->texture : nullptr);
}

void Image::AddRadial(UiMeshBuilder& mesh, const Rect& r, glm::vec4 color) const {
    const Texture* texture = sprite_ ? sprite_->texture : nullptr;
    // A full turn would start and end on the same edge point, so it is drawn as a plain quad.
    if (fillAmount_ >= 1.f) {
        mesh.AddQuad(r.min(), r.max(), UvAt({0.f, 1.f}), UvAt({1.f, 0.f}), color, texture);
        return;
    }
    // The sector starts at the origin side and sweeps fillAmount of a turn;
    // its outline runs along the rectangle's edges, so it is a fan from the centre.
    constexpr float kPi = 3.14159265358979f;
    const float startAngles[] = {-kPi / 2, 0.f, kPi / 2, kPi};
    // The origin is stored as any int, so it is clamped before it indexes the four angles.
    const float start = startAngles[std::clamp(fillOrigin_, 0, 3)];
    const float direction = fillClockwise_ ? -1.f : 1.f;
    const float sweep = fillAmount_ * 2.f * kPi;
    const glm::vec2 half = r.size() * 0.5f;
    const auto edgePoint = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        // Distance along the ray to the vertical edges; a nearly vertical ray never meets them,
        // and infinity lets the other distance win.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return d * std::min(tx, ty);
    };
    // Corners by their sweep distance from the start.
    std::vector<std::pair<float, glm::vec2>> corners;
    for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y), glm::vec2(-half.x, -half.y),
                             glm::vec2(half.x, -half.y)}) {
        float along = (std::atan2(corner.y, corner.x) - start) * direction;
        // Adding two turns before fmod makes the distance positive, within 0 to one turn. On a
        // square, clockwise from the bottom, the bottom-left corner lies at an eighth of a turn,
        // so a fill of 0.25 includes it.
        along = std::fmod(along + 4.f * kPi, 2.f * kPi);
        if (along > 0.f && along < sweep) corners.emplace_back(along, corner);
    }
    // The fan needs its outline in sweep order, which depends on origin and direction.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<glm::vec2> local = {glm::vec2(0.f), edgePoint(start)};
    for (const auto& c : corners) local.push_back(c.second);
    local.push_back(edgePoint(start + direction * sweep));
    std::vector<glm::vec2> points, uvs;
    const glm::vec2 center = r.center();
    for (glm::vec2 p : local) {
        points.push_back(center + p);
        uvs.push_back(UvAt((p + half) / glm::max(r.size(), glm::vec2(1e-6f))));
    }
    mesh.AddFan(points, uvs, color, texture);
}

}  // namespace engine
