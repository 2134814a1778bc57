// The end-of-match screens: the win with its stars and coins, and the loss.
// Both leave through GameManager::EndGame(0), which reloads into the lobby.
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

void EndMatch() {
    if (game::GameManager::Instance) game::GameManager::Instance->EndGame(0.f);
}

// A dimmed full-screen layer with a centred card that pops in.
engine::RectTransform& Card(engine::GameObject& screen, glm::vec2 size) {
    Panel(screen, kDim, false);
    engine::RectTransform& card = Box("Card", screen.transform(), {0.5f, 0.5f}, size);
    Panel(card.gameObject(), kPanel);
    auto* pop = card.gameObject().AddComponent<engine::Animation>();
    pop->AddClip(engine::AnimationClips::Show("show", 0.3f));
    pop->SetPlayAutomatically(true);
    return card;
}

}  // namespace

void BuildEndScreens(game::UIManager& ui, engine::Transform& canvas) {
    engine::RectTransform& win = Rect("WinUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.WinUI = &win.gameObject();
    engine::RectTransform& winCard = Card(win.gameObject(), {900.f, 1000.f});
    engine::RectTransform& winTitle = Rect("Title", winCard.transform(), {0.f, 0.8f}, {1.f, 0.95f});
    Label(winTitle.gameObject(), "LEVEL COMPLETE", 88.f, kGold, true);
    for (int k = 0; k < 3; ++k) {
        const float x = (static_cast<float>(k) - 1.f) * 230.f;
        const float size = k == 1 ? 220.f : 180.f;
        engine::RectTransform& slot = Box("StarSlot_" + std::to_string(k), winCard.transform(), {0.5f, 0.64f}, {size, size},
                                          {x, k == 1 ? 30.f : 0.f});
        Icon(slot.gameObject(), "star", {0.f, 0.f, 0.f, 0.35f});
        engine::RectTransform& star = Rect("Star", slot.transform(), {0.f, 0.f}, {1.f, 1.f});
        Icon(star.gameObject(), "star", kGold);
        auto* pop = star.gameObject().AddComponent<engine::Animation>();
        pop->AddClip(engine::AnimationClips::Show("show", 0.35f + 0.15f * static_cast<float>(k)));
        pop->SetPlayAutomatically(true);
        star.gameObject().SetActive(false);
        ui.Stars.push_back(&star.gameObject());
    }
    engine::RectTransform& coins = Rect("coin_WinUI_Text", winCard.transform(), {0.f, 0.36f}, {1.f, 0.48f});
    ui.coin_WinUI_Text = Label(coins.gameObject(), "<sprite name=gold> 0", 96.f, kWhite, true);
    engine::RectTransform& next = Box("continue_btn", winCard.transform(), {0.5f, 0.14f}, {560.f, 160.f});
    ui.continue_btn = CaptionButton(next, "CONTINUE", kGreen, 64.f);
    ui.continue_btn->onClick.AddListener(EndMatch);
    win.gameObject().SetActive(false);

    engine::RectTransform& lose = Rect("LoseUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.LoseUI = &lose.gameObject();
    engine::RectTransform& loseCard = Card(lose.gameObject(), {900.f, 760.f});
    engine::RectTransform& loseTitle = Rect("Title", loseCard.transform(), {0.f, 0.7f}, {1.f, 0.92f});
    Label(loseTitle.gameObject(), "YOU WERE CAUGHT", 88.f, kRed, true);
    engine::RectTransform& loseText = Rect("Text", loseCard.transform(), {0.05f, 0.42f}, {0.95f, 0.66f});
    Label(loseText.gameObject(), "Stay out of their sight and try again.", 52.f, kMuted);
    engine::RectTransform& retry = Box("retry_LoseUI_btn", loseCard.transform(), {0.5f, 0.2f}, {560.f, 160.f});
    CaptionButton(retry, "TRY AGAIN", kGold, 64.f)->onClick.AddListener(EndMatch);
    lose.gameObject().SetActive(false);
}

}  // namespace content::ui
