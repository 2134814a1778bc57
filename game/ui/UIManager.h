#pragma once
// The interface manager: owns every screen of the game (the lobby with its
// bottom bar and level bar, the menu screens, the in-match display, the end
// screens, the dialogs). One per scene; it must be created after
// GameManager, whose data event it subscribes to when it is created. Its
// widget fields are authored with the scene (content/ui) before its first
// frame; any of them may be null, and each use is skipped then.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/storage/SettingsStore.h"
#include "game/economy/ShopItemTemp.h"
#include "game/player/ControlScheme.h"

namespace engine {
class Animation;
class AudioClip;
class Button;
class GridLayoutGroup;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class CameraManager;
class SoundManager;
class LevelsManager;
class GameManager;
class ShopManager;
struct GiftItem;
struct ShopItemData;

class UIManager : public engine::Component {
public:
    using Action = std::function<void()>;

    // A bottom-bar button with its selection look and notification dot.
    struct A_Button {
        engine::Animation* selectAnimation = nullptr;  // clips "BottomBarSelected", "BottomBarNotSelected"
        engine::Animation* popingAnimation = nullptr;  // the dot's animation (default clip)
        engine::Button* button = nullptr;
        engine::GameObject* notify = nullptr;
        bool selected = false;

        // Plays the clip of the change; nothing when already in that state.
        void Select(bool select);
        void SetHasNotify(bool active);
    };

    // One cell of the lobby's level bar.
    struct Level_Progress_Stage {
        engine::GameObject* stage = nullptr;
        engine::GameObject* BG = nullptr;
        engine::GameObject* selected = nullptr;
        engine::Text* level = nullptr;
        engine::Image* event_ = nullptr;
        engine::GameObject* RaysEffect = nullptr;
        engine::GameObject* DangerEffect = nullptr;
    };

    static inline UIManager* Instance = nullptr;

    // Fetched from their Instance on the first frame.
    CameraManager* cameraManager = nullptr;
    SoundManager* soundManager = nullptr;
    LevelsManager* levelsManager = nullptr;
    GameManager* gameManager = nullptr;
    ShopManager* shopManager = nullptr;

    // The screens that take part in the menu stack, and the stack (top last).
    std::vector<engine::GameObject*> Menus;
    std::vector<engine::GameObject*> OpenedUI;
    engine::GameObject* GameUI = nullptr;
    // The aim joystick's screen area: over the play field in the match and
    // in the lobby while the lobby screen is on top, hidden when an end
    // screen opens.
    engine::GameObject* JoystickUI = nullptr;

    // The revival offer.
    engine::GameObject* SaveMeUI = nullptr;
    engine::Image* saveMe_Bar = nullptr;
    engine::Animation* saveMe_anim = nullptr;  // its default clip opens it; "SaveMe_End_UI" ends the countdown
    engine::Button* saveMe_lifeBtn = nullptr;
    engine::Button* saveMe_adsBtn = nullptr;
    engine::Text* saveMe_allLife_Text = nullptr;
    engine::Text* saveMe_LifeCost_Text = nullptr;
    int32_t Life_Cost = 0;

    engine::GameObject* WinUI = nullptr;
    engine::Text* coin_WinUI_Text = nullptr;
    engine::Text* ad_coin_WinUI_Text = nullptr;
    engine::Button* ad_coin_WinUI_btn = nullptr;
    engine::Button* continue_btn = nullptr;
    std::vector<engine::GameObject*> Stars;
    // The coin wheel's needle swings from +75 to -75 degrees and back.
    engine::RectTransform* luck_wheel_indicator = nullptr;
    float rotationDuration = 2.f;
    float luck_wheel_value = 75.f;
    float rotationTimer = 0.f;
    bool stop_luck_wheel = false;
    glm::quat startRotation{1.f, 0.f, 0.f, 0.f};
    glm::quat endRotation{1.f, 0.f, 0.f, 0.f};
    engine::GameObject* LoseUI = nullptr;
    bool _saveMeAdActive = false;
    bool _NeedShowLoseUI = true;

