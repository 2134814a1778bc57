#pragma once
// Where a sphere sent from the shot's centre meets a wall. A sphere cast
// passes through what it already touches where it starts, as it does a wall
// the shot is pressed against; the line from the centre, which never starts
// inside a wall, catches that one.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/QueryTriggers.h"

namespace game {

// The distance the sphere of `radius` travels from `from` along the unit
// `direction`, within `distance`, before it meets a volume on `mask`;
// nullopt when it meets none. A volume the sphere touches at the start and
// the line crosses gives the line's distance less the radius, at least 0.
std::optional<float> WallCast(glm::vec3 from, float radius, glm::vec3 direction, float distance, int mask,
                              engine::QueryTriggers triggers = engine::QueryTriggers::Collide);

}  // namespace game
