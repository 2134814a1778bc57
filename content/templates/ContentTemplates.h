#pragma once
// Registers every object template and shared material the game's levels and
// scene refer to. Call once at start-up, before any level is loaded.
namespace content {

void RegisterTemplates();
// Registers only what level records name and the generator inspects (no
// shots, so no skins, icons or previews): for the authoring tool. Call once,
// instead of RegisterTemplates.
void RegisterLevelTemplates();

}  // namespace content
