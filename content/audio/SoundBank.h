#pragma once
// Every sound of the game, registered in the clip library by name: the level
// music, the alarm siren, doors and vents, and the effects of the match and
// the menus. They are synthesised at build time into the asset pack.
#include <vector>

#include "engine/core/AssetPack.h"

namespace content {

// The lobby's own quiet loop, one of the music tracks.
inline constexpr const char* kLobbyMusicClip = "Music_Lobby";

// Registers every clip from the asset pack. When the pack lacks them, it
// announces every clip and makes them on worker threads, each registered as
// it is finished; asking the clip library for one waits until it is made.
void RegisterSounds();
// Blocks until every clip, music included, is registered.
void AwaitMusic();
// Synthesises every clip, for the asset pack.
std::vector<engine::AssetPack::Entry> BakeSounds();

}  // namespace content
