/*
 * Registers a small set of templates, builds a design that names them, and checks waypoint graphs
 * and record positions for the generator tests. The templates and the random state are shared by
 * the whole process, so the GeneratorTest constructor sets both up before each test and the
 * destructor clears the templates again. The names in FixtureDesign have to match those in
 * RegisterGeneratorTemplates, since strings are the only tie between them. GraphIsSound belongs
 * before GraphIsConnected, which follows links without checking their range.
 */
#include "tests/game/generator/GeneratorFixture.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/WallTemp.h"
#include "game/generator/LevelGenerator.h"

namespace test {

namespace {

// Builds the root of a wall template. The camera place is a child object of the wall, and the
// component keeps a pointer to that child's transform; GetWallsForObjects is tested against walls
// that have one.
void Wall(engine::GameObject& root, bool glass, bool cameraMount) {
    auto* wall = root.AddComponent<game::WallTemp>();
    wall->HaveGlass = glass;
    if (cameraMount) wall->_securityCameraPlace = &engine::GameObject::Create("CameraPlace", &root.transform())->transform();
}

// The required level is what EnemyTemplatesForLevel compares with the level number.
void Enemy(engine::GameObject& root, int requiredLevel) {
    root.AddComponent<game::EnemyCreature>()->creatureCharacter.RequiredLevel = requiredLevel;
}

using RecordList = std::vector<game::StageData::PlacedObject> game::StageData::*;

// Counts the records at each position over all stages and all given lists together, so a clash
// between two stages or between a wall and a door is found too. A position held three times still
// gives one entry, because the result is read from the map's keys.
std::vector<glm::vec3> PositionsHeldTwice(const game::LevelData& level, std::initializer_list<RecordList> lists) {
    // glm::vec3 has no operator<, so the map needs the generator's own ordering.
    std::map<glm::vec3, int, game::LevelGenerator::Vec3Less> held;
    for (const game::StageData& stage : level.StagesData)
        for (RecordList list : lists)
            for (const auto& record : stage.*list) ++held[record.position];
    std::vector<glm::vec3> twice;
    for (const auto& [position, count] : held)
        if (count > 1) twice.push_back(position);
    return twice;
}

}  // namespace

void RegisterGeneratorTemplates() {
    using engine::Templates;
    // Starts from an empty registry, whatever was registered before.
    Templates::Clear();
    // Makes six wall templates: plain, camera and glass for each of the two prefixes. No wall has
    // both glass and a camera place.
    for (const char* prefix : {"Wall_Outside", "Wall_Inside"}) {
        Templates::Register(prefix, [](engine::GameObject& r) { Wall(r, false, false); });
        Templates::Register(std::string(prefix) + "_Camera", [](engine::GameObject& r) { Wall(r, false, true); });
        Templates::Register(std::string(prefix) + "_Glass", [](engine::GameObject& r) { Wall(r, true, false); });
    }
    const std::pair<const char*, int> enemies[] = {
        {"Enemy_Guard", 1}, {"Enemy_Scout", 3}, {"Enemy_Heavy", 6}, {"Enemy_Sniper", 10}};
    // The level is copied into the lambda, which is kept by the registry and called after this
    // array is gone.
    for (auto [name, level] : enemies)
        Templates::Register(name, [level = level](engine::GameObject& r) { Enemy(r, level); });
    // These builders add no component. "NotAnEnemy" can therefore be looked up but has no
    // EnemyCreature, which is a different case from a name that isn't registered at all.
    for (const char* plain : {"NotAnEnemy", "DownGround", "Tile_Floor", "Door_Wall", "Door_Pipe", "Background_Rock",
                              "Background_Tree", "SecurityCamera", "Alarm_Lamp", "Hostage_Cage", "HidingSpot",
                              "Barrel_Explosive", "Fog_Plane"})
        Templates::Register(plain, [](engine::GameObject&) {});
}

// Returns a new design on each call, so a test can clear or rename parts of its copy without
// touching other tests.
game::LevelDesign FixtureDesign() {
    game::LevelDesign d;
    // Order and length both matter: eligible kinds are returned in list order, and the length of
    // the list decides how many kinds a level may use.
    d.enemyCreatures_Templates = {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy", "Enemy_Sniper"};
    d.hostage_Templates = {"Hostage_Cage"};
    d.outsideWalls_Templates = {"Wall_Outside", "Wall_Outside_Camera", "Wall_Outside_Glass"};
    d.tileFloor_Template = "Tile_Floor";
    d.doorsTemplates = {"Door_Wall", "Door_Pipe"};
    d.insideWalls_Templates = {"Wall_Inside", "Wall_Inside_Camera", "Wall_Inside_Glass"};
    d.securityCamera_Templates = {"SecurityCamera"};
    d.alarm_Templates = {"Alarm_Lamp"};
    d.hidingSpot_Templates = {"HidingSpot"};
    d.explodingObjects_Templates = {"Barrel_Explosive"};
    d.downGround_Template = "DownGround";
    d.backgrounds_Templates = {"Background_Rock", "Background_Tree"};
    d.Sky_And_Fog_Color = {0.5f, 0.7f, 0.9f, 1.f};
    d.Dark_Fog_Color = {0.1f, 0.2f, 0.3f, 1.f};
    d.fogTemplate = "Fog_Plane";
    // The music test counts on three clips in this order.
    d.musicClips = {"Music_1", "Music_2", "Music_3"};
    d.levelDesignMat = "Design_Test";
    return d;
}

GeneratorTest::GeneratorTest() {
    // Every stage logs a line; only failures are worth reading here.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    RegisterGeneratorTemplates();
    // A fixed start makes tests that never call Seed repeatable as well.
    Seed(1);
}

// Puts the log level to Info, whatever it was before the test, and leaves no templates behind for
// the next one.
GeneratorTest::~GeneratorTest() {
    engine::Templates::Clear();
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

// The random state is global, not part of a generator, so this affects everything drawn
// afterwards.
void GeneratorTest::Seed(uint64_t seed) { engine::Random::InitState(seed); }

::testing::AssertionResult GraphIsSound(const game::WaypointGraph& graph) {
    const int count = static_cast<int>(graph.size());
    for (int a = 0; a < count; ++a) {
        const auto& links = graph[static_cast<size_t>(a)].connectedIndices;
        // A set drops repeats, so a smaller size means that some index is listed more than once.
        if (std::set<int32_t>(links.begin(), links.end()).size() != links.size())
            return ::testing::AssertionFailure() << "node " << a << " lists a node twice";
        for (int32_t b : links) {
            if (b == a) return ::testing::AssertionFailure() << "node " << a << " lists itself";
            // The range has to be checked before b is used as an index just below.
            if (b < 0 || b >= count) return ::testing::AssertionFailure() << "node " << a << " lists " << b;
            const auto& back = graph[static_cast<size_t>(b)].connectedIndices;
            // Looking for the way back from each side makes every link symmetric. An empty graph
            // passes, as there is nothing to visit.
            if (std::find(back.begin(), back.end(), a) == back.end())
                return ::testing::AssertionFailure() << "node " << a << " lists " << b << " but not the other way";
        }
    }
    return ::testing::AssertionSuccess();
}

// Walks the graph from node 0 with a stack and compares the nodes reached with the total. Links
// must be inside the graph and symmetric, as GraphIsSound checks; with symmetric links, one start
// node is enough.
bool GraphIsConnected(const game::WaypointGraph& graph) {
    if (graph.empty()) return true;
    std::vector<bool> seen(graph.size(), false);
    std::vector<int32_t> todo{0};
    seen[0] = true;
    size_t reached = 1;
    while (!todo.empty()) {
        const int32_t n = todo.back();
        todo.pop_back();
        for (int32_t m : graph[static_cast<size_t>(n)].connectedIndices)
            if (!seen[static_cast<size_t>(m)]) {
                // Marked when pushed, not when popped, so a node with several links to it is
                // counted and pushed once.
                seen[static_cast<size_t>(m)] = true;
                ++reached;
                todo.push_back(m);
            }
    }
    return reached == graph.size();
}

std::vector<glm::vec3> DoubledWallSlots(const game::LevelData& level) {
    using game::StageData;
    // Walls and doors are counted together, so a wall standing in a doorway is reported as well.
    return PositionsHeldTwice(level, {&StageData::outsideWalls, &StageData::insideWalls, &StageData::doors});
}

std::vector<glm::vec3> SharedDevicePoints(const game::LevelData& level) {
    using game::StageData;
    // A camera and an alarm at one point count as a clash, just like two cameras.
    return PositionsHeldTwice(level, {&StageData::alarms, &StageData::securityCameras});
}

}  // namespace test
