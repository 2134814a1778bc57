#pragma once
// Holds the ordered list of level records and turns the record of the level
// to play into scene objects: a LevelTemp owning one StageTemp per stage with
// everything created under it. Survives scene loads.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/levels/LevelList.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class GameManager;
class LevelTemp;

class LevelsManager : public engine::Component {
public:
    static inline LevelsManager* Instance = nullptr;

    // The scene's GameManager, fetched again once the held one has gone with an earlier scene.
    engine::Ref<GameManager> gameManager;
    engine::Ref<LevelTemp> currentLevel;
    const LevelData* currentLevelData = nullptr;
    LevelList levels;                 // authored: the shipped level file
    std::string CoinTemp_Template;    // authored: template of the level's coin pool
    std::shared_ptr<engine::AudioClip> sfx_Alarm;  // authored: the level alarm's looping siren

    // Removes the previous level and builds the one chosen by index (the last
    // available record when the index finds none).
    void LoadLevel(int index);
    // Creates every object of one record. A template that lacks the component
    // the builder expects stops the build there with an error; the level built
    // so far is returned.
    LevelTemp* BuildLevel(const LevelData& levelData);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;
};

}  // namespace game
