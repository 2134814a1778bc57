#pragma once
// Every sound of the game, synthesised on workers from start-up and registered in the
// clip library by name: the level music, the alarm siren, doors and vents,
// and the effects of the match and the menus.
namespace content {

// The lobby's own quiet loop, one of the music tracks.
inline constexpr const char* kLobbyMusicClip = "Music_Lobby";

// Announces every clip and makes them on worker threads, each registered as
// it is finished; asking the clip library for one waits until it is made.
void RegisterSounds();
// Blocks until every clip, music included, is registered.
void AwaitMusic();

}  // namespace content
