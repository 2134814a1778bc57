#include "game/services/StageFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/Player.h"
#include "game/services/CameraManager.h"

namespace game {
namespace {

constexpr float kSideMargin = 0.04f;  // of the half width, each side
constexpr float kTopMargin = 0.015f;  // of the height, under the counters

struct View {
    glm::vec3 position, forward, up;
    float tanHalf, aspect;
    // Screen position of a world point: x in -1..1 (right), y from the top in 0..1.
    glm::vec2 Project(glm::vec3 p) const {
        const glm::vec3 v = p - position;
        const float depth = std::max(1e-3f, glm::dot(v, forward));
        return {v.x / (depth * tanHalf * aspect), 0.5f - 0.5f * glm::dot(v, up) / (depth * tanHalf)};
    }
};

// The door the shot comes in by: the first stage's first door, else the
// door that the stage before it opens (its last).
const DoorTemp* EntryDoor(const StageTemp& stage) {
    const LevelTemp* level = LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr;
    if (!level) return nullptr;
    const auto& stages = level->stagesInGame;
    const auto at = std::find(stages.begin(), stages.end(), &stage);
    if (at == stages.end()) return nullptr;
    if (at == stages.begin()) return stage.doorsInGame.empty() ? nullptr : stage.doorsInGame.front();
    const StageTemp* before = *(at - 1);
    return before && !before->doorsInGame.empty() ? before->doorsInGame.back() : nullptr;
}

}  // namespace

glm::vec3 StageFraming::FitStage(glm::vec2 halfSize, float aspect, float pitch, float fov, float bandTop,
                                 float bandBottom, float wallHeight) {
    const float p = glm::radians(pitch);
    View view;
    view.forward = {0.f, -std::sin(p), std::cos(p)};
    view.up = {0.f, std::cos(p), std::sin(p)};
    view.tanHalf = std::tan(glm::radians(fov) * 0.5f);
    view.aspect = aspect;
    const glm::vec3 back = -view.forward;
    const float hx = halfSize.x, hz = halfSize.y;
    // The near floor edge is lowest on the screen, the far wall tops highest
    // and the near wall tops widest.
    const glm::vec3 nearLeft{-hx, 0.f, -hz}, nearTopLeft{-hx, wallHeight, -hz}, farTop{0.f, wallHeight, hz};

    // For a distance along the view axis, slide the look point along z until
    // the stage's near edge and far wall tops sit symmetrically in the band.
    auto place = [&](float distance) {
        float lo = -hz * 2.f, hi = hz * 2.f;
        for (int i = 0; i < 40; ++i) {
            const float f = 0.5f * (lo + hi);
            view.position = glm::vec3(0.f, 0.f, f) + back * distance;
            const float top = view.Project(farTop).y, bottom = view.Project(nearLeft).y;
            // Looking further ahead moves everything down the screen.
            if (top - bandTop < bandBottom - bottom) lo = f; else hi = f;
        }
        return view.position;
    };
    auto fits = [&](float distance) {
        place(distance);
        const float top = view.Project(farTop).y, bottom = view.Project(nearLeft).y;
        const float side = std::abs(view.Project(nearTopLeft).x);
        return top >= bandTop - 1e-3f && bottom <= bandBottom + 1e-3f && side <= 1.f - kSideMargin;
    };
    float lo = 1.f, hi = 400.f;
    for (int i = 0; i < 50; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (fits(mid)) hi = mid; else lo = mid;
    }
    return place(hi);
}

void StageFraming::Update() {
    // The stage the shot is in; in the lobby, before the match enters it, the first one.
    const Player* player = Player::Instance;
    const StageTemp* stage = player ? player->myCurrentStage.get() : nullptr;
    if (!stage && LevelsManager::Instance && LevelsManager::Instance->currentLevel &&
        !LevelsManager::Instance->currentLevel->stagesInGame.empty())
        stage = LevelsManager::Instance->currentLevel->stagesInGame.front();
    const engine::Camera* camera = engine::Camera::main();
    if (!stage || !cameraManager || !camera || engine::Screen::height() <= 0) return;
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    const float aspect = screen.x / screen.y;
    // Height of a canvas unit as a fraction of the screen's.
    const float unit = interfaceCanvas ? interfaceCanvas->ScaleFor(screen) / screen.y : 0.f;
    if (stage != framed_ || aspect != framedAspect_ || unit != framedScale_) Fit(*stage, aspect, unit, *camera);
    if (cameraManager->target) cameraManager->offsetInGame = matchView_ - cameraManager->target->position();
}

void StageFraming::Fit(const StageTemp& stage, float aspect, float unit, const engine::Camera& camera) {
    framed_ = &stage;
    framedAspect_ = aspect;
    framedScale_ = unit;
    const float top = interfaceCanvas ? std::max(bandTop, topInterfaceUnits * unit + kTopMargin) : bandTop;
    const float lobbyTop = lobbyBandTop + (interfaceCanvas ? lobbyTopUnits * unit + kTopMargin : 0.f);
    const float lobbyBottom = lobbyBandBottom - lobbyBottomUnits * unit;
    const float pitch = camera.transform().eulerAngles().x;
    const float fov = cameraManager->TargetFov;
    const float hx = stage.StageSize.x, hz = stage.StageSize.z;
    cameraManager->offsetInLobby = FitStage({hx, hz}, aspect, pitch, fov, lobbyTop, lobbyBottom, wallHeight);

    // The shot enters the stage at its entry door (outside the near edge for
    // the first stage, often on a side for later ones): fit the stage's
    // depth grown to take in that start, centred on the middle of that span.
    const glm::vec3 centre = stage.StageCenter ? stage.StageCenter->position() : stage.transform().position();
    float start = centre.z - hz - entryGap;
    if (const DoorTemp* door = EntryDoor(stage)) {
        start = (door->_PlayerPlacement ? door->_PlayerPlacement->position() : door->transform().position()).z;
    }
    const float nearZ = std::min(centre.z - hz, start), farZ = std::max(centre.z + hz, start);
    const float half = (farZ - nearZ) / 2.f;
    matchView_ = glm::vec3(centre.x, 0.f, nearZ + half) + FitStage({hx, half}, aspect, pitch, fov, top, bandBottom, wallHeight);
}

}  // namespace game
