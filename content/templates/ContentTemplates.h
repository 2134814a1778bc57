#pragma once
// Registers every object template and shared material the game's levels and
// scene refer to. Call once at start-up, before any level is loaded.
namespace content {

void RegisterTemplates();

}  // namespace content
