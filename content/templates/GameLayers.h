#pragma once
// The project's physics layers: names, numbers and which layers collide.
namespace content {

enum GameLayer : int {
    kDefaultLayer = 0,
    kShotLayer = 8,
    kEnemyShotLayer = 9,
    kEnemyLayer = 10,
    kWallLayer = 11,
    kGlassLayer = 12,
    kHostageLayer = 13,
    kCoinLayer = 14,
    kDoorLayer = 15,
    kGroundLayer = 16,
    kBackgroundLayer = 17,
    kObjectLayer = 18,   // barrels, security cameras, alarm lamps
    kHideSpotLayer = 19,
    kRagdollLayer = 20,  // fallen enemy bodies, which sight cones look for
    kDebrisLayer = 21,
    kBoneLayer = 22,       // ragdoll bones of living characters (and of fallen hostages), never a target
    kAttractorLayer = 23,  // trigger volumes that draw the shot's magnet (a hostage's cage)
};

// Names the layers and sets the collision table.
void RegisterLayers();

}  // namespace content