    engine::GameObject* HomeUI = nullptr;
    engine::GameObject* BottomBar = nullptr;
    A_Button open_HomeUI_btn;
    engine::Animation* Coins_HomeUI_Anim = nullptr;
    engine::Text* Coins_HomeUI_Text = nullptr;
    engine::Animation* Stages_TaskTemp = nullptr;
    engine::Animation* Enemies_TaskTemp = nullptr;
    engine::Animation* Hostages_TaskTemp = nullptr;
    engine::Text* Stages_TaskText = nullptr;
    engine::Text* Enemies_TaskText = nullptr;
    engine::Text* Hostages_TaskText = nullptr;
    bool Stages_IsTaskCompleted = false;
    bool Enemies_IsTaskCompleted = false;
    bool Hostages_IsTaskCompleted = false;
    engine::GameObject* TutorialUI = nullptr;

    engine::GameObject* CoinUI = nullptr;
    engine::Animation* CoinUI_Anim = nullptr;
    std::shared_ptr<engine::AudioClip> OpenCoinsUI_SFX;

    engine::GameObject* LeaderboardUI = nullptr;
    engine::Text* currentRank_txt = nullptr;
    engine::ScrollRect* LeaderboardView = nullptr;
    A_Button open_LeaderboardUI_btn;
    engine::GameObject* AchievementUI = nullptr;
    engine::Text* NumbOfAchievements = nullptr;
    engine::ScrollRect* AchievementView = nullptr;
    A_Button open_AchievementUI_btn;
    engine::Animation* Coins_UpgradeUI_Anim = nullptr;
    engine::Text* Coins_UpgradeUI_Text = nullptr;
    engine::Text* name_UpgradeUI = nullptr;  // the open skin's name
    // The item panel's upgrade part (filled by UpgradeManager).
    engine::RectTransform* upgradesContent = nullptr;
    engine::Text* costUpgradePrice_UpgradeButton = nullptr;
    std::vector<engine::GameObject*> costUpgradeTypes_UpgradeButton;  // by cost type
    engine::Button* upgradeBtn = nullptr;
    engine::GameObject* full_Upgraded_upgradeBtn = nullptr;
    engine::GameObject* buy_to_Upgrade_upgradeBtn = nullptr;

    engine::Image* icon_doYouWannaBuy = nullptr;
    std::vector<engine::GameObject*> classTypes_doYouWannaBuy;
    engine::Button* yes_shopUI_btn = nullptr;
    engine::Button* no_shopUI_btn = nullptr;
    engine::GameObject* YN_shopUI_debug_GO = nullptr;
    engine::Animation* YN_shopUI_debug_Anim = nullptr;
    engine::Text* YN_shopUI_debug_text = nullptr;
    engine::GameObject* ShopUI = nullptr;
    engine::GameObject* UpgradeUI = nullptr;
    // The age gate, asked once per installation before the ad service starts.
    engine::GameObject* AgeGateUI = nullptr;
    engine::Slider* AgeSlider = nullptr;  // 0..100; 100 stands for 100 years or older
    engine::Text* AgeText = nullptr;
    engine::Button* OK_Age_Btn = nullptr;
    // Whether the age gate is in use (authored); while it waits for an age the ad service stays off.
    bool UseAgeGate = false;
    bool AgeGateDone = false;
    engine::Animation* Coins_ShopUI_Anim = nullptr;
    engine::Text* Coins_ShopUI_Text = nullptr;
    engine::ScrollRect* ShopView = nullptr;
    A_Button open_ShopUI_btn;
    engine::Text* price_BuyShopItemButton = nullptr;
    std::vector<engine::GameObject*> costType_BuyShopItemButton;  // by cost type
    engine::GridLayoutGroup* gridLayout_ShopUI = nullptr;
    // The item panel's buy, select and in-use buttons; UpgradeManager shows one.
    engine::GameObject* selectShopItem = nullptr;
    engine::GameObject* buyShopItem = nullptr;
    engine::GameObject* selectedShopItem = nullptr;
    engine::GameObject* nextShopItemBtn = nullptr;
    engine::GameObject* previouShopItemBtn = nullptr;

    engine::GameObject* MissionUI = nullptr;
    A_Button open_MissionUI_btn;
    engine::ScrollRect* missionsView = nullptr;
    engine::Text* time_text = nullptr;
    std::shared_ptr<engine::AudioClip> reward_mission_sfx;  // a claim of a mission or an achievement

