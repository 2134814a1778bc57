// The gift screens after a win: the gifts of a level, paid and listed, and
// the gift-progress panel with its gift skin every tenth level.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/GiftItemTemp.h"
#include "game/economy/GiftSystemManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Pays and lists the gifts of a won level, then runs the gift-progress panel. OpenGiftUI credits
// each gift to the player's record while building its row. OpenGiftProgressUI is a coroutine that
// waits for that screen to close, may reveal a gift skin, and fills the bar to the level's place
// in its block of ten. Its OK button then leads on to OpenCoinUI. The rows are kept in
// GiftSystemManager, so the next opening can remove them.
void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::Instance) SoundManager::Instance->PlaySFX(clip);
}

void Show(engine::Animation* anim) {
    if (!anim) return;
    anim->gameObject().SetActive(true);
    anim->Play();
}

}  // namespace

// Half percents show the rounding: 0.125 gives 12.5 and "12%", while 0.375 gives 37.5 and "38%".
std::string UIManager::GiftProgressText(float fill) {
    // nearbyint rounds halves to even in the default rounding mode.
    return fmt::format("{0}%", static_cast<int>(std::nearbyint(static_cast<double>(fill) * 100.0)));
}

// Paying is part of opening: each call credits the whole list, so call it once per win. Without a
// GameManager there is no record to credit, and nothing is shown.
void UIManager::OpenGiftUI(const std::vector<GiftItem>& giftItems) {
    if (!GameManager::Instance) return;
    PlayerData& player = GameManager::Instance->playerData;
    Play(OpenGift_SFX);
    Show(GiftObjUI);
    Show(GiftUI);
    GiftSystemManager* gifts = GiftSystemManager::Instance;
    // Rows of the previous opening go first. The list is cleared along with them so that it keeps
    // no pointers to destroyed rows.
    if (gifts) {
        for (GiftItemTemp* row : gifts->GiftItemTemps)
            if (row) engine::GameObject::Destroy(&row->gameObject());
        gifts->GiftItemTemps.clear();
    }
    for (const GiftItem& gift : giftItems) {
        switch (gift.giftType) {
            case GiftItem::GiftType::Coin:
                if (gift.info_ != 0) player.SetCoin(player.Coin() + gift.info_);
                break;
            case GiftItem::GiftType::Life:
                if (gift.info_ != 0) player.SetLife(player.Life() + gift.info_);
                break;
            case GiftItem::GiftType::Skin:
                // The change of balance saves the record with the new skin.
                player.InventoryItems().push_back(gift.info_);
                player.SetCoin(player.Coin() + 1);
                break;
        }
        // The gift is already paid at this point, so a missing template or container costs the
        // player the row but not the gift.
        if (GiftItemTemp_Template.empty() || !GiftItemTemp_Content) continue;
        engine::GameObject* object = engine::Templates::Instantiate(GiftItemTemp_Template, &GiftItemTemp_Content->transform());
        GiftItemTemp* row = object ? object->GetComponent<GiftItemTemp>() : nullptr;
        if (!row) continue;
        row->SetValues(gift);
        if (gifts) gifts->GiftItemTemps.push_back(row);
    }
}

engine::Sequence UIManager::OpenGiftProgressUI() {
    engine::GameObject* giftScreen = GiftUI ? &GiftUI->gameObject() : nullptr;
    // Waits for the player to close the gift screen, so the two panels do not overlap. If no gift
    // screen is open, a fixed pause of 1.1 seconds takes its place.
    if (Visible(giftScreen)) {
        while (Visible(giftScreen)) co_await engine::NextFrame();
    } else {
        co_await engine::Wait(1.1f);
    }
    const int32_t level = GameManager::Instance ? GameManager::Instance->playerData.Level() : 0;
    // Level 7 gives 0.7. Level 20 leaves remainder 0, which stands for a full bar, not an empty
    // one.
    const int32_t r = level % 10;
    const float target = r == 0 ? 1.f : std::clamp(static_cast<float>(r) / 10.f, 0.f, 1.f);

    for (ShopItemTemp::classTypeObject& frame : classTypes_GiftProgressUI) frame.SetActive(false);
    // Hidden until the bar has finished, so the panel cannot be closed through this button during
    // the reveal or the fill.
    if (OK_BTN_GiftProgressUI) OK_BTN_GiftProgressUI->gameObject().SetActive(false);
    Show(GiftProgressUI);

    if (target >= 1.f && GiftSystemManager::Instance) {
        const int32_t id = GiftSystemManager::Instance->GenerateRandomLevelGiftItem();
        const ShopItemData* item = ShopManager::Instance ? ShopManager::Instance->FindItem(id) : nullptr;
        if (item) {
            co_await engine::Wait(0.5f);
            const auto k = static_cast<size_t>(item->itemClassType);
            // The class value is used as an index into the frames, so their order has to follow
            // the enum. A basic item gets no frame, and the size test covers a class that has
            // none.
            if (item->itemClassType != ShopItemData::ItemClassType::basic && k < classTypes_GiftProgressUI.size())
                classTypes_GiftProgressUI[k].SetActive(true);
            if (icon_GiftProgressUI) icon_GiftProgressUI->SetSprite(item->icon);
            if (Icon_Reveal_ProgressUI) Show(Icon_Reveal_ProgressUI);
            Play(IconReveal_GiftProgressUI_SFX);
        }
    }

    constexpr float kFillSeconds = 0.6f;
    // The fill starts from what the bar shows now: from 0.2 to a target of 0.7, it stands at 0.45
    // after 0.3 seconds.
    const float f0 = BarProgress_GiftProgressUI ? BarProgress_GiftProgressUI->fillAmount() : 0.f;
    for (float elapsed = 0.f; elapsed < kFillSeconds;) {
        elapsed += engine::Time::deltaTime();
        // The clamp stops a long frame from overshooting: 0.5 seconds plus a frame of 0.2 gives
        // 0.7 / 0.6, which is cut to 1.
        const float t = std::clamp(elapsed / kFillSeconds, 0.f, 1.f);
        const float fill = f0 + (target - f0) * t;
        if (BarProgress_GiftProgressUI) BarProgress_GiftProgressUI->SetFillAmount(fill);
        if (ratioProgressText_GiftProgressUI) ratioProgressText_GiftProgressUI->SetText(GiftProgressText(fill));
        co_await engine::NextFrame();
    }
    // Sets the exact target, since the interpolated last step can be off by a rounding error.
    if (BarProgress_GiftProgressUI) BarProgress_GiftProgressUI->SetFillAmount(target);
    if (ratioProgressText_GiftProgressUI) ratioProgressText_GiftProgressUI->SetText(GiftProgressText(target));
    if (OK_BTN_GiftProgressUI) {
        // Without this, a second opening would add another listener and one click would call
        // OpenCoinUI twice.
        OK_BTN_GiftProgressUI->onClick.RemoveAllListeners();
        OK_BTN_GiftProgressUI->onClick.AddListener([this] {
            if (GiftProgressUI) GiftProgressUI->gameObject().SetActive(false);
            OpenCoinUI();
        });
        OK_BTN_GiftProgressUI->gameObject().SetActive(true);
    }
}

}  // namespace game
