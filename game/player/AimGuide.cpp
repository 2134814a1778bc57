/*
 * Draws the aim as a row of flat discs from a fixed set. Awake builds the discs switched off;
 * LateUpdate takes the direction from the path drawer, shortens the row at a wall, then places and
 * switches the discs. shown_ ties the frames together: the first shown_ discs are on and the rest
 * are off, which both LateUpdate and Hide rely on.
 */
#include "game/player/AimGuide.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/SettingsStore.h"
#include "game/player/PathDrawer.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/player/WallCast.h"

namespace game {
namespace {

// 45 / 0.9 + 1 gives 51 discs, enough for the longest guide.
constexpr int kDotCount = static_cast<int>(AimGuide::MaxLength / AimGuide::DotSpacing) + 1;
constexpr float kDotRadius = 0.2f;
constexpr float kFirstDot = 0.9f;  // the first dot sits just ahead of the shot's body
constexpr float kDotHeight = 0.04f;
// A wider, dark disc just under each dot rings it, so that the dots read on light floors as on dark ones.
constexpr float kOutlineRadius = kDotRadius * 1.5f;
constexpr float kOutlineHeight = 0.02f;

}  // namespace

bool AimGuide::IsOn() { return engine::SettingsStore::Instance().GetInt(PrefsKey, 1) != 0; }

void AimGuide::SetOn(bool on) {
    auto& store = engine::SettingsStore::Instance();
    store.SetInt(PrefsKey, on ? 1 : 0);
    store.Save();
}

void AimGuide::Awake() {
    // One flat disc per dot, made once and reused every frame.
    const std::shared_ptr<engine::Mesh> disc = engine::Primitives::Cylinder(kDotRadius, kDotHeight, 10);
    const std::shared_ptr<engine::Mesh> ring =
        outlineMaterial ? engine::Primitives::Cylinder(kOutlineRadius, kOutlineHeight, 12) : nullptr;
    dots_.reserve(kDotCount);
    for (int i = 0; i < kDotCount; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("AimDot", &transform());
        dot->AddComponent<engine::MeshFilter>(disc);
        dot->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(dotMaterial);
        if (ring) {
            engine::GameObject* outline = engine::GameObject::Create("Outline", &dot->transform());
            // The offset is half of both heights together, (0.04 + 0.02) / 2 = 0.03, so centred
            // discs stack without overlapping.
            outline->transform().SetLocalPosition({0.f, -(kDotHeight + kOutlineHeight) / 2.f, 0.f});
            outline->AddComponent<engine::MeshFilter>(ring);
            outline->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(outlineMaterial);
        }
        dot->SetActive(false);
        dots_.push_back(dot);
    }
}

void AimGuide::Hide() {
    for (int i = 0; i < shown_; ++i) dots_[static_cast<size_t>(i)]->SetActive(false);
    shown_ = 0;
    guideEnd_ = glm::vec3(0.f);
}

void AimGuide::LateUpdate() {
    const Player* player = Player::Instance;
    const ShotTemp* shot = player ? player->myShot.get() : nullptr;
    // The setting is read each frame, so switching the guide off during an aim hides it at once.
    if (!IsOn() || !pathDrawer || !pathDrawer->isDragging || !shot || player->IsPlayerWin()) {
        Hide();
        return;
    }
    const glm::vec3 aim = pathDrawer->endPoint - pathDrawer->startPoint;
    // A drag this short has no usable direction, and normalising a zero vector would give NaN
    // positions.
    if (glm::length2(aim) < 1e-10f) {
        Hide();
        return;
    }
    const glm::vec3 dir = glm::normalize(aim);
    const glm::vec3 from = pathDrawer->startPoint;
    float length = MaxLength;
    if (const auto wall = WallCast(from, CastRadius, dir, MaxLength, shot->stopMask)) length = *wall;
    guideEnd_ = from + dir * length;

    // The last dot never lies past the guide's end. A length of 10 gives 1 + int(9.1 / 0.9) = 11
    // dots, the last at 0.9 + 10 * 0.9 = 9.9; below 0.9 there is no room for one.
    const int wanted = length < kFirstDot ? 0 : std::min(kDotCount, 1 + static_cast<int>((length - kFirstDot) / DotSpacing));
    // Dots from wanted up to the old shown_ were lit last frame and go off here; those beyond both
    // are off already.
    for (int i = 0; i < kDotCount; ++i) {
        engine::GameObject* dot = dots_[static_cast<size_t>(i)];
        if (i < wanted) {
            dot->transform().SetPosition(from + dir * (kFirstDot + DotSpacing * static_cast<float>(i)));
            dot->SetActive(true);
        } else if (i < shown_) {
            dot->SetActive(false);
        }
    }
    shown_ = wanted;
}

}  // namespace game