    // The gift screen of a won level's gifts (UIManager_Gifts.cpp).
    engine::Animation* GiftObjUI = nullptr;
    engine::Animation* GiftUI = nullptr;
    engine::RectTransform* GiftItemTemp_Content = nullptr;
    std::string GiftItemTemp_Template;  // template name of a gift row
    std::shared_ptr<engine::AudioClip> OpenGift_SFX;
    // The gift-progress panel: a tenth a level, a gift skin at the full bar.
    engine::Animation* GiftProgressUI = nullptr;
    engine::Image* BarProgress_GiftProgressUI = nullptr;
    engine::Text* ratioProgressText_GiftProgressUI = nullptr;
    engine::Animation* Icon_Reveal_ProgressUI = nullptr;
    engine::Image* icon_GiftProgressUI = nullptr;
    std::shared_ptr<engine::AudioClip> IconReveal_GiftProgressUI_SFX;
    engine::Button* OK_BTN_GiftProgressUI = nullptr;
    std::vector<ShopItemTemp::classTypeObject> classTypes_GiftProgressUI;  // by ItemClassType

    std::vector<Level_Progress_Stage> Levels_Stages;
    const engine::Sprite* GiftSpriteEvent = nullptr;
    const engine::Sprite* BossSpriteEvent = nullptr;

    // Screen effects other parts of the game play.
    engine::Animation* Flash = nullptr;
    engine::Animation* ExploadEffectFlash = nullptr;
    engine::Animation* HideEffect = nullptr;
    engine::Animation* AlarmEffect = nullptr;

    // The in-match "LEVEL n" label, filled when the scene starts.
    engine::Text* level_txt = nullptr;

    engine::GameObject* SettingUI = nullptr;
    engine::InputField* PlayerName = nullptr;
    engine::GameObject* music_on = nullptr;
    engine::GameObject* music_off = nullptr;
    engine::GameObject* sound_effect_on = nullptr;
    engine::GameObject* sound_effect_off = nullptr;
    engine::GameObject* vibrate_on = nullptr;
    engine::GameObject* vibrate_off = nullptr;
    // The aim guide's switch (kept in the settings store, not the player record).
    engine::GameObject* aimGuide_on = nullptr;
    engine::GameObject* aimGuide_off = nullptr;
    // The control-scheme choice (kept in the settings store): one marker per
    // scheme, in the order of kControlSchemes, shown on the chosen one.
    std::array<engine::GameObject*, std::size(kControlSchemes)> controlScheme_selected{};

    engine::GameObject* error_GO = nullptr;
    engine::Button* error_btn = nullptr;
    engine::Animation* error_Anim = nullptr;
    engine::Text* error_text = nullptr;
    // While the debug dialog shows, the loading screen stays hidden.
    engine::GameObject* debug_GO = nullptr;
    engine::Button* debug_btn = nullptr;
    engine::Animation* debug_Anim = nullptr;
    engine::Text* debug_text = nullptr;
    engine::GameObject* YN_debug_GO = nullptr;
    engine::Button* yes_btn = nullptr;
    engine::Button* no_btn = nullptr;
    engine::Animation* YN_debug_Anim = nullptr;
    engine::Text* YN_debug_text = nullptr;

    // Shows `screen` through the menu stack (see UIManager.cpp); a screen
    // not in Menus is never shown by it.
    void OpenMenuUI(engine::GameObject* screen);
    void HandleBottomBar();
    // The back key: the way back through the stack, or a question.
    void Go_Back_Handle();
    // Frames a second the window aims for: the game's rate, or the lower one
    // while a still menu screen is shown in the lobby.
    static constexpr int kFrameRate = 60;
    static constexpr int kStillMenuFrameRate = 30;
    void HandleFrameRate();
    // The lobby's per-frame work: the first touch on the joystick starts the match.
    void HandleHome();
    // Refreshes the bottom bar's dots and opens the lobby screen.
    void OpenHomeUI();
    void Initialize_Levels_Bar();
    // Listener of GameManager's data event: the coin counters.
    void HandleGameDataChanged();
    void OpenCoinUI();
    // The shop (UIManager_Shop.cpp): refreshes and opens the grid.
    void OpenShopUI();
    // Cell size and spacing of the grid from the screen's aspect.
    void UpdateShopUIGrid();
    void OpenMissionUI();
    void OpenAchievementUI();
    void OpenLeaderboardUI();
    // Opens `link` in the browser through the device; only http and https addresses open.
    void OpenLink(const std::string& link);
    // Opens the shop's item panel on `shopItem`; nothing for null.
    void OpenUpgradeUI(ShopItemData* shopItem);
    // The buy button's price text and cost marker for the item.
    void ShowBuyPrice(const ShopItemData& shopItem);
    // Step the item panel through the shop's items; nothing at either end.
    void NextChar();
    void PreviousChar();
    // Shows the step buttons that lead somewhere; every frame in the lobby.
    void HandleUpgradeNextAndPrev();

