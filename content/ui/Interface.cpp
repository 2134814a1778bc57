#include "content/ui/Interface.h"

#include "content/ui/InterfaceSounds.h"
#include "content/ui/TutorialHints.h"
#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/player/JoystickController.h"
#include "game/player/Player.h"
#include "game/ui/ButtonSound.h"
#include "game/ui/UIManager.h"

namespace content {

void BuildInterface(game::UIManager& ui) {
    // The game's texts call the coin "gold" in their sprite markup.
    if (engine::Sprites::IndexOf("gold") < 0) engine::Sprites::AddAlias("gold", "coin");
    engine::RectTransform& canvas = engine::RectTransform::Create("Canvas", &ui.transform());
    canvas.gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(10);

    // The joystick lives on the game canvas below this one; the end screens hide it.
    if (game::Player::Instance && game::Player::Instance->joystickController)
        ui.JoystickUI = &game::Player::Instance->joystickController->gameObject();
    // Back to front: dialogs on top.
    ui::BuildGameScreen(ui, canvas.transform());
    ui::BuildLobby(ui, canvas.transform());
    ui::BuildMenuScreens(ui, canvas.transform());
    ui::BuildBottomBar(ui, canvas.transform());
    ui::BuildEndScreens(ui, canvas.transform());
    ui::BuildGiftScreens(ui, canvas.transform());
    ui::BuildScreenEffects(ui, canvas.transform());
    ui::BuildTutorialHints(ui, canvas.transform());
    ui::BuildDialogs(ui, canvas.transform());
    ui::BuildAgeGate(ui, canvas.transform());
    ui.Menus = {ui.HomeUI, ui.GameUI, ui.ShopUI, ui.LeaderboardUI, ui.AchievementUI,
                ui.MissionUI, ui.SettingUI, ui.WinUI, ui.LoseUI};
    // Every button clicks, hidden screens included; one that was given a sound of its own keeps it.
    const auto click = engine::AudioClips::Get(ui::kClickClip);
    for (engine::Button* button : canvas.gameObject().GetComponentsInChildren<engine::Button>(true))
        if (!button->gameObject().GetComponent<game::ButtonSound>())
            button->gameObject().AddComponent<game::ButtonSound>()->clip = click;
}

}  // namespace content
