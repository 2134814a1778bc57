// The stage shell: ground body, scenery, floor tiles, outer walls and the
// doors that chain the stages, and the tile frame the later steps share.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "game/generator/LevelGenerator.h"
#include "game/enemies/WallTemp.h"

namespace game {

using engine::Random;

// Assigns one body centred under the stage, 0.1 below the height 0 of the outer wall slots. A
// second call replaces it instead of adding another.
void LevelGenerator::GenerateDownGround(StageData& stageData, const std::string& groundTemplate,
                                        glm::ivec2 stageSize) {
    stageData.DownGround = PlacedObject{groundTemplate, glm::vec3(0.f, -0.1f, 0.f),
                                        glm::vec3(static_cast<float>(stageSize.x), 200.f,
                                                  static_cast<float>(stageSize.y)),
                                        kNoTurn};
}

// Places four pieces, one per direction: ahead, left, right and behind. The distances 25 and 15
// are fixed; only the sideways draw depends on the stage size.
void LevelGenerator::GenerateBackgrounds(StageData& stageData, const std::vector<std::string>& templates,
                                         glm::ivec2 stageSize, int s) {
    if (templates.empty()) return;
    const int x = stageSize.x;
    const int y = stageSize.y;
    for (int i = 0; i < 4; ++i) {
        const std::string& objectTemplate = RandomTemplate(templates);
        glm::vec3 position;
        switch (i) {
            case 0: position = {static_cast<float>(Random::Range(-x, x)), 0.f, 25.f}; break;
            case 1: position = {-15.f, 0.f, static_cast<float>(Random::Range(-y, y))}; break;
            case 2: position = {15.f, 0.f, static_cast<float>(Random::Range(-y, y))}; break;
            default:
                // The first stage has nothing behind its entry side; its last
                // piece stands far ahead.
                position = s > 0 ? glm::vec3(static_cast<float>(Random::Range(-x, x)), 0.f, -15.f)
                                 : glm::vec3(0.f, 0.f, 1000.f);
                break;
        }
        stageData.backgroundObjects.push_back(Placed(objectTemplate, position, kNoTurn));
    }
}

// Appends one tile per grid place, column by column, and leaves tiles that are already there. The
// reserve counts those too, so the vector grows at most once.
void LevelGenerator::GenerateFloorTiles(StageData& stageData, const std::string& tileTemplate, glm::ivec2 stageSize,
                                        float offsetTileX, float offsetTileZ) {
    stageData.floorTiles.reserve(stageData.floorTiles.size() + static_cast<size_t>(stageSize.x * stageSize.y));
    for (int i = 0; i < stageSize.x; ++i)
        for (int j = 0; j < stageSize.y; ++j)
            stageData.floorTiles.push_back(Placed(tileTemplate, TileCentre(i, j, offsetTileX, offsetTileZ), kNoTurn));
}

// Cuts the four sides into slots of wallLength, centred on the origin, in the order far, near,
// right, left. Tiles are 2 wide, so 4 columns give W = 8 and, with length 4, slots at x = -2 and
// 2.
std::vector<LevelGenerator::WallSlot> LevelGenerator::GenerateOuterWalls(glm::ivec2 stageSize, float wallLength) {
    const float W = 2.f * static_cast<float>(stageSize.x);
    const float H = 2.f * static_cast<float>(stageSize.y);
    // Rounded up so that no part of a side stays uncovered. With 5 columns W is 10 and three slots
    // stand at -3, 1 and 5, the last one reaching past the edge.
    const int nx = engine::CeilToInt(W / wallLength);
    const int nz = engine::CeilToInt(H / wallLength);
    const float half = wallLength / 2.f;
    std::vector<WallSlot> slots;
    for (int i = 0; i < nx; ++i)
        slots.push_back({{half + (static_cast<float>(i) * wallLength - W / 2.f), 0.f, H / 2.f}, kNoTurn, kSideFar});
    // Opposite sides run in the same direction, so slot n of one side faces slot n of the other.
    // An exit's index along its side therefore also fits the opposite side of an equally long
    // stage.
    for (int i = 0; i < nx; ++i)
        slots.push_back({{half + (static_cast<float>(i) * wallLength - W / 2.f), 0.f, -H / 2.f}, kNoTurn, kSideNear});
    for (int i = 0; i < nz; ++i)
        slots.push_back(
            {{W / 2.f, 0.f, half + (static_cast<float>(i) * wallLength - H / 2.f)}, kQuarterTurn, kSideRight});
    for (int i = 0; i < nz; ++i)
        slots.push_back(
            {{-W / 2.f, 0.f, half + (static_cast<float>(i) * wallLength - H / 2.f)}, kQuarterTurn, kSideLeft});
    return slots;
}

// Chooses entry and exit slots, fills the others with walls and places the doors. The returned
// slotIndex counts along the exit side, the same way carriedExitSlot is counted along the entry
// side.
LevelGenerator::StageExit LevelGenerator::GenerateWallsAndDoors(StageData& stageData, const LevelDesign& design,
                                                                glm::ivec2 stageSize, int stageIndex,
                                                                int stageCount, int entrySide,
                                                                int carriedExitSlot) {
    // The slot length of 4 is also built into GetCornerTiles, which opens 2 units to each side of
    // a door; change both together.
    const std::vector<WallSlot> slots = GenerateOuterWalls(stageSize, 4.f);

    // Slots never coincide, so a slot is identified by its index in `slots`.
    std::vector<int> entrySideSlots;
    std::vector<int> exitChoices;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const int side = slots[static_cast<size_t>(i)].side;
        if (side == entrySide) entrySideSlots.push_back(i);
        // The near side is excluded in every stage, so an exit leads ahead or sideways, and not
        // back through the entry side either.
        if (side != kSideNear && side != entrySide) exitChoices.push_back(i);
    }
    // The first stage enters in the middle of its side: 5 slots give index 2. Later stages take
    // the slot handed in by the caller.
    const int entryAlongSide =
        stageIndex == 0 ? static_cast<int>(entrySideSlots.size()) / 2 : carriedExitSlot;
    // An index outside the entry side gives -1, which matches no slot in the loop below.
    const int entry = entryAlongSide >= 0 && entryAlongSide < static_cast<int>(entrySideSlots.size())
                          ? entrySideSlots[static_cast<size_t>(entryAlongSide)]
                          : -1;
    // At most one of the far, right and left sides can be the entry, so a stage of positive size
    // has choices left. The index relies on Range leaving out its upper bound.
    const int exit = exitChoices[static_cast<size_t>(Random::Range(0, static_cast<int>(exitChoices.size())))];

