// The driver: level-wide choices, stage configuration and chaining, and the
// order of the per-stage steps.
#include "game/generator/LevelGenerator.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "game/enemies/EnemyCreature.h"

namespace game {

using engine::Random;

// The arguments run w, x, y, z, so this is the identity.
const glm::quat LevelGenerator::kNoTurn{1.f, 0.f, 0.f, 0.f};
// Exact values, so that no sine or cosine noise reaches the records.
const glm::quat LevelGenerator::kQuarterTurn{0.70710678118654752f, 0.f, 0.70710678118654752f, 0.f};
const glm::quat LevelGenerator::kHalfTurn{0.f, 0.f, 1.f, 0.f};

// Multiplies the factors, rounds and clamps to min..max: ratio 0.5, size 0.5, variation 1.2 and
// base 4 give 1.2, hence 1.
int LevelGenerator::GetScaledCount(float progressRatio, float sizeFactor, float variation, float baseMultiplier,
                                   int min, int max, bool randomizeAtEnd) {
    const float v = ((progressRatio * baseMultiplier) * sizeFactor) * variation;
    const int r = engine::RoundToInt(v);
    const int result = r < min ? min : std::min(r, max);
    // The integer Range excludes its upper bound, so this draws max - 1 or max, and the draw can
    // lower the result but not raise it. It is made at full progress only, so the number of random
    // draws depends on the ratio.
    if (progressRatio >= 1.f && randomizeAtEnd) return std::min(result, Random::Range(max - 1, max + 1));
    return result;
}

// Rounds each side up to an even number, then clamps it: 7 by 17 becomes 8 by 16. Sizes must be
// even because a maze cell spans two tiles each way and GenerateStage halves the size to count
// cells.
glm::ivec2 LevelGenerator::ForceToCorrectValue(glm::ivec2 size) {
    int x = 2 * engine::CeilToInt(static_cast<float>(size.x) / 2.f);
    int y = 2 * engine::CeilToInt(static_cast<float>(size.y) / 2.f);
    x = std::min(std::max(x, 4), 10);
    y = std::min(std::max(y, 6), 16);
    return {x, y};
}

StageConfig LevelGenerator::GetStageConfig(float progressRatio, int stageIndex, int prevExitSide,
                                           glm::ivec2 prevSize) {
    // The upper limits grow with progress; at t = 1 the width is drawn from 6..10 and the depth
    // from 6..16.
    const float t = engine::Clamp01(progressRatio);
    const int r1 = engine::RoundToInt(5.f + 5.f * t);
    const int r2 = engine::RoundToInt(8.f + 8.f * t);
    const int w = Random::Range(6, std::max(r1, 5) + 1);
    const int d = Random::Range(6, std::max(r2, 5) + 1);

    glm::ivec2 size{w, d};
    // One drawn side is replaced by that of the previous stage so that the two meet along a full
    // edge. The previous size has already been corrected, so ForceToCorrectValue leaves the copied
    // side as it is. Both draws above happen even when one is discarded.
    if (stageIndex >= 1) {
        if (prevExitSide == kSideFar || prevExitSide == kSideNear)
            size.x = prevSize.x;  // the stages share an edge along x
        else
            size.y = prevSize.y;
    }

    StageConfig config;
    config.stageSize = ForceToCorrectValue(size);
    // 160 is the area of the largest stage, 10 by 16, so a stage of 8 by 10 gets the factor 0.5.
    const float sizeFactor =
        engine::Clamp01(static_cast<float>(config.stageSize.x * config.stageSize.y) / 160.f);
    // Drawn once and shared by the counts below, so a stage is fuller or emptier as a whole.
    const float variation = Random::Range(0.8f, 1.2f);
    config.numEnemies = GetScaledCount(progressRatio, sizeFactor, variation, 4.f, 1, 4, false);
    config.numExplodingItems = GetScaledCount(progressRatio, sizeFactor, variation, 2.f, 0, 2, true);
    // The doubled ratio brings cameras to full progress at half of the level range.
    config.numSecurityCameras =
        GetScaledCount(engine::Clamp01(2.f * progressRatio), sizeFactor, variation, 3.f, 0, 3, true);
    config.numHideSpots = GetScaledCount(progressRatio, sizeFactor, variation, 1.f, 0, 1, true);
    config.numHostages = GetScaledCount(progressRatio, sizeFactor, variation, 3.f, 0, 3, true);
    return config;
}

glm::vec3 LevelGenerator::CalculateStageOffset(int prevExitSide, glm::ivec2 prevSize, glm::ivec2 stageSize,
                                               glm::vec3 prevOffset) {
    // Tiles are 2 units wide, so a size in tiles equals the half extent in units. The sum of two
    // sizes is thus the distance between centres of touching stages: depths 10 and 8 lie 18 units
    // apart.
    const float alongZ = static_cast<float>(prevSize.y + stageSize.y);
    const float alongX = static_cast<float>(prevSize.x + stageSize.x);
    switch (prevExitSide) {
        case kSideFar: return prevOffset + glm::vec3(0.f, 0.f, alongZ);
        case kSideNear: return prevOffset - glm::vec3(0.f, 0.f, alongZ);
        case kSideRight: return prevOffset + glm::vec3(alongX, 0.f, 0.f);
        case kSideLeft: return prevOffset - glm::vec3(alongX, 0.f, 0.f);
        default: return prevOffset;
    }
}

void LevelGenerator::AddGiftItems(LevelData& levelData) const {
    // Values 1 and 2 out of 0..2 add coins, 500 to 1000 of them, next to the one or two lives that
    // are given in either case.
    const int a = Random::Range(0, 3);
    levelData.GiftItems.push_back({GiftItem::GiftType::Life, Random::Range(1, 3), Life_sprite});
    if (a == 1 || a == 2) levelData.GiftItems.push_back({GiftItem::GiftType::Coin, Random::Range(500, 1001), Coin_sprite});
}

std::vector<std::string> LevelGenerator::EnemyTemplatesForLevel(const LevelDesign& design, int32_t currentLevel) {
    std::vector<std::string> result;
    const int c = static_cast<int>(design.enemyCreatures_Templates.size());
    if (c < 1) return result;
    // Levels 1 to 10 give steps 1 to 10, and level 11 starts again at 1. With 5 kinds, level 13
    // has step 3, and 1.5 rounds up to 2 kinds.
    const int stepInRun = ((currentLevel - 1) % 10) + 1;
    const int n = std::min(std::max(engine::CeilToInt(static_cast<float>(c * stepInRun) / 10.f), 1), c);
    for (const std::string& name : design.enemyCreatures_Templates) {
        // The limit counts accepted kinds, so one skipped for its RequiredLevel leaves its place
        // to a later entry. The result can still be empty, in which case GenerateStage fails for
        // want of enemies.
        if (static_cast<int>(result.size()) >= n) break;
        const engine::GameObject* prototype = engine::Templates::Prototype(name);
        const EnemyCreature* enemy = prototype ? prototype->GetComponent<EnemyCreature>() : nullptr;
        if (enemy && enemy->creatureCharacter.RequiredLevel <= currentLevel) result.push_back(name);
    }
    return result;
}

LevelData LevelGenerator::GenerateLevel(int32_t currentLevel, int32_t maxGeneratingLevel,
                                        const LevelDesign* custom_level_Design) {
    LevelData level;
    level.Level_ID = currentLevel;
    // Both numbers must be at least 1: the design and music indexes below are computed from
    // currentLevel - 1, and the ratio divides by maxGeneratingLevel.
    if (currentLevel < 1 || maxGeneratingLevel < 1) {
        engine::Log::Error(fmt::format(
            "LevelGenerator > GenerateLevel > Level numbers count from 1 (currentLevel {}, maxGeneratingLevel {})",
            currentLevel, maxGeneratingLevel));
        return level;
    }
    if (!custom_level_Design && levelDesigns.empty()) {
        engine::Log::Error("LevelGenerator > GenerateLevel > There is no level design (levelDesigns is empty)");
        return level;
    }
    const LevelDesign& design =
        custom_level_Design ? *custom_level_Design
                            : levelDesigns[static_cast<size_t>(((currentLevel - 1) / 10) %
                                                               static_cast<int32_t>(levelDesigns.size()))];

    level.levelDesignMat = design.levelDesignMat;
    if (!design.musicClips.empty())
        level.levelMusic = design.musicClips[static_cast<size_t>(((currentLevel - 1) / 2) %
                                                                 static_cast<int32_t>(design.musicClips.size()))];
    if (currentLevel % 5 == 0) AddGiftItems(level);
    if (!design.fogTemplate.empty()) level.bottom_fog_Template = design.fogTemplate;
    level.Sky_And_Fog_Color = design.Sky_And_Fog_Color;
    level.Dark_Fog_Color = design.Dark_Fog_Color;

    // Not clamped here, so it exceeds 1 beyond maxGeneratingLevel; the counts are still held by
    // their maximum.
    const float progressRatio = static_cast<float>(currentLevel) / static_cast<float>(maxGeneratingLevel);
    const float variation = Random::Range(0.8f, 1.2f);
    // The factor 2.5 brings the stage count to full progress at 40% of the range, where 3 or 4
    // stages result.
    const int stageCount =
        GetScaledCount(engine::Clamp01(2.5f * progressRatio), 1.f, variation, 4.f, 1, 4, true);
    const std::vector<std::string> enemies = EnemyTemplatesForLevel(design, currentLevel);

    ChainState chain;
    // A failed stage ends the chain, since the next one needs its exit; the stages already
    // appended stay in the record.
    for (int k = 0; k < stageCount; ++k)
        if (!GenerateStage(level, design, enemies, progressRatio, k, stageCount, chain)) break;

    // Runs last because it joins the graphs of the finished stages, whose positions are by then in
    // the level's frame.
    BuildGlobalWaypointGraph(level);
    return level;
}

bool LevelGenerator::GenerateStage(LevelData& level, const LevelDesign& design,
                                   const std::vector<std::string>& enemies, float progressRatio, int k,
                                   int stageCount, ChainState& chain) {
    StageData stage;
    stage.name = "Stage_" + std::to_string(k);
    // Leaving through +x (2) means entering the next stage through its -x side (3), so the two
    // doors face each other.
    const int entrySide = k == 0 ? kSideNear : OppositeSide(chain.prevExitSide);

    const StageConfig config = GetStageConfig(progressRatio, k, chain.prevExitSide, chain.prevSize);
    const glm::ivec2 size = config.stageSize;
    stage.StageSize = glm::vec3(static_cast<float>(size.x), 0.f, static_cast<float>(size.y));
    const glm::vec3 offset =
        k == 0 ? glm::vec3(0.f) : CalculateStageOffset(chain.prevExitSide, chain.prevSize, size, chain.prevOffset);

    // Shell.
    GenerateDownGround(stage, design.downGround_Template, size);
    GenerateBackgrounds(stage, design.backgrounds_Templates, size, k);
    // Filled while the maze walls are placed and read later by PlaceStageObjects.
    FlagGrid blockedTiles(size.x, size.y, false);
    GenerateFloorTiles(stage, design.tileFloor_Template, size, TileOffset(size.x), TileOffset(size.y));
    const StageExit exit =
        GenerateWallsAndDoors(stage, design, size, k, stageCount, entrySide, chain.carriedExitSlot);

    // Maze.
    const int superX = size.x / 2;
    const int superY = size.y / 2;
    // Equal to TileOffset for each axis, since half of 2 * (size - 1) is size - 1.
    const glm::ivec2 gridOffset{size.x - 1, size.y - 1};
    const MazeWalls maze =
        GenerateMazeWalls(stage, superX, superY, blockedTiles, gridOffset, design.insideWalls_Templates);

    // Alarm, waypoints, enemies.
    std::vector<MountableWall> mountableWalls = GetWallsForObjects(stage);
    // This list and mountableWalls are handed by reference through the alarm and object steps, and
    // this one to the enemies too, so the order of those calls affects the outcome.
    std::vector<glm::vec3> placedItems;
    AddPlacedObjectsOnWalls(stage.alarms, design.alarm_Templates, mountableWalls, 1, placedItems, 5.f);

    // Needs the finished wall grids, which decide where passages are open; the enemies' patrol
    // paths in turn need the graph built next.
    stage.walkableWaypoints = GenerateWaypoints(superX, superY, maze.vWalls, maze.hWalls);
    BuildWaypointGraph(stage, stage.walkableWaypoints, superX, superY, maze.vWalls, maze.hWalls);

    AddEnemyCreatures(stage, enemies, placedItems, config.numEnemies, 6.f);
    // Returning here leaves both the level and the chain state untouched.
    if (stage.EnemyCreatures.empty()) {
        engine::Log::Error(fmt::format("LevelGenerator: No enemies placed in stage {}", k));
        return false;
    }
    engine::Log::Info(fmt::format("LevelGenerator: Placed {} enemies, stage size: ({:.2f}, {:.2f}, {:.2f})",
                                  stage.EnemyCreatures.size(), stage.StageSize.x, stage.StageSize.y,
                                  stage.StageSize.z));

    PlaceStageObjects(stage, design, config, blockedTiles, maze, gridOffset, k, entrySide, mountableWalls,
                      placedItems);

    // The steps above work around the stage's own origin, so the move comes after them. Walls can
    // be compared with earlier stages only once both are in the level's frame, and the centre is
    // taken from the moved floor.
    TranslateStageData(stage, offset);
    DropWallsOnWalledSlots(stage, level.StagesData);
    stage.StageCenter = CalculateStageCenterFromFloor(stage);
    // The stage is moved from here, so nothing below may read it; the chain uses the local copies
    // of size, offset and exit.
    level.StagesData.push_back(std::move(stage));

    chain.prevExitSide = exit.side;
    chain.prevSize = size;
    chain.prevOffset = offset;
    chain.carriedExitSlot = exit.slotIndex;
    return true;
}

LevelGenerator::PlacedObject LevelGenerator::Placed(const std::string& objectTemplate, glm::vec3 position,
                                                    glm::quat rotation) {
    // Only the ground body carries a scale; every other record leaves it at zero.
    return PlacedObject{objectTemplate, position, glm::vec3(0.f), rotation};
}

}  // namespace game
