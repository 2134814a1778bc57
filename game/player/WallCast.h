#pragma once
// Where a sphere sent from the shot's centre meets a wall. A sphere cast
// passes through what it already touches where it starts, as it does a wall
// the shot is pressed against (contacts settle a little into it). So the
// sphere sets out from a little behind the centre, where it is clear of a
// wall ahead that it touches, and the line from the centre, which never
// starts inside a wall, catches one it overlaps further.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/QueryTriggers.h"

namespace game {

// The distance the sphere of `radius` travels from `from` along the unit
// `direction`, within `distance`, before it meets a volume on `mask`;
// nullopt when it meets none. 0 for a volume it touches ahead.
std::optional<float> WallCast(glm::vec3 from, float radius, glm::vec3 direction, float distance, int mask,
                              engine::QueryTriggers triggers = engine::QueryTriggers::Collide);

}  // namespace game
