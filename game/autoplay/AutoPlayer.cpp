#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/LocalReviewService.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/player/ControllerAim.h"
#include "game/player/JoystickController.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/player/TapPointController.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kPointer = 0;
// Seconds between a decision and the next, and between launches.
constexpr float kPlanInterval = 0.1f;
constexpr float kLaunchInterval = 0.15f;
// A launch is renewed when the shot's heading strays this far from the aim.
constexpr float kHeadingTolerance = 10.f;  // degrees
// A goal pursued this long without success is left for later.
constexpr float kGoalPatience = 15.f;
// A shot that moves less than this over kStuckTime is pushed in a new direction.
constexpr float kStuckDistance = 0.4f;
constexpr float kStuckTime = 1.5f;
// The end screens and the revival offer are read for a moment before a press.
constexpr float kReadScreen = 1.2f;
constexpr float kReadOffer = 0.5f;
// The gestures of the other control schemes: a stroke of this many world
// units in this many steps, a tap on the first of these distances ahead that
// finds the floor, a drag of this many pixels.
constexpr float kStrokeLength = 3.f;
constexpr int kStrokeSteps = 4;
constexpr float kTapDistances[] = {4.f, 3.f, 2.f, 1.2f};
constexpr float kDragPixels = 120.f;

glm::vec2 ScreenCentre(engine::GameObject& object) {
    glm::vec3 corners[4];
    engine::RectTransform::Of(object).GetWorldCorners(corners);
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

bool OnScreen(glm::vec2 p) {
    return p.x >= 0.f && p.y >= 0.f && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

bool Showing(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool Usable(const engine::Button* button) {
    return button && button->interactable() && button->gameObject().activeInHierarchy();
}

}  // namespace

void AutoPlayer::Awake() { engine::GameObject::DontDestroyOnLoad(&gameObject()); }

void AutoPlayer::Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps_.push_back([] {});
}

bool AutoPlayer::RunGesture() {
    if (steps_.empty()) return false;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
}

engine::Button* AutoPlayer::FindButton(std::string_view name) {
    engine::Scene* scene = engine::Scene::Active();
    const UIManager* ui = UIManager::Instance;
    if (!scene || !ui) return nullptr;
    Screen screen{ui, ui->OpenedUI.empty() ? nullptr : ui->OpenedUI.back(), engine::AdOverlay::Showing(),
                  engine::ReviewDialog::Showing(),
                  (Showing(ui->WinUI) ? 1u : 0u) | (Showing(ui->LoseUI) ? 2u : 0u) | (Showing(ui->GameUI) ? 4u : 0u) |
                      (Showing(ui->error_GO) ? 8u : 0u) | (Showing(ui->SaveMeUI) ? 16u : 0u) |
                      (Showing(ui->AgeGateUI) ? 32u : 0u)};
    if (screen != buttonsScreen_) {
        buttonsScreen_ = screen;
        buttons_.clear();
        for (engine::Button* button : scene->FindObjectsOfType<engine::Button>(true)) buttons_.emplace_back(button);
    }
    for (const auto& ref : buttons_) {
        engine::Button* button = ref.get();
        if (button && button->isActiveAndEnabled() && button->gameObject().name() == name && button->interactable())
            return button;
    }
    return nullptr;
}

bool AutoPlayer::PressButton(std::string_view name) {
    engine::Button* button = FindButton(name);
    if (!button) return false;
    engine::Canvas::UpdateAllLayouts(*engine::Scene::Active());
    const glm::vec2 centre = ScreenCentre(button->gameObject());
    if (!OnScreen(centre)) return false;
    // Press and release: the input spreads them over two frames.
    engine::Input::InjectPointerDown(kPointer, centre);
    engine::Input::InjectPointerUp(kPointer, centre);
    Wait(3);
    return true;
}

void AutoPlayer::Aim(glm::vec3 direction) {
    switch (ControllerAim::Instance ? ControllerAim::Instance->scheme : ControlScheme::joystick) {
        case ControlScheme::joystick: Stick(direction); break;
        case ControlScheme::path: Stroke(direction); break;
        case ControlScheme::tap: Tap(direction); break;
        case ControlScheme::touch: Drag(direction); break;
    }
    lastLaunch_ = engine::Time::time();
}

void AutoPlayer::Stroke(glm::vec3 direction) {
    const engine::Camera* camera = engine::Camera::main();
    const Player* player = Player::Instance;
    if (!camera || !player || !player->myShot) return;
    const glm::vec3 shot = player->myShot->transform().position();
    const glm::vec2 from(camera->WorldToScreenPoint(shot));
    const glm::vec2 to(camera->WorldToScreenPoint(shot + kStrokeLength * glm::normalize(direction)));
    // Press on the shot, hold a frame there, then draw out in even steps.
    engine::Input::InjectPointerDown(kPointer, from);
    steps_.push_back([from] { engine::Input::InjectPointerMove(kPointer, from); });
    for (int i = 1; i <= kStrokeSteps; ++i) {
        const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / kStrokeSteps);
        steps_.push_back([p] { engine::Input::InjectPointerMove(kPointer, p); });
    }
    steps_.push_back([to] { engine::Input::InjectPointerUp(kPointer, to); });
    Wait(1);
}

