#pragma once
// The stored form of the level records: members named as the fields, in
// declaration order. Include only
// where records are read or written; it brings in the JSON library.
#include "engine/storage/JsonCodecs.h"
#include "game/economy/GiftItem.h"
#include "game/levels/LevelData.h"
#include "game/levels/StageData.h"

namespace game {

SHADOWSHOT_RECORD(GiftItem, giftType, info_, sprite_)
SHADOWSHOT_RECORD(WaypointNode, position, connectedIndices)
SHADOWSHOT_RECORD(StageData::PlacedObject, objectTemplate, position, scale, rotation)
SHADOWSHOT_RECORD(StageData::EnemyCreatureData, objectTemplate, position, searchingPath)
SHADOWSHOT_RECORD(StageData, name, StageCenter, StageSize, EnemyCreatures, hostages, DownGround, floorTiles,
                  outsideWalls, doors, insideWalls, otherObjects, securityCameras, alarms, hidingSpot,
                  explodingObjects, backgroundObjects, walkableWaypoints, waypointGraph, availableTiles,
                  availableCorners, EnemyBosses)
SHADOWSHOT_RECORD(LevelData, Level_ID, StagesData, allWakeAblePoints, allWaypointGraph, Sky_And_Fog_Color,
                  Dark_Fog_Color, bottom_fog_Template, levelDesignMat, levelMusic, GiftItems)

}  // namespace game
