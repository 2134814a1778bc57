#include "content/ui/TutorialHints.h"

#include <string>
#include <vector>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/TutorialManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::RectTransform;

// The lessons, in the order a new player meets them. Step 1 is also asked
// for by the age gate at the first launch.
enum Step : int { kAim = 1, kDoors = 2, kHiding = 3, kHostages = 4, kAlarm = 5 };

// Only the first levels teach; later levels leave the player to it.
constexpr int kTeachingLevels = 10;

// A hint card, its centre under the top of its layer, and in the lobby the
// gap between the level bar and the top of the card.
constexpr glm::vec2 kCardSize{960.f, 400.f};
constexpr float kCardCentre = 520.f;
constexpr float kUnderLevelBar = 24.f;

struct Hint {
    int id;
    const char* icon;
    const char* title;
    const char* text;
};

const Hint kHints[] = {
    {kAim, "target", "AIM AND RELEASE", "Drag anywhere to aim, then let go to launch your shot."},
    {kDoors, "door", "STAGE CLEARED", "Defeat every guard in a room and its door opens. Go through it!"},
    {kHiding, "person", "HIDDEN", "Inside a hiding spot the guards cannot see you. Wait for your moment."},
    {kHostages, "life", "FREE THE HOSTAGES", "Reach the hostages with your shot to set them free."},
    {kAlarm, "cross", "ALARM!", "You were spotted: guards run to the alarm. Stay out of their sight."},
};

// Asks for each lesson when play first reaches it, on the first levels only.
// Places the hints: under the counters in a match, under the level bar in
// the lobby (where the card stands in for the lobby's own aim hint), and out
// of sight while a menu screen is open, back as they were when it closes.
class TutorialTriggers : public engine::Component {
public:
    RectTransform* layer = nullptr;           // holds TutorialUI
    engine::GameObject* lobbyAimHint = nullptr;  // may be null

    void LateUpdate() override {
        const game::UIManager* ui = game::UIManager::Instance;
        const game::GameManager* manager = game::GameManager::Instance;
        if (!layer || !ui || !manager) return;
        const bool menuOnTop = !ui->OpenedUI.empty() && ui->OpenedUI.back() != ui->HomeUI && ui->OpenedUI.back() != ui->GameUI;
        layer->gameObject().SetActive(!menuOnTop);
        const bool lobby = manager->gameState() == game::GameManager::GameState::lobby;
        const float cardTop = kCardCentre - kCardSize.y / 2.f;
        layer->SetAnchorMax({1.f, lobby ? kLevelBarY : 1.f});
        layer->SetOffsetMax({0.f, lobby ? cardTop - kLevelBarHeight / 2.f - kUnderLevelBar : 0.f});
        if (lobbyAimHint) lobbyAimHint->SetActive(!(ui->TutorialUI && ui->TutorialUI->activeSelf()));
    }

    void Update() override {
        game::TutorialManager* tutorial = game::TutorialManager::Instance;
        game::GameManager* manager = game::GameManager::Instance;
        game::Player* player = game::Player::Instance;
        game::LevelsManager* levels = game::LevelsManager::Instance;
        if (!tutorial || !manager || !player || !levels || !levels->currentLevel) return;
        if (manager->playerData.Level() >= kTeachingLevels) return;
        game::LevelTemp& level = *levels->currentLevel;
        const bool inMatch = manager->gameState() == game::GameManager::GameState::game;
        game::ShotTemp* shot = player->myShot.get();
        if (inMatch && shot && shot->HasPath()) Complete(*tutorial, kAim);
        if (!inMatch || player->IsPlayerWin() || player->IsPlayerLose()) return;
        if (!level.stagesInGame.empty() && player->myCurrentStage.get() &&
            player->myCurrentStage.get() != level.stagesInGame.front())
            Ask(*tutorial, kDoors);
        if (shot && shot->isHiding) Ask(*tutorial, kHiding);
        if (!level.hostagesInGame.empty() && shot && shot->HasPath()) Ask(*tutorial, kHostages);
        if (level.alarmActive) Ask(*tutorial, kAlarm);
    }

private:
    static bool Pending(const game::TutorialManager& tutorial, int id) {
        for (const auto& step : tutorial.TutorialSteps)
            if (step.id == id) return !step.Completed;
        return false;
    }
    // A lesson is asked for once per scene, and never while another shows.
    void Ask(game::TutorialManager& tutorial, int id) {
        if (asked_[id] || !Pending(tutorial, id)) return;
        const game::UIManager* ui = game::UIManager::Instance;
        if (ui && ui->TutorialUI && ui->TutorialUI->activeSelf()) return;
        asked_[id] = true;
        tutorial.ActivateTutorialStepManual(id);
    }
    static void Complete(game::TutorialManager& tutorial, int id) {
        if (!Pending(tutorial, id)) return;
        tutorial.CompleteTutorialStepManual(id);
        if (game::UIManager* ui = game::UIManager::Instance; ui && ui->TutorialUI) ui->TutorialUI->SetActive(false);
    }