void AutoPlayer::Tap(glm::vec3 direction) {
    const engine::Camera* camera = engine::Camera::main();
    const Player* player = Player::Instance;
    const TapPointController* tap = ControllerAim::Instance ? ControllerAim::Instance->tapPoint : nullptr;
    if (!camera || !player || !player->myShot || !tap) return;
    const glm::vec3 shot = player->myShot->transform().position();
    direction = glm::normalize(glm::vec3(direction.x, 0.f, direction.z));
    // The nearest of the ground points ahead that the tap would reach: past
    // the floor's end (at a door) a tap finds nothing.
    glm::vec2 at(0.f);
    bool ground = false;
    for (const float distance : kTapDistances) {
        const glm::vec3 point(shot.x + distance * direction.x, 0.f, shot.z + distance * direction.z);
        at = glm::vec2(camera->WorldToScreenPoint(point));
        const engine::Ray ray = camera->ScreenPointToRay(at);
        engine::RaycastHit hit;
        ground = engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::Infinity, hit,
                                          tap->clickableLayer, engine::QueryTriggers::Ignore);
        if (ground) break;
    }
    // Out of every room (through a broken outer window) no floor is near:
    // a tap on nothing launches towards the last ground point tapped, back
    // inside, as a person's would. In a room the next plan tries again.
    if (!ground && player->myShot->GetContainingStage(shot)) return;
    engine::Input::InjectPointerDown(kPointer, at);
    engine::Input::InjectPointerUp(kPointer, at);
    Wait(2);
}

void AutoPlayer::Drag(glm::vec3 direction) {
    const engine::Camera* camera = engine::Camera::main();
    const Player* player = Player::Instance;
    if (!camera || !player || !player->myShot) return;
    const glm::vec3 shot = player->myShot->transform().position();
    glm::vec2 along = glm::vec2(camera->WorldToScreenPoint(shot + glm::normalize(direction))) -
                      glm::vec2(camera->WorldToScreenPoint(shot));
    if (glm::length(along) < 1e-3f) return;
    along = glm::normalize(along) * kDragPixels;
    const glm::vec2 from(0.5f * static_cast<float>(engine::Screen::width()),
                         0.3f * static_cast<float>(engine::Screen::height()));
    engine::Input::InjectPointerDown(kPointer, from);
    steps_.push_back([p = from + 0.5f * along] { engine::Input::InjectPointerMove(kPointer, p); });
    steps_.push_back([p = from + along] { engine::Input::InjectPointerMove(kPointer, p); });
    steps_.push_back([p = from + along] { engine::Input::InjectPointerUp(kPointer, p); });
    Wait(1);
}

void AutoPlayer::Stick(glm::vec3 direction) {
    const Player* player = Player::Instance;
    if (!player || !player->joystickController) return;
    engine::Scene* scene = engine::Scene::Active();
    if (scene) engine::Canvas::UpdateAllLayouts(*scene);
    const glm::vec2 centre = ScreenCentre(player->joystickController->gameObject());
    // Far enough past the dead zone for a full deflection at any window size.
    const float reach = 0.15f * static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    const glm::vec2 tip = centre + glm::normalize(glm::vec2(direction.x, direction.z)) * reach;
    // Down, drag, release: one change a frame, as the joystick needs to see each.
    engine::Input::InjectPointerDown(kPointer, centre);
    steps_.push_back([tip] { engine::Input::InjectPointerMove(kPointer, tip); });
    steps_.push_back([tip] { engine::Input::InjectPointerUp(kPointer, tip); });
}

