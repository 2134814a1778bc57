#pragma once
// Templates of the doors: "Door_Wall" and "Door_Pipe", each a complete door.
namespace content {

void RegisterDoorTemplates();

}  // namespace content
