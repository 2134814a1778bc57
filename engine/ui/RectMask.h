#pragma once
// Clips the drawing of the object's descendants to its rectangle (a scissor
// rectangle, the screen-aligned box around it when rotated), and keeps
// pointer hits outside it from reaching them. ScrollRect puts one on its
// viewport.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
