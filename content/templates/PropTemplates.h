#pragma once
// Templates of the stage's props: security camera, alarm lamp, hostage in its
// cage, hiding spot, exploding barrel, the coin and the enemy shot.
namespace content {

void RegisterPropTemplates();

}  // namespace content
