#pragma once
// The built-in player: plays matches of the real game through the aim
// joystick's pointer events and the end screens' buttons, the way a finger
// does, and reports each match's result. It reads the scene to decide (see
// AimPlanner) and never changes it: no moving the shot, no touching enemies
// or health.
//
// Added by the program (an option), never by the game. It marks its object
// to survive scene loads, so one instance plays match after match across the
// reloads that end them. With `drive` false it only watches and reports:
// a replayed input record plays instead.
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/autoplay/AimPlanner.h"
#include "game/autoplay/MatchObserver.h"
#include "game/autoplay/MatchResult.h"

namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class UIManager;

class AutoPlayer : public engine::Component {
public:
    // Matches to play; once this many have ended the player stops touching.
    int matchesWanted = 1;
    bool drive = true;
    // Called in the frame each match ends, with its result.
    std::function<void(const MatchResult&)> onMatchEnded;

    // Seeds the player's own choices (the game's generator is left alone).
    void Seed(uint64_t seed) { random_.seed(seed); }
    const std::vector<MatchResult>& results() const { return results_; }
    bool finished() const { return static_cast<int>(results_.size()) >= matchesWanted; }

    void Awake() override;
    void Update() override;

private:
    using Step = std::function<void()>;
    // Runs one queued step per frame; true while a gesture is under way.
    bool RunGesture();
    // The first active, interactable button of this name, or null.
    engine::Button* FindButton(std::string_view name);
    // Presses the active, interactable button of this name; false when there is none.
    bool PressButton(std::string_view name);
    // Launches the shot along the direction with the control scheme in use.
    void Aim(glm::vec3 direction);
    // Touches the age slider a third of the way along and lets go, as a person sets an age.
    void SlideAge(const engine::Slider& slider);
    // The gestures of each scheme: a flick of the stick, a stroke drawn from
    // the shot, a tap on the ground ahead, a drag across the screen.
    void Stick(glm::vec3 direction);
    void Stroke(glm::vec3 direction);
    void Tap(glm::vec3 direction);
    void Drag(glm::vec3 direction);
    void Play();
    // The button to press on the screen in front, or null; sets waiting_
    // while that screen holds the match (nothing else is touched meanwhile).
    const char* Choice(const UIManager& ui);
    void Wait(int frames);

    // The scene's buttons (shown or not), in scene order, looked up again
    // only when the screen changes: another interface manager (a scene load),
    // another menu on top, an advertisement, a message, an end screen or the
    // revival offer, or the match display shown or hidden.
    struct Screen {
        engine::Ref<const UIManager> ui;
        const engine::GameObject* topMenu = nullptr;
        const void* ad = nullptr;  // the advertisement overlay in front, if any
        const void* review = nullptr;  // the review dialog in front, if any
        unsigned showing = 0;
        bool operator==(const Screen&) const = default;
    };
    Screen buttonsScreen_;
    std::vector<engine::Ref<engine::Button>> buttons_;

    std::deque<Step> steps_;
    MatchObserver observer_;
    AimPlanner planner_;
    std::vector<MatchResult> results_;
    std::mt19937_64 random_{1};

    float screenSince_ = -1.f;  // game time at which an end screen or offer was first seen
    float hintSince_ = -1.f;    // game time at which the tutorial hint was first seen
    bool giftSeen_ = false;     // the gift screen was showing at the last choice
    float readFor_ = 0.f;       // how long the screen in front is read before a press
    bool waiting_ = false;
    float lastLaunch_ = -1e9f;
    float lastPlan_ = -1e9f;
    const void* goal_ = nullptr;
    float goalSince_ = 0.f;
    glm::vec3 progressAnchor_{0.f};
    float progressSince_ = 0.f;
};

}  // namespace game
