#include "game/services/LobbyMusic.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"

namespace game {

void LobbyMusic::Update() {
    GameManager* game = GameManager::Instance;
    SoundManager* sound = SoundManager::Instance;
    if (!game || !sound || !sound->musicSource || game->gameState() != GameManager::GameState::lobby) return;
    // PlayMusic would refuse these too; checked here so that nothing is asked every frame.
    if (!game->playerData.Music() || sound->musicVolume <= 0.f) return;
    // Not waited for: the lobby may be quiet until its loop is made.
    if (!track_) track_ = engine::AudioClips::TryGet(trackName);
    if (!track_) return;
    engine::AudioSource& source = *sound->musicSource;
    if (source.isPlaying() && source.clip() == track_) return;
    sound->PlayMusic(track_, true);
}

}  // namespace game
