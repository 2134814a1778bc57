#pragma once
// The shot templates, one per skin ("Shot_<id>"): body, outline, movement
// glow, trail, sparks, guide line, debris pieces, revive and shield effects.
namespace content {

void RegisterShotTemplates();

}  // namespace content
