#pragma once
// Templates of the stage shell: floor tile, ground body, outer and inner
// walls (solid, with a camera mount, with glass), scenery, fog plane.
namespace content {

void RegisterShellTemplates();

}  // namespace content
