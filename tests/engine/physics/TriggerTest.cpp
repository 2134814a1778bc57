/*
 * Drives objects into, through and out of a trigger box and compares the enter and exit callbacks,
 * in order, with an expected list. Logging components on the zone and the movers append to one
 * global log, which the fixture's constructor empties before each test. Most scenarios sit in a
 * table of small functions that act on the fixture, and one parameterised test runs an entry and
 * compares the whole log. A separate test destroys objects from inside a callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Logs "<object>.Enter(<other>)" and "<object>.Exit(<other>)".
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

private:
    // The names are copied into the string at once, so an entry stays valid after either object is
    // destroyed.
    void Write(const char* what, Collider& other) {
        g_log.push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
    }
};

// A 2-unit trigger box at the origin, made first so its events come first.
class TriggerTest : public test::PhysicsFixture {
public:
    using PhysicsFixture::Ball;
    using PhysicsFixture::Sphere;
    using PhysicsFixture::StepFixed;

    TriggerTest() {
        g_log.clear();
        zone = Box("Zone", {0, 0, 0}, glm::vec3(2));
        zone->GetComponent<Collider>()->SetTrigger(true);
        zone->AddComponent<TriggerLog>();
    }
    // Without a Rigidbody the mover is a static collider; cases may also add a dynamic body
    // themselves. The zone reaches to 1 and the ball's radius is 0.5, so they overlap along an
    // axis while the centre is within 1.5; a start at x = 5 is clear by 3.5.
    GameObject* Mover(glm::vec3 at, bool kinematic) {
        GameObject* mover = Sphere("Mover", at, 0.5f);
        mover->AddComponent<TriggerLog>();
        if (kinematic) mover->AddComponent<Rigidbody>()->SetKinematic(true);
        return mover;
    }
    // Dangles once a case has destroyed the zone, so it must not be used after that.
    GameObject* zone;
};

// Both lists must stand above the table: it copies them during its own initialisation, and such
// objects in one file are initialised in the order they are written.
const std::vector<std::string> kInAndOut = {"Zone.Enter(Mover)", "Mover.Enter(Zone)", "Zone.Exit(Mover)",
                                            "Mover.Exit(Zone)"};
const std::vector<std::string> kIn = {"Zone.Enter(Mover)", "Mover.Enter(Zone)"};

struct TriggerCase {
    const char* name;
    std::function<void(TriggerTest&)> run;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to share a namespace with
// TriggerCase. Failures then show the case name instead of raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

// The first step lets the world see the mover outside. Three steps at each later place, where one
// could do, would expose an Enter or Exit that repeats while nothing changes.
void InAndOutByPosition(TriggerTest& t, GameObject& mover) {
    t.StepFixed();
    mover.transform().SetPosition({0, 0, 0});
    t.StepFixed(3);
    mover.transform().SetPosition({5, 0, 0});
    t.StepFixed(3);
}

const TriggerCase kTriggerCases[] = {
    {"KinematicMoverSetByPosition",
     [](TriggerTest& t) {
         InAndOutByPosition(t, *t.Mover({5, 0, 0}, true));
     },
     kInAndOut},
    {"StaticColliderSetByPosition",
     [](TriggerTest& t) {
         InAndOutByPosition(t, *t.Mover({5, 0, 0}, false));
     },
     kInAndOut},
    {"KinematicMoverDrivenByMovePosition",
     [](TriggerTest& t) {
         auto* body = t.Mover({5, 0, 0}, true)->GetComponent<Rigidbody>();
         // Steps of 0.5 are exact in binary, so the loop makes 21 moves and does end at -5, well
         // past the far side at -1.5.
         for (float x = 5; x >= -5; x -= 0.5f) {
             body->MovePosition({x, 0, 0});
             t.StepFixed();
         }
     },
     kInAndOut},
    {"DynamicBallFallingThrough",
     [](TriggerTest& t) {
         // The ball starts clear of the zone and must fall 4.5 units, from y = 3 to below -1.5,
         // before the exit is due; the step count has to cover that.
         t.Mover({0, 3, 0}, false)->AddComponent<Rigidbody>();
         t.StepFixed(60);
     },
     kInAndOut},
    {"StaticColliderCreatedInside",
     [](TriggerTest& t) {
         t.Mover({0.5f, 0, 0}, false);
         t.StepFixed(3);
     },
     kIn},
    {"TriggerCentreMovedAway",
     [](TriggerTest& t) {
         t.Mover({0, 0, 0}, false);
         t.StepFixed();
         // Moves the collider while the zone's transform stays put: the box now spans x from 9 to
         // 11 and the pair must still part.
         t.zone->GetComponent<Collider>()->SetCenter({10, 0, 0});
         t.StepFixed();
     },
     kInAndOut},
    {"ColliderDisabledInside",
     [](TriggerTest& t) {
         GameObject* mover = t.Mover({0, 0, 0}, true);
         t.StepFixed();
         // With just the collider off, the mover's log still hears the exit. In the deactivated
         // and destroyed cases below, the zone alone does.
         mover->GetComponent<Collider>()->SetEnabled(false);
         t.StepFixed();
     },
     kInAndOut},
    {"ObjectDeactivatedInside",
     [](TriggerTest& t) {
         GameObject* mover = t.Mover({0, 0, 0}, true);
         t.StepFixed();
         mover->SetActive(false);
         t.StepFixed();
     },
     {"Zone.Enter(Mover)", "Mover.Enter(Zone)", "Zone.Exit(Mover)"}},
    {"ObjectDestroyedInside",
     [](TriggerTest& t) {
         GameObject* mover = t.Mover({0, 0, 0}, true);
         t.StepFixed();
         GameObject::Destroy(mover);
         t.StepFixed(2);
     },
     {"Zone.Enter(Mover)", "Mover.Enter(Zone)", "Zone.Exit(Mover)"}},
    {"TriggerDestroyedAroundAMover",
     [](TriggerTest& t) {
         t.Mover({0, 0, 0}, true);
         t.StepFixed();
         GameObject::DestroyImmediate(t.zone);
         t.StepFixed();
     },
     {"Zone.Enter(Mover)", "Mover.Enter(Zone)", "Mover.Exit(Zone)"}},
    {"ColliderOnAChildOfABody",
     [](TriggerTest& t) {
         GameObject* cart = GameObject::Create("Cart");
         cart->transform().SetPosition({5, 0, 0});
         cart->AddComponent<Rigidbody>()->SetKinematic(true);
         cart->AddComponent<TriggerLog>();
         // The wheel has the collider, the cart the body and the log. The cart hears the event,
         // while the zone is told of the wheel, the object that holds the collider.
         GameObject* wheel = GameObject::Create("Wheel", &cart->transform());
         wheel->AddComponent<SphereCollider>();
         t.StepFixed();
         cart->transform().SetPosition({0, 0, 0});
         t.StepFixed();
     },
     {"Zone.Enter(Wheel)", "Cart.Enter(Zone)"}},
    {"TriggerRidingADynamicBodyPastAPost",
     [](TriggerTest& t) {
         t.Sphere("Post", {0, 0, 10}, 0.5f);
         // The ball's line runs 1 to the side of the post and their radii add up to 0.7, so they
         // do not collide; the rider's larger trigger is what meets the post. Post and ball carry
         // no log, hence two entries.
         Rigidbody* ball = t.Ball("Ball", {1, 0, 5}, 0.2f);
         ball->SetVelocity({0, 0, 10});
         GameObject* rider = GameObject::Create("Rider", &ball->transform());
         auto* reach = rider->AddComponent<SphereCollider>();
         reach->SetRadius(1.5f);
         reach->SetTrigger(true);
         rider->AddComponent<TriggerLog>();
         t.StepFixed(50);
     },
     {"Rider.Enter(Post)", "Rider.Exit(Post)"}},
    {"LayersThatIgnoreEachOther",
     [](TriggerTest& t) {
         Physics::IgnoreLayerCollision(0, 12);
         GameObject* mover = t.Mover({5, 0, 0}, true);
         mover->SetLayer(12);
         InAndOutByPosition(t, *mover);
         // The layer setting is static and outlives the fixture, so it is put back before the case
         // ends, or later tests using these layers would inherit it.
         Physics::IgnoreLayerCollision(0, 12, false);
     },
     {}},
};

class TriggerCaseTest : public TriggerTest, public ::testing::WithParamInterface<TriggerCase> {};

}  // namespace

TEST_P(TriggerCaseTest, ReportsEachEntryAndExitOnce) {
    GetParam().run(*this);
    // Comparing whole lists makes an extra, missing or reordered event fail alike.
    EXPECT_EQ(g_log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerCaseTest, ::testing::ValuesIn(kTriggerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, CallbacksMayDestroyWhatTheyTouch) {
    // Destroys the other object while events are still being delivered, so the sender must cope
    // with a partner that vanishes between two callbacks.
    struct Collector : Component {
        void OnTriggerEnter(Collider& other) override { GameObject::DestroyImmediate(&other.gameObject()); }
    };
    zone->AddComponent<Collector>();
    Mover({0, 0, 0}, true);
    Mover({0.2f, 0, 0}, false);
    StepFixed();
    // The first mover is gone before it hears of the zone; the second
    // likewise; the zone's log saw both enters and their exits.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Zone.Enter(Mover)", "Zone.Exit(Mover)", "Zone.Enter(Mover)",
                                                "Zone.Exit(Mover)"}));
    // The one collider left is the zone's, so both movers have left the world and the query counts
    // triggers by default.
    EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 3.f).size(), 1u);
}
