/*
 * Asks one fixed scene many questions and compares the answers with distances worked out from its
 * layout. The fixture builds the scene anew for each test; small factory functions wrap each kind
 * of query in a closure that returns names as text, and a table pairs these closures with a change
 * to make first and the expected answer. The later tests look at what the table leaves out: result
 * buffers, hit details, bounds, the static facade, debug lines and exact contact points.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsDebugLine.h"
#include <glm/vector_relational.hpp>
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

constexpr int kWall = 8, kEnemy = 9, kCoin = 10;
constexpr int kWalls = 1 << kWall, kEnemies = 1 << kEnemy, kCoins = 1 << kCoin;

// Along +x from the origin: EnemyA (1.0..2.0), WallNear (2.9..3.1), Behind
// (4.0..5.0), WallFar (5.9..6.1). EnemyB and EnemyC sit as far from the
// origin as EnemyA, on other sides; the Coin trigger is nearer than all three.
// Big is a 0.5 ball scaled by 2 on +z; Pipe a capsule 2 long along x, 3
// above the origin; Crate is a kinematic body on -z whose
// box hangs on a child object.
class QueryTest : public test::PhysicsFixture {
protected:
    // The order of creation matters: EnemyA, EnemyB and EnemyC are equally far from the origin,
    // and so are both walls from the box query, and the expected lists break such ties by who was
    // made first.
    QueryTest() {
        Box("WallNear", {3, 0, 0}, {0.2f, 2, 4}, kWall);
        Box("WallFar", {6, 0, 0}, {0.2f, 2, 4}, kWall);
        enemyA = Sphere("EnemyA", {1.5f, 0, 0}, 0.5f, kEnemy);
        Sphere("EnemyB", {0, 0, 1.5f}, 0.5f, kEnemy);
        Sphere("EnemyC", {-1.5f, 0, 0}, 0.5f, kEnemy);
        Sphere("Behind", {4.5f, 0, 0}, 0.5f, kEnemy);
        Sphere("Coin", {0, 0, -1}, 0.25f, kCoin)->GetComponent<Collider>()->SetTrigger(true);
        // A scale of 2 makes the radius 1, so Big spans z from 5 to 7.
        Sphere("Big", {0, 0, 6}, 0.5f, kEnemy)->transform().SetLocalScale(glm::vec3(2));
        GameObject* pipe = GameObject::Create("Pipe");
        pipe->SetLayer(kEnemy);
        pipe->transform().SetPosition({0, 3, 0});
        auto* capsule = pipe->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.25f);
        // The straight part reaches 0.75 to each side of the middle, with round caps beyond it. A
        // ray going up at x = 0.9 is 0.15 into a cap and meets it at 3 - sqrt(0.25^2 - 0.15^2) =
        // 2.80, not at 2.75 as on the side.
        capsule->SetDirection(CapsuleCollider::Axis::X);
        GameObject* crate = GameObject::Create("Crate");
        crate->transform().SetPosition({0, 0, -6});
        crate->AddComponent<Rigidbody>()->SetKinematic(true);
        GameObject* box = GameObject::Create("CrateBox", &crate->transform());
        // Puts the box at z = -5.5 in the world with its near face at -5. No layer is set here, so
        // the last test reaches it with mask 1.
        box->transform().SetLocalPosition({0, 0, 0.5f});
        box->AddComponent<BoxCollider>();
    }

public:
    // Public because the free functions below call it from outside the class.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        // A null entry becomes a dash, so that the cleared slots of a result buffer can be
        // compared too.
        for (Collider* c : colliders) out.push_back(c ? c->gameObject().name() : "-");
        return out;
    }
    // Reads the collider of each entry without a check, so it may be given filled hits only.
    static std::vector<std::string> Hits(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(fmt::format("{}@{:.2f}", h.collider->gameObject().name(), h.distance));
        return out;
    }
    // A miss becomes an empty list, and hit is not looked at in that case.
    static std::vector<std::string> Hit(bool found, const RaycastHit& hit) {
        return found ? Hits({hit}) : std::vector<std::string>{};
    }

protected:
    GameObject* enemyA;
};

struct QueryCase {
    const char* name;
    // Runs once the scene is built and right before the query, with no step between them.
    std::function<void(GameObject& enemyA)> prepare;
    std::function<std::vector<std::string>(PhysicsWorld&)> run;
    std::vector<std::string> expected;
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

// These stay above the table, because it copies them into closures while it is being built and
// objects in one file are initialized from top to bottom.
const glm::vec3 kOrigin(0.f), kRight(1, 0, 0);

void Nothing(GameObject&) {}

std::function<std::vector<std::string>(PhysicsWorld&)> Overlap(glm::vec3 at, float radius, int mask,
                                                                QueryTriggers q = QueryTriggers::Collide) {
    // Captures by value, since the closure runs long after the arguments are gone. The same holds
    // for the factories below.
    return [=](PhysicsWorld& w) { return QueryTest::Names(w.OverlapSphere(at, radius, mask, q)); };
}

// The direction need not have unit length: the row with {5, 0, 0} from x = 3.5 still expects
// WallFar at 5.9 - 3.5 = 2.40 in world units.
std::function<std::vector<std::string>(PhysicsWorld&)> Ray(glm::vec3 from, glm::vec3 dir, float length, int mask,
                                                            QueryTriggers q = QueryTriggers::Collide) {
    return [=](PhysicsWorld& w) {
        RaycastHit hit;
        bool found = w.Raycast(from, dir, length, hit, mask, q);
        return QueryTest::Hit(found, hit);
    };
}

// The distance is how far the centre travels: from 2.3 with a radius of 0.2 the sphere touches the
// wall face at 2.9 after 0.40. A collider that overlaps the sphere at the start is skipped, so
// from 3.25 going back it passes WallNear and stops at EnemyA after 3.25 - 0.2 - 2 = 1.05.
std::function<std::vector<std::string>(PhysicsWorld&)> Cast(glm::vec3 from, float radius, glm::vec3 dir, float length,
                                                             int mask) {
    return [=](PhysicsWorld& w) {
        RaycastHit hit;
        bool found = w.SphereCast(from, radius, dir, hit, length, mask);
        return QueryTest::Hit(found, hit);
    };
}

std::function<std::vector<std::string>(PhysicsWorld&)> Check(float radius) {
    return [=](PhysicsWorld& w) { return std::vector<std::string>{w.CheckSphere(kOrigin, radius) ? "yes" : "no"}; };
}

// Many rows come in pairs just either side of a surface, such as radius 0.99 and 1.01 around the
// enemies at 1.0, so a small error in a shape or a distance changes the answer. Where several
// colliders are found, the list has to match in order as well.
const QueryCase kCases[] = {
    // Surfaces of EnemyA/B/C are exactly 1.0 from the origin, the coin's 0.75.
    {"OverlapShortOfTheEnemies", Nothing, Overlap(kOrigin, 0.99f, Physics::AllLayers), {"Coin"}},
    {"OverlapJustReachingThemTiesInCreationOrder", Nothing, Overlap(kOrigin, 1.01f, Physics::AllLayers),
     {"Coin", "EnemyA", "EnemyB", "EnemyC"}},
    {"OverlapOnTheEnemyLayer", Nothing, Overlap(kOrigin, 1.01f, kEnemies), {"EnemyA", "EnemyB", "EnemyC"}},
    {"OverlapLeavingTriggersOut", Nothing, Overlap(kOrigin, 1.01f, Physics::AllLayers, QueryTriggers::Ignore),
     {"EnemyA", "EnemyB", "EnemyC"}},
    {"OverlapOnALayerWithNothingInReach", Nothing, Overlap(kOrigin, 1.01f, kWalls), {}},
    {"OverlapOfAScaledSphere", Nothing, Overlap({0, 0, 4.5f}, 0.6f, kEnemies), {"Big"}},
    {"OverlapOfABodysPartOnAChildObject", Nothing, Overlap({0, 0, -5}, 0.1f, Physics::AllLayers), {"CrateBox"}},
    {"DisabledCollider", [](GameObject& a) { a.GetComponent<Collider>()->SetEnabled(false); },
     Overlap(kOrigin, 1.01f, kEnemies), {"EnemyB", "EnemyC"}},
    {"DeactivatedObject", [](GameObject& a) { a.SetActive(false); }, Overlap(kOrigin, 1.01f, kEnemies),
     {"EnemyB", "EnemyC"}},
    {"ObjectDestroyedThisFrame", [](GameObject& a) { GameObject::Destroy(&a); }, Overlap(kOrigin, 1.01f, kEnemies),
     {"EnemyB", "EnemyC"}},
    {"ObjectMovedThisFrameIsFoundWhereItIsNow", [](GameObject& a) { a.transform().SetPosition({0, 0, -1.5f}); },
     Overlap({0, 0, -1.5f}, 0.1f, kEnemies), {"EnemyA"}},
    {"ObjectMovedAwayThisFrame", [](GameObject& a) { a.transform().SetPosition({0, 5, 0}); },
     Ray(kOrigin, kRight, 10, Physics::AllLayers), {"WallNear@2.90"}},

    {"RayStrikesTheNearest", Nothing, Ray(kOrigin, kRight, 10, Physics::AllLayers), {"EnemyA@1.00"}},
    {"RayOnTheWallLayer", Nothing, Ray(kOrigin, kRight, 10, kWalls), {"WallNear@2.90"}},
    {"RayStoppingShortOfTheWall", Nothing, Ray(kOrigin, kRight, 2.89f, kWalls), {}},
    {"RayJustReachingTheWall", Nothing, Ray(kOrigin, kRight, 2.91f, kWalls), {"WallNear@2.90"}},
    {"EndlessRayWithALongDirection", Nothing, Ray({3.5f, 0, 0}, {5, 0, 0}, Physics::Infinity, kWalls),
     {"WallFar@2.40"}},
    {"RayFromInsideAVolumeIgnoresIt", Nothing, Ray({1.5f, 0, 0}, kRight, 10, kEnemies), {"Behind@2.50"}},
    {"RayIntoAScaledSphere", Nothing, Ray({0, 0, 3}, {0, 0, 1}, 10, kEnemies), {"Big@2.00"}},
    {"RayIntoACapsuleSide", Nothing, Ray(kOrigin, {0, 1, 0}, 10, kEnemies), {"Pipe@2.75"}},
    {"RayIntoACapsuleCap", Nothing, Ray({0.9f, 0, 0}, {0, 1, 0}, 10, kEnemies), {"Pipe@2.80"}},
    {"RayStrikesATrigger", Nothing, Ray(kOrigin, {0, 0, -1}, 10, Physics::AllLayers), {"Coin@0.75"}},
    {"RayPastTheTriggerIntoABodysPart", Nothing,
     Ray(kOrigin, {0, 0, -1}, 10, Physics::AllLayers, QueryTriggers::Ignore), {"CrateBox@5.00"}},
    {"EveryColliderAlongTheRay", Nothing, [](PhysicsWorld& w) { return QueryTest::Hits(w.RaycastAll(kOrigin, kRight, 10)); },
     {"EnemyA@1.00", "WallNear@2.90", "Behind@4.00", "WallFar@5.90"}},
    {"LineShortOfTheWall", Nothing,
     [](PhysicsWorld& w) {
         RaycastHit hit;
         // Here the second argument is the end point and not a direction; the line stops at 2.5,
         // short of the wall's face at 2.9.
         bool found = w.Linecast(kOrigin, {2.5f, 0, 0}, hit, kWalls);
         return QueryTest::Hit(found, hit);
     },
     {}},

    {"SphereCastStoppedByTheWallBetween", Nothing, Cast({2.3f, 0, 0}, 0.2f, kRight, 10, kWalls | kEnemies),
     {"WallNear@0.40"}},
    {"SphereCastThatDoesNotSeeWalls", Nothing, Cast({2.3f, 0, 0}, 0.2f, kRight, 10, kEnemies), {"Behind@1.50"}},
    {"SphereCastIgnoresAWallItStartsIn", Nothing, Cast({3.25f, 0, 0}, 0.2f, {-1, 0, 0}, 10, kWalls | kEnemies),
     {"EnemyA@1.05"}},
    {"SphereCastJustShortOfTheWall", Nothing, Cast({2.3f, 0, 0}, 0.2f, kRight, 0.39f, kWalls), {}},
    {"SphereCastWithAZeroDirection", Nothing, Cast({2.3f, 0, 0}, 0.2f, {0, 0, 0}, 10, kWalls), {}},

    {"BoxAcrossBothWallsEquallyFar", Nothing,
     [](PhysicsWorld& w) { return QueryTest::Names(w.OverlapBox({4.5f, 0, 1.5f}, {1.6f, 0.1f, 0.1f})); },
     {"WallNear", "WallFar"}},
    {"TheSameBoxTurnedAQuarter", Nothing,
     [](PhysicsWorld& w) {
         // The sizes are half extents. Unturned, the box spans x from 2.9 to 6.1 and reaches both
         // walls but passes beside Behind; turned, it spans z from -0.1 to 3.1 near x = 4.5 and
         // reaches only Behind.
         return QueryTest::Names(w.OverlapBox({4.5f, 0, 1.5f}, {1.6f, 0.1f, 0.1f},
                                              glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0))));
     },
     {"Behind"}},
    {"CheckSphereShortOfTheCoin", Nothing, Check(0.7f), {"no"}},
    {"CheckSphereReachingTheCoin", Nothing, Check(0.8f), {"yes"}},
};

class QueryCaseTest : public QueryTest, public ::testing::WithParamInterface<QueryCase> {};

}  // namespace

TEST_P(QueryCaseTest, FindsWhatIsThereNearestFirst) {
    // Since no step follows, the query itself has to take in what prepare changed.
    GetParam().prepare(*enemyA);
    EXPECT_EQ(GetParam().run(*world), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueryCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, NonAllocKeepsTheFirstResultsAndClearsTheRest) {
    std::array<Collider*, 2> two{};
    // Four colliders are in reach but the buffer holds two, so the count is the number written and
    // the nearest are kept.
    EXPECT_EQ(world->OverlapSphereNonAlloc({0, 0, 0}, 1.01f, two, Physics::AllLayers), 2);
    EXPECT_EQ(Names({two.begin(), two.end()}), (std::vector<std::string>{"Coin", "EnemyA"}));

    std::array<Collider*, 3> three{};
    // Filled with an old result first, so that the dashes expected below prove the unused slots
    // were cleared.
    three.fill(two[0]);
    EXPECT_EQ(world->OverlapSphereNonAlloc({0, 0, 0}, 0.99f, three, Physics::AllLayers), 1);
    EXPECT_EQ(Names({three.begin(), three.end()}), (std::vector<std::string>{"Coin", "-", "-"}));

    std::array<RaycastHit, 2> hits{};
    // The ray crosses four colliders; the two kept are the nearest, in order.
    EXPECT_EQ(world->RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, hits, 10), 2);
    EXPECT_EQ(Hits({hits.begin(), hits.end()}), (std::vector<std::string>{"EnemyA@1.00", "WallNear@2.90"}));
}

TEST_F(QueryTest, HitsReportPointNormalAndBodyAndBoundsFollowTheObject) {
    RaycastHit hit;
    ASSERT_TRUE(world->SphereCast({2.3f, 0, 0.5f}, 0.2f, {1, 0, 0}, hit, 10, kWalls));
    // The point lies on the wall's face and not at the sphere's centre, which is at 2.7 on
    // contact.
    EXPECT_NEAR(hit.point.x, 2.9f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);

    // Starts beyond the Coin, so the first thing ahead is the near face of CrateBox at z = -5.
    ASSERT_TRUE(world->Raycast({0, 0, -2}, {0, 0, -1}, 10, hit, Physics::AllLayers, QueryTriggers::Ignore));
    ASSERT_NE(hit.collider->attachedRigidbody(), nullptr);
    // The collider is on the child object, yet the body it reports is the parent's.
    EXPECT_EQ(hit.collider->attachedRigidbody()->gameObject().name(), "Crate");
    EXPECT_NEAR(hit.normal.z, 1.f, 1e-3f);

    Collider& a = *enemyA->GetComponent<Collider>();
    EXPECT_NEAR(a.bounds().min().x, 1.f, 1e-4f);
    enemyA->transform().SetPosition({10, 0, 0});
    // Read right after the move without a step, so the bounds have to come from the present
    // transform.
    EXPECT_NEAR(a.bounds().center.x, 10.f, 1e-4f);
    a.SetEnabled(false);
    // A disabled collider reports bounds without size.
    EXPECT_EQ(a.bounds().extents, glm::vec3(0.f));
}

TEST_F(QueryTest, FacadeUsesTheActiveScenesWorld) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, hit, kWalls));
    EXPECT_EQ(hit.collider->gameObject().name(), "WallNear");
    std::array<Collider*, 4> buffer{};
    // Only the Coin is on this layer, so one of the four slots is used.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.01f, buffer, kCoins), 1);
}

TEST_F(QueryTest, DebugLinesOutlineTheVolumesInTheWorld) {
    // Counts the lines with both ends inside the given box, allowing 0.001 for rounding.
    auto within = [](const std::vector<PhysicsDebugLine>& lines, glm::vec3 min, glm::vec3 max) {
        int count = 0;
        for (const PhysicsDebugLine& l : lines)
            if (glm::all(glm::greaterThanEqual(l.from, min - 1e-3f)) && glm::all(glm::lessThanEqual(l.from, max + 1e-3f)) &&
                glm::all(glm::greaterThanEqual(l.to, min - 1e-3f)) && glm::all(glm::lessThanEqual(l.to, max + 1e-3f)))
                ++count;
        return count;
    };
    // WallNear's twelve edges lie on its box.
    EXPECT_GE(within(world->DebugLines(), {2.9f, -1, -2}, {3.1f, 1, 2}), 12);
    GameObject::Find("WallNear")->SetActive(false);
    // Zero shows both that the wall's lines are gone and that nothing else was counted above.
    EXPECT_EQ(within(world->DebugLines(), {2.9f, -1, -2}, {3.1f, 1, 2}), 0);
}

// Sphere casts (radius 0.2) that meet each kind of surface: a box's face,
// edge and corner, a box turned edge-on, a ball off its centre line, a
// capsule's side and end, and a body's box; each ends where the sphere
// first touches, at the touched point, with the surface's normal there.
TEST_F(QueryTest, SphereCastsTouchEveryShapeWhereItsSurfaceIs) {
    // Half the diagonal of a 2 by 2 square is sqrt(2), so after the turn an upright edge faces the
    // cast at z = -sqrt(2).
    Box("Turned", {10, 0, 0}, {2, 2, 2}, kWall)->transform().SetRotation(
        glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)));
    const float r2 = std::sqrt(2.f);
    struct Case {
        const char* name;
        glm::vec3 from, direction;
        int mask;
        const char* collider;
        float distance;
        glm::vec3 point, normal;
    };
    // On a rounded contact the distance to the centre at touch is the sum of the radii, and
    // Pythagoras gives the rest. For BoxEdge the sphere passes 0.1 beside the edge, so its centre
    // stops sqrt(0.2^2 - 0.1^2) = sqrt(0.03) short of x = 2.9. For Big the radii add up to 1.2 and
    // the offset is 0.5, giving sqrt(1.44 - 0.25) = sqrt(1.19). For the capsule's end it is 0.45
    // and 0.1, giving sqrt(0.1925).
    const Case cases[] = {
        {"BoxFace", {2.3f, 0, 0.5f}, {1, 0, 0}, kWalls, "WallNear", 0.4f, {2.9f, 0, 0.5f}, {-1, 0, 0}},
        {"BoxEdge", {2, 0, 2.1f}, {1, 0, 0}, kWalls, "WallNear", 0.9f - std::sqrt(0.03f), {2.9f, 0, 2}, {-0.866025f, 0, 0.5f}},
        {"BoxCorner", {2, 1.1f, 2.1f}, {1, 0, 0}, kWalls, "WallNear", 0.9f - std::sqrt(0.02f), {2.9f, 1, 2},
         {-r2 / 2, 0.5f, 0.5f}},
        {"TurnedBoxEdgeOn", {10, 0, -5}, {0, 0, 1}, kWalls, "Turned", 5 - r2 - 0.2f, {10, 0, -r2}, {0, 0, -1}},
        {"BallOffItsCentreLine", {0.5f, 0, 2}, {0, 0, 1}, kEnemies, "Big", 4 - std::sqrt(1.19f),
         {0.5f / 1.2f, 0, 6 - std::sqrt(1.19f) / 1.2f}, {0.5f / 1.2f, 0, -std::sqrt(1.19f) / 1.2f}},
        {"CapsuleSide", {0, 5, 0}, {0, -1, 0}, kEnemies, "Pipe", 1.55f, {0, 3.25f, 0}, {0, 1, 0}},
        {"CapsuleEnd", {3, 3.1f, 0}, {-1, 0, 0}, kEnemies, "Pipe", 2.25f - std::sqrt(0.1925f),
         {0.75f + 0.25f * std::sqrt(0.1925f) / 0.45f, 3 + 0.25f * 0.1f / 0.45f, 0},
         {std::sqrt(0.1925f) / 0.45f, 0.1f / 0.45f, 0}},
        {"BodysBox", {0, 0, -2}, {0, 0, -1}, 1, "CrateBox", 2.8f, {0, 0, -5}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // ASSERT leaves the test on a miss, since the checks below read the collider from the hit.
        ASSERT_TRUE(world->SphereCast(c.from, 0.2f, c.direction, hit, 10, c.mask, QueryTriggers::Ignore));
        EXPECT_EQ(hit.collider->gameObject().name(), c.collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_LT(glm::length(hit.point - c.point), 1e-4f);
        // The normal points from the surface towards the sphere's centre, so on an edge or corner
        // it is slanted and matches neither face.
        EXPECT_LT(glm::length(hit.normal - c.normal), 1e-4f);
    }
}