void AutoPlayer::SlideAge(const engine::Slider& slider) {
    engine::Scene* scene = engine::Scene::Active();
    if (scene) engine::Canvas::UpdateAllLayouts(*scene);
    glm::vec3 corners[4];
    engine::RectTransform::Of(slider.gameObject()).GetWorldCorners(corners);
    const glm::vec2 from(corners[0]), to(corners[2]);
    const glm::vec2 touch{from.x + (to.x - from.x) / 3.f, (from.y + to.y) * 0.5f};
    engine::Input::InjectPointerDown(kPointer, touch);
    steps_.push_back([touch] { engine::Input::InjectPointerMove(kPointer, touch + glm::vec2(4.f, 0.f)); });
    steps_.push_back([touch] { engine::Input::InjectPointerUp(kPointer, touch + glm::vec2(4.f, 0.f)); });
    Wait(3);
}

void AutoPlayer::Update() {
    if (std::optional<MatchResult> result = observer_.Update()) {
        results_.push_back(*result);
        if (onMatchEnded) onMatchEnded(*result);
    }
    if (!drive || finished()) return;
    if (RunGesture()) return;
    Play();
}

const char* AutoPlayer::Choice(const UIManager& ui) {
    waiting_ = false;
    readFor_ = kReadScreen;
    // An advertisement covers everything: an interstitial is closed as soon as
    // it lets itself be, a rewarded one is watched to its end first.
    if (const engine::AdOverlay* ad = engine::AdOverlay::Showing()) {
        waiting_ = true;
        readFor_ = kReadOffer;
        const bool done = ad->kind() == engine::AdOverlay::Kind::Interstitial ? ad->canClose() : ad->rewardEarned();
        return done ? "ad_close_btn" : nullptr;
    }
    // The store's review dialog: five stars, then submitted.
    if (const engine::ReviewDialog* review = engine::ReviewDialog::Showing()) {
        waiting_ = true;
        return review->stars() == 5 ? "review_submit_btn" : "review_star_5";
    }
    // The age gate comes first, over everything: an age is set, then confirmed.
    if (Showing(ui.AgeGateUI)) {
        waiting_ = true;
        readFor_ = kReadOffer;
        if (Usable(ui.OK_Age_Btn)) return "OK_Age_Btn";
        if (ui.AgeSlider && steps_.empty()) SlideAge(*ui.AgeSlider);
        return nullptr;
    }
    if (Showing(ui.error_GO)) return "error_btn";
    // The gift screens over the win screen: the gifts are collected, the progress panel is read to its OK.
    if (ui.GiftUI && Showing(&ui.GiftUI->gameObject())) {
        // Read from the moment it opens, not from the win screen under it.
        if (!giftSeen_) screenSince_ = engine::Time::time();
        giftSeen_ = true;
        return "close_GiftUI_btn";
    }
    giftSeen_ = false;
    if (ui.GiftProgressUI && Showing(&ui.GiftProgressUI->gameObject())) {
        waiting_ = true;
        return Usable(ui.OK_BTN_GiftProgressUI) ? "OK_BTN_GiftProgressUI" : nullptr;
    }
    if (Showing(ui.WinUI)) {
        waiting_ = true;
        // The wheel's advertisement is taken while the needle is over the higher multiples.
        if (Usable(ui.ad_coin_WinUI_btn) && Showing(ui.continue_btn ? &ui.continue_btn->gameObject() : nullptr)) {
            if (ui.luck_wheel_value >= 0.f && !ui.stop_luck_wheel) return "ad_coin_WinUI_btn";
            return nullptr;
        }
        return Usable(ui.continue_btn) ? "continue_btn" : nullptr;
    }
    if (Showing(ui.LoseUI)) return "retry_LoseUI_btn";
    if (Showing(ui.SaveMeUI)) {
        readFor_ = kReadOffer;
        if (Usable(ui.saveMe_lifeBtn)) return "saveMe_lifeBtn";
        if (Usable(ui.saveMe_adsBtn)) return "saveMe_adsBtn";
    }
    return nullptr;
}