    bool asked_[kAlarm + 1] = {};
};

// A banner under the in-match counters: an icon, the lesson and a button that closes it.
engine::GameObject& BuildPanel(engine::Transform& overlay, const Hint& hint) {
    RectTransform& card = Box("TutorialStep_" + std::to_string(hint.id), overlay, {0.5f, 1.f}, kCardSize, {0.f, -kCardCentre});
    // Only the button takes touches: the rest of the screen stays free for aiming.
    Panel(card.gameObject(), {kPanel.r, kPanel.g, kPanel.b, 0.94f})->SetRaycastTarget(false);
    auto* pop = card.gameObject().AddComponent<engine::Animation>();
    pop->AddClip(engine::AnimationClips::Show("show", 0.3f));
    pop->SetPlayAutomatically(true);
    pop->SetUseUnscaledTime(true);
    RectTransform& badge = Box("Badge", card.transform(), {0.f, 1.f}, {170.f, 170.f}, {120.f, -120.f});
    Icon(badge.gameObject(), "circle", kGold)->SetRaycastTarget(false);
    RectTransform& icon = Rect("Icon", badge.transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    Icon(icon.gameObject(), hint.icon, kNight)->SetRaycastTarget(false);
    RectTransform& title = Rect("Title", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {240.f, -130.f}, {-40.f, -40.f});
    engine::Text* heading = Label(title.gameObject(), hint.title, 64.f, kGold, true);
    heading->SetAlignment(engine::TextAnchor::MiddleLeft);
    heading->SetRaycastTarget(false);
    RectTransform& text = Rect("Text", card.transform(), {0.f, 0.f}, {1.f, 1.f}, {240.f, 150.f}, {-40.f, -140.f});
    engine::Text* body = Label(text.gameObject(), hint.text, 46.f, kWhite);
    body->SetWrap(true);
    body->SetAlignment(engine::TextAnchor::MiddleLeft);
    body->SetRaycastTarget(false);
    RectTransform& ok = Box("OK_TutorialUI_btn", card.transform(), {1.f, 0.f}, {300.f, 110.f}, {-190.f, 80.f});
    const int id = hint.id;
    CaptionButton(ok, "GOT IT", kGreen, 50.f)->onClick.AddListener([id] {
        if (game::TutorialManager::Instance) game::TutorialManager::Instance->CompleteTutorialStepManual(id);
        if (game::UIManager* ui = game::UIManager::Instance; ui && ui->TutorialUI) ui->TutorialUI->SetActive(false);
    });
    card.gameObject().SetActive(false);
    return card.gameObject();
}

}  // namespace

void BuildTutorialHints(game::UIManager& ui, engine::Transform& canvas) {
    // TutorialUI says whether a hint is up; the layer around it only hides it under a menu.
    RectTransform& layer = Rect("TutorialLayer", canvas, {0.f, 0.f}, {1.f, 1.f});
    RectTransform& overlay = Rect("TutorialUI", layer.transform(), {0.f, 0.f}, {1.f, 1.f});
    ui.TutorialUI = &overlay.gameObject();
    std::vector<game::TutorialManager::TutorialStep> steps;
    for (const Hint& hint : kHints) steps.push_back({hint.id, -1, &BuildPanel(overlay.transform(), hint), nullptr, false});
    if (game::TutorialManager::Instance) game::TutorialManager::Instance->TutorialSteps = std::move(steps);
    // On the interface's root: the triggers run while the overlay is hidden.
    auto* triggers = ui.gameObject().AddComponent<TutorialTriggers>();
    triggers->layer = &layer;
    if (ui.HomeUI)
        if (engine::Transform* aimHint = ui.HomeUI->transform().Find("AimHint")) triggers->lobbyAimHint = &aimHint->gameObject();
    overlay.gameObject().SetActive(false);
}

}  // namespace content::ui