    StageExit result;
    result.side = slots[static_cast<size_t>(exit)].side;
    result.slotIndex = 0;
    // Counts the slots of the same side before the exit. With 3 slots each on far and near and 2
    // on the right, exit 7 is on the right with slotIndex 1.
    for (int i = 0; i < exit; ++i)
        if (slots[static_cast<size_t>(i)].side == result.side) ++result.slotIndex;

    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const WallSlot& slot = slots[static_cast<size_t>(i)];
        if (i == entry || i == exit) continue;
        // The previous stage's exit wall already stands on this stage's entry side.
        if (stageIndex >= 1 && slot.side == entrySide) continue;
        // Walls between this stage and the next must not break open.
        const bool noGlass = slot.side == result.side && stageIndex < stageCount - 1;
        PlaceOutsideWall(stageData, design.outsideWalls_Templates, slot.position, slot.rotation, noGlass);
    }

    // Only the first stage has an entry door of its own; a later one is entered through the exit
    // door of the stage before.
    if (stageIndex == 0 && entry >= 0)
        PlaceDoor(stageData, design.doorsTemplates, slots[static_cast<size_t>(entry)].position,
                  slots[static_cast<size_t>(entry)].rotation);
    // The exit door must be added last: BuildGlobalWaypointGraph takes doors.back() as the way to
    // the next stage.
    PlaceDoor(stageData, design.doorsTemplates, slots[static_cast<size_t>(exit)].position,
              slots[static_cast<size_t>(exit)].rotation);
    return result;
}

// Without noGlass any template may be drawn. With it, the draw is limited to templates whose
// prototype has a WallTemp without HaveGlass, so a template that cannot be inspected is refused as
// well.
void LevelGenerator::PlaceOutsideWall(StageData& stageData, const std::vector<std::string>& wallList, glm::vec3 pos,
                                      glm::quat rot, bool noGlass) {
    if (wallList.empty()) return;
    if (!noGlass) {
        stageData.outsideWalls.push_back(Placed(RandomTemplate(wallList), pos, rot));
        return;
    }
    // Holds pointers into wallList to avoid copying names; the list outlives this call.
    std::vector<const std::string*> solid;
    solid.reserve(wallList.size());
    for (const std::string& name : wallList) {
        const engine::GameObject* prototype = engine::Templates::Prototype(name);
        const WallTemp* wall = prototype ? prototype->GetComponent<WallTemp>() : nullptr;
        if (wall && !wall->HaveGlass) solid.push_back(&name);
    }
    if (solid.empty()) return;  // the slot stays open
    stageData.outsideWalls.push_back(Placed(*RandomTemplate(solid), pos, rot));
}

// With an empty list no door is placed and the slot stays open. A stage left without doors is then
// skipped when the stages are bridged.
void LevelGenerator::PlaceDoor(StageData& stageData, const std::vector<std::string>& doorList, glm::vec3 pos,
                               glm::quat rot) {
    if (doorList.empty()) return;
    stageData.doors.push_back(Placed(RandomTemplate(doorList), pos, rot));
}

// Turns a position into column and row for tiles 2 wide. With gridOffset 3, x = -3 gives 0, -1
// gives 1 and 3 gives 3. Nothing is clamped, so x = 5 gives 4 and the caller must check the range.
glm::ivec2 LevelGenerator::WorldToGrid(glm::vec3 pos, glm::ivec2 gridOffset) {
    return {engine::RoundToInt((pos.x + static_cast<float>(gridOffset.x)) * 0.5f),
            engine::RoundToInt((pos.z + static_cast<float>(gridOffset.y)) * 0.5f)};
}

}  // namespace game