void AutoPlayer::Play() {
    const float now = engine::Time::time();
    GameManager* manager = GameManager::Instance;
    const UIManager* ui = UIManager::Instance;
    Player* player = Player::Instance;
    if (!manager || !ui || !player) return;

    const char* press = Choice(*ui);
    if (press || waiting_) {
        if (screenSince_ < 0.f) screenSince_ = now;
        if (press && now - screenSince_ >= readFor_ && PressButton(press)) screenSince_ = -1.f;
        return;
    }

    // A tutorial hint is read first. In a match it is then closed with its
    // button while play goes on; in the lobby the aim hint is followed: the
    // drag it asks for starts the match.
    if (!Showing(ui->TutorialUI)) {
        hintSince_ = -1.f;
    } else {
        if (hintSince_ < 0.f) hintSince_ = now;
        const bool read = now - hintSince_ >= kReadScreen;
        if (manager->gameState() == GameManager::GameState::game) {
            if (read && steps_.empty() && PressButton("OK_TutorialUI_btn")) hintSince_ = -1.f;
        } else if (!read) {
            return;
        }
    }

    if (manager->gameState() == GameManager::GameState::lobby) {
        // A screen opened over the lobby after the reload is closed first.
        if (!ui->OpenedUI.empty() && ui->OpenedUI.back() && ui->OpenedUI.back() != ui->HomeUI) {
            if (screenSince_ < 0.f) screenSince_ = now;
            if (now - screenSince_ >= kReadScreen && PressButton("close_" + ui->OpenedUI.back()->name() + "_btn"))
                screenSince_ = -1.f;
            return;
        }
        screenSince_ = -1.f;
        // The first touch of the joystick starts the match.
        if (!player->joystickController || player->joystickController->Started) return;
        Stick({0.f, 0.f, 1.f});
        Wait(10);
        return;
    }
    screenSince_ = -1.f;
    ShotTemp* shot = player->myShot.get();
    if (!shot || !shot->isAlive || !shot->CanControl || player->IsPlayerWin() || player->IsPlayerLose()) {
        progressSince_ = now;
        return;
    }
    if (now - lastPlan_ < kPlanInterval) return;
    lastPlan_ = now;

    glm::vec3 position = shot->transform().position();
    std::optional<AimPlanner::Plan> plan = planner_.Decide(*player, *shot);
    if (!plan) {
        planner_.Forgive();
        progressSince_ = now;
        return;
    }
    if (plan->goal != goal_) {
        goal_ = plan->goal;
        goalSince_ = now;
    } else if (now - goalSince_ > kGoalPatience) {
        planner_.Skip(goal_);
        goal_ = nullptr;
        return;
    }

    glm::vec3 direction = plan->aim - position;
    direction.y = 0.f;
    if (glm::length(direction) < 0.3f) return;
    direction = glm::normalize(direction);

    const bool stuck = glm::length(position - progressAnchor_) < kStuckDistance;
    if (!stuck) {
        progressAnchor_ = position;
        progressSince_ = now;
    } else if (now - progressSince_ > kStuckTime && now - lastLaunch_ > kLaunchInterval) {
        // Pressed into a corner: try another way out.
        const float angle = std::uniform_real_distribution<float>(0.f, 6.2831853f)(random_);
        Aim({std::cos(angle), 0.f, std::sin(angle)});
        progressSince_ = now;
        return;
    }

    glm::vec3 velocity = shot->rb ? shot->rb->velocity() : glm::vec3(0.f);
    velocity.y = 0.f;
    const float speed = glm::length(velocity);
    const bool slowed = speed < 0.3f * shot->moveSpeed;
    const bool astray =
        speed > 1e-3f && glm::dot(velocity / speed, direction) < std::cos(glm::radians(kHeadingTolerance));
    if ((!shot->HasPath() || slowed || astray) && now - lastLaunch_ > kLaunchInterval) Aim(direction);
}

}  // namespace game