    // In-match display and end screens (UIManager_InGame.cpp).
    void IntiializeInGameUI();
    void HandleInGame();
    // Started by GameManager after a win has been paid and stored.
    engine::Sequence PlayerWinUI();
    // Started by GameManager each time the shot dies: the revival offer, then the lose screen.
    engine::Sequence PlayerLoseUI();
    void OpenSaveMeUI(int32_t all_Life, int32_t life_Cost_);
    // The offer's life button.
    void SaveMeWithLife();
    // Queues the screen the lobby opens after the reload that ends a win, by
    // a draw r in [0, 1]: the skin's item panel, missions, achievements or
    // the leaderboard, a quarter each.
    void QueueNudgeAfterWin(float r);
    // Pays a won level's gifts and lists them in the gift screen.
    void OpenGiftUI(const std::vector<GiftItem>& giftItems);
    // The gift-progress panel after a win: waits for the gift screen to
    // close, fills the bar to the player's tenth, gives and reveals a gift
    // skin at the full bar, then shows OK_BTN_GiftProgressUI (the coin burst).
    engine::Sequence OpenGiftProgressUI();
    // The bar's percentage text for a fill in [0, 1], halves to even.
    static std::string GiftProgressText(float fill);
    // The wheel's multiple shown for a needle angle, and the one paid on top
    // of the coins already won (so the match brings the shown multiple).
    static int ShownWheelMultiple(float angle);
    static int PaidWheelMultiple(float angle);

    // Dialogs (UIManager_Dialogs.cpp). Actions may be empty.
    void Error_Message(const std::string& message, Action onClickAction = nullptr);
    void Debug_Message(const std::string& message, Action onClickAction = nullptr);
    // Tells the player, in the error dialog, that progress cannot be saved now and why.
    void SaveProblem_Message(engine::SaveProblem problem);
    // Ignored while the dialog is open.
    void Yes_No_Message(const std::string& message, Action onYesAction = nullptr, Action onNoAction = nullptr);
    // `_classType` 0..3 picks the rarity frame; another value shows none.
    void Yes_No_Shop_Message(const std::string& message, Action onYesAction, Action onNoAction,
                             const engine::Sprite* icon, int _classType);

    // Settings (UIManager_Settings.cpp).
    void OpenSettingUI();
    void Music_SWITCH();
    void Sound_Effect_SWITCH();
    void vibrate_SWITCH();
    void AimGuide_SWITCH();
    // Stores the scheme and hands it to the match's controllers at once.
    void ControlScheme_SELECT(ControlScheme scheme);
    void SaveSetting();
    // Length 2..20 in UTF-16 units, printable ASCII but the backslash.
    // On failure `errorMessage` holds the text to show; empty on success.
    static bool IsValidName(const std::string& name, std::string& errorMessage);

    // The age gate (UIManager_AgeGate.cpp): set up on the first frame,
    // followed every frame until passed, confirmed by OK_Age_Btn. The age is
    // stored as a float under "Player_Age".
    void InitializeAgeGate();
    void HandleAgeGate();
    void AgeGateOK();
    // The age text for a slider value: empty at 0, "100+" at 100.
    static std::string AgeLabel(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool Visible(const engine::GameObject* object);
    // The error and debug dialogs: text, the action, then the closing.
    void ShowMessage(engine::GameObject* panel, engine::Button* button, engine::Animation* anim, engine::Text* text,
                     const std::string& message, Action onClickAction);
    void SetTaskCounter(engine::Animation* item, engine::Text* text, bool& completed, int remaining);
    void HandleLuckWheel();
    // The win screen's advertisement button.
    void WatchAdForWheelMultiple();
    void Revive();

    // Age passed: the tutorial's first step.
    void FinishAgeGate();

    engine::Ref<GameManager> subscribedTo_;
    engine::Event<>::Id dataListener_ = 0;
    engine::Task<> leaderboardOpening_;
};

}  // namespace game
