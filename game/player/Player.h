#pragma once
// The player during a match: its progress through the stages and the flags
// and events of the match's end.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Player : public engine::Component {
public:
    static inline Player* Instance = nullptr;

    engine::Event<> OnStageChanged;
    engine::Event<bool> OnPlayerWin;
    engine::Event<bool> OnPlayerLose;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
