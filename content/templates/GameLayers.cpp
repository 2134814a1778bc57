/*
 * Names the physics layers and switches off the layer pairs that must not collide; pairs not
 * listed here are left as they were.
 */
#include "content/templates/GameLayers.h"

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace content {

void RegisterLayers() {
    struct Named {
        int layer;
        const char* name;
    };
    // One row per layer; a layer added without a row here gets no name from this function.
    constexpr Named kNames[] = {
        {kDefaultLayer, "Default"}, {kShotLayer, "Shot"},       {kEnemyShotLayer, "EnemyShot"},
        {kEnemyLayer, "Enemy"},     {kWallLayer, "Wall"},       {kGlassLayer, "Glass"},
        {kHostageLayer, "Hostage"}, {kCoinLayer, "Coin"},       {kDoorLayer, "Door"},
        {kGroundLayer, "Ground"},   {kBackgroundLayer, "Background"}, {kObjectLayer, "Object"},
        {kHideSpotLayer, "HideSpot"}, {kRagdollLayer, "Ragdoll"}, {kDebrisLayer, "Debris"},
        {kBoneLayer, "Bone"},
        {kAttractorLayer, "Attractor"},
    };
    for (const Named& n : kNames) engine::Layers::SetName(n.layer, n.name);
    // Scenery only answers overlap queries; coins and debris do not push characters.
    using engine::Physics;
    // Walls, glass, doors, ground and objects are not in this list, so their pairing with the
    // background is untouched.
    for (int layer : {kShotLayer, kEnemyShotLayer, kEnemyLayer, kHostageLayer, kCoinLayer, kRagdollLayer, kDebrisLayer,
                      kBoneLayer})
        Physics::IgnoreLayerCollision(kBackgroundLayer, layer);
    Physics::IgnoreLayerCollision(kCoinLayer, kShotLayer);
    Physics::IgnoreLayerCollision(kCoinLayer, kEnemyLayer);
    // Coins pass through one another too, so a pile does not push itself apart.
    Physics::IgnoreLayerCollision(kCoinLayer, kCoinLayer);
    Physics::IgnoreLayerCollision(kDebrisLayer, kShotLayer);
    Physics::IgnoreLayerCollision(kDebrisLayer, kEnemyLayer);
    // Bolts fly through enemies, the one that fired included, and the next line lets crossing
    // bolts pass each other.
    Physics::IgnoreLayerCollision(kEnemyShotLayer, kEnemyLayer);
    Physics::IgnoreLayerCollision(kEnemyShotLayer, kEnemyShotLayer);
}

}  // namespace content
