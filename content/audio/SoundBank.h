#pragma once
// Every sound of the game, synthesised at start-up and registered in the
// clip library by name: the level music, the alarm siren, doors and vents,
// and the effects of the match and the menus.
namespace content {

// The lobby's own quiet loop, one of the music tracks.
inline constexpr const char* kLobbyMusicClip = "Music_Lobby";

// Effects are ready when this returns; the music is made on worker threads
// and registered as each track is finished.
void RegisterSounds();
// Blocks until every music track is registered.
void AwaitMusic();

}  // namespace content
