#pragma once
// The gift skins that the gift-progress bar gives every tenth level: a
// random one the player does not own yet. One per scene; the list of gift
// skins is authored with the scene.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/GiftItem.h"

namespace game {

class GiftItemTemp;

class GiftSystemManager : public engine::Component {
public:
    using GiftItem = game::GiftItem;

    static inline GiftSystemManager* Instance = nullptr;

    std::vector<GiftItemTemp*> GiftItemTemps;  // rows of the gift screen shown now
    std::vector<int32_t> levelGiftItems;        // shop ids the progress bar can give
    static constexpr const char* GiftDataKey = "GiftSystem_LevelGiftItem";

    // Some id of levelGiftItems is not owned yet.
    bool IsAvailableGifts() const;
    // Gives a random unowned gift skin, owned and in use at once; its id, or
    // -1 when every gift skin is owned.
    int32_t GenerateRandomLevelGiftItem();

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
