/*
 * Checks the object templates the game registers: first that each one carries the tag, components
 * and clips expected of it, then that placed copies behave as intended in a physics scene.
 * Prototype gives the registered object to inspect, while Instantiate puts a copy into the scene.
 * The templates are registered once for the whole suite, so the tests share the prototypes and
 * only read them; changes are made to placed copies. Tests that depend on movement or collisions
 * call Step between placing the objects and looking at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "content/economy/Skins.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EnemyKinds.h"
#include "content/templates/GameLayers.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/EnemySightCone.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/E_ShotTemp.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/enemies/WallTemp.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/TileTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/HideSpotTemp.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

// GoogleTest runs SetUpTestSuite before it constructs the first fixture, so the templates are
// registered by the time a test body asks for one. The constructor runs again for each test and
// gives that test's scene its own physics system.
class ContentTemplatesTest : public test::CoreFixture {
protected:
    ContentTemplatesTest() { scene->AddSystem<engine::PhysicsWorld>(); }
    static void SetUpTestSuite() { content::RegisterTemplates(); }
};

// Written as a function template so that Has<SomeComponent> can stand directly in the case table
// as a check, without a lambda around it.
template <class T>
bool Has(const GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}

}  // namespace

// Goes through the templates by name. A row gives the tag that is expected and a check that is run
// on the prototype.
TEST_F(ContentTemplatesTest, EveryTemplateCarriesWhatTheBuilderAndGeneratorRead) {
    struct Case {
        const char* name;
        const char* tag;
        std::function<bool(const GameObject&)> check;
    };
    // Makes the check for one kind of wall. The returned lambda copies both flags, since it is
    // called long after wall() has returned. The camera mount must match in both directions: a
    // wall made with mount false fails if it has a place for a camera. Only a glass wall must also
    // have its destroyAbleObject.
    auto wall = [](bool glass, bool mount) {
        return [=](const GameObject& o) {
            auto* w = o.GetComponent<game::WallTemp>();
            return w && w->myRenderer && w->HaveGlass == glass && (w->_securityCameraPlace != nullptr) == mount &&
                   (!glass || w->destroyAbleObject);
        };
    };
    // Door_Wall and Door_Pipe share this check, so either kind must carry both animations with
    // their opening and closing clips. The null test on d comes first because the rest of the
    // chain reads through it. The win volume must be a trigger, not merely exist.
    auto door = [](const GameObject& o) {
        auto* d = o.GetComponent<game::DoorTemp>();
        return d && !d->myRenderers.empty() && d->_doorAnimation->HasClip("Door Start") &&
               d->_doorAnimation->HasClip("Door End") && d->Pipe_Place_Anim->HasClip("DoorOpen") &&
               d->Pipe_Place_Anim->HasClip("DoorClose") && d->myWinVolume && d->myWinVolume->isTrigger() &&
               d->_PlayerPlacement && d->Shot_Place && d->Arrow_Anim;
    };
    // Rows whose check just returns true still test something: the name must be registered, the
    // tag must match, and placing the template must succeed without a log entry. Fog_Plane must
    // have exactly one mesh renderer, while Background_Rock needs at least one.
    const Case cases[] = {
        {"Tile_Floor", "Untagged", [](const GameObject& o) { return o.GetComponent<game::TileTemp>()->myRenderer; }},
        {"DownGround", "Untagged", [](const GameObject& o) { return o.GetComponent<game::DownGroundTemp>()->myRenderer; }},
        {"Wall_Outside", "BlockWall", wall(false, false)},
        {"Wall_Outside_Camera", "BlockWall", wall(false, true)},
        {"Wall_Outside_Glass", "BlockWall", wall(true, false)},
        {"Wall_Inside", "BlockWall", wall(false, false)},
        {"Wall_Inside_Camera", "BlockWall", wall(false, true)},
        {"Wall_Inside_Glass", "BlockWall", wall(true, false)},
        {"Door_Wall", "Untagged", door},
        {"Door_Pipe", "Untagged", door},
        {"SecurityCamera", "Untagged", [](const GameObject& o) { return !o.GetComponent<game::SecurityCameraTemp>()->myRenderers.empty(); }},
        {"Alarm_Lamp", "Untagged", Has<game::AlarmTemp>},
        {"Hostage_Cage", "Hostage", Has<game::HostageNPC>},
        {"HidingSpot", "Untagged", Has<game::HideSpotTemp>},
        {"Barrel_Explosive", "ExploadObject", Has<game::ExploadingTemp>},
        {"Enemy_Guard", "EnemyCreature", Has<game::EnemyCreature>},
        {"Enemy_Scout", "EnemyCreature", Has<game::EnemyCreature>},
        {"Enemy_Heavy", "EnemyCreature", Has<game::EnemyCreature>},
        {"Enemy_Sniper", "EnemyCreature", Has<game::EnemyCreature>},
        {"Background_Rock", "Background", [](const GameObject& o) { return o.GetComponentsInChildren<engine::MeshRenderer>(true).size() > 0; }},
        {"Background_Tree", "Background", [](const GameObject&) { return true; }},
        {"Background_Crate", "Background", [](const GameObject&) { return true; }},
        {"Fog_Plane", "Untagged", [](const GameObject& o) { return o.GetComponentsInChildren<engine::MeshRenderer>(true).size() == 1; }},
        {"Coin", "Untagged", [](const GameObject&) { return true; }},
        {"Enemy_Shot", "E_Shot", [](const GameObject&) { return true; }},
    };
    // Capturing starts before the first lookup, so a message logged while any template is fetched
    // or placed fails the test at the end.
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameObject* proto = engine::Templates::Prototype(c.name);
        ASSERT_NE(proto, nullptr);
        EXPECT_EQ(proto->tag(), c.tag);
        EXPECT_TRUE(c.check(*proto));
        // A good prototype is not enough. The placed copy must also come out active in the scene.
        GameObject* placed = engine::Templates::Instantiate(c.name);
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(placed->activeInHierarchy());
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(ContentTemplatesTest, EnemyKindsUnlockOverTheLevels) {
    // Starting at 0 forces the first kind to need a level above 0. The strict comparison also
    // means that no two kinds may share an unlock level, and that the order of names in the loop
    // is the order of unlocking.
    int previous = 0;
    for (const char* name : {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy", "Enemy_Sniper"}) {
        const auto* enemy = engine::Templates::Prototype(name)->GetComponent<game::EnemyCreature>();
        EXPECT_GT(enemy->creatureCharacter.RequiredLevel, previous) << name;
        previous = enemy->creatureCharacter.RequiredLevel;
    }
    // Pins the start of the sequence, because rising levels alone would also allow the guard to
    // appear first at level 2 or later.
    EXPECT_EQ(engine::Templates::Prototype("Enemy_Guard")->GetComponent<game::EnemyCreature>()->creatureCharacter.RequiredLevel, 1);
}

// The ground gets its scale and the scenery is placed before CheckBackgrounds is called, so the
// call sees the finished stage. Hiding switches an object off and does not destroy it, which is
// why activeSelf can still be read afterwards. The wall is tagged BlockWall, as the table above
// requires, and so must stay on.
TEST_F(ContentTemplatesTest, TheGroundBodyHidesTheSceneryStandingOnItsStage) {
    GameObject* ground = engine::Templates::Instantiate("DownGround", {0, -0.1f, 0}, glm::quat(1, 0, 0, 0));
    ground->transform().SetLocalScale({6, 200, 8});
    GameObject* onStage = engine::Templates::Instantiate("Background_Rock", {4, 0, 6}, glm::quat(1, 0, 0, 0));
    GameObject* outside = engine::Templates::Instantiate("Background_Tree", {-15, 0, 2}, glm::quat(1, 0, 0, 0));
    GameObject* wall = engine::Templates::Instantiate("Wall_Outside", {0, 0, 8}, glm::quat(1, 0, 0, 0));
    ground->GetComponent<game::DownGroundTemp>()->CheckBackgrounds();
    EXPECT_FALSE(onStage->activeSelf());
    EXPECT_TRUE(outside->activeSelf());
    EXPECT_TRUE(wall->activeSelf()) << "only objects tagged Background are hidden";
}

TEST_F(ContentTemplatesTest, OneBlowOfAnySkinKillsEveryEnemyKind) {
    // An enemy never loses health twice in a row to the same hitter, so a
    // shot alone could never finish an enemy that outlives its first blow.
    float weakest = std::numeric_limits<float>::infinity();
    // Infinity gives way to the first skin's damage, and the loop then keeps the smallest. The
    // weakest skin stands for the rest: if its blow covers an enemy's health, a stronger one does
    // too.
    for (const auto& skin : content::Skins()) weakest = std::min(weakest, skin->shotData.damage);
    for (const content::EnemyKind& kind : content::EnemyKinds()) {
        const auto* enemy = engine::Templates::Prototype(kind.templateName)->GetComponent<game::EnemyCreature>();
        // Equality passes, so damage that takes exactly the whole health counts as a kill.
        EXPECT_LE(enemy->creatureCharacter.health, weakest) << kind.templateName;
    }
}

TEST_F(ContentTemplatesTest, ASightConeSeesPastALivingCrowdAndStillSeesTheDead) {
    // A guard with four living enemies close about it: their bodies would
    // fill the cone's eight query slots before a shot four units ahead.
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high with its centre at y = -0.5, so its top lies at y = 0, the height at which
    // the guards are placed. Without a floor the dead body would have nothing to land on.
    floor->SetLayer(content::kGroundLayer);
    floor->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 30});
    floor->transform().SetPosition({0, -0.5f, 0});
    auto place = [](glm::vec3 at) {
        return engine::Templates::Instantiate("Enemy_Guard", at, glm::quat(1, 0, 0, 0))->GetComponent<game::EnemyCreature>();
    };
    game::EnemyCreature* watcher = place({0, 0, 0});
    std::vector<game::EnemyCreature*> crowd;
    // All four stand between 1.5 and 1.6 units from the watcher, much nearer than the shot at z =
    // 4. The first one is almost straight ahead, beside the line to the shot.
    for (glm::vec3 at : {glm::vec3(0.3f, 0, 1.5f), glm::vec3(-1.2f, 0, 1), glm::vec3(1.5f, 0, -0.3f), glm::vec3(-1.5f, 0, -0.5f)})
        crowd.push_back(place(at));
    GameObject* shot = GameObject::Create("Shot");
    shot->SetTag("Shot");
    shot->SetLayer(content::kShotLayer);
    shot->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    shot->transform().SetPosition({0, 1.5f, 4});
    // DetectTargets returns null when it has nothing to report, which counts as not seen. What it
    // returns are colliders, and a collider may sit on a child of the object asked about, hence
    // IsChildOf. The shot has its collider on itself, so the test relies on a transform counting
    // as its own child.
    auto sees = [&](const engine::Transform& target) {
        const auto* seen = watcher->enemySightCone->DetectTargets();
        if (!seen) return false;
        for (const engine::Collider* volume : *seen)
            if (volume->transform().IsChildOf(target)) return true;
        return false;
    };
    Step();
    EXPECT_TRUE(sees(shot->transform()));
    EXPECT_FALSE(sees(crowd[0]->transform())) << "a living enemy is not a target";

    crowd[0]->Die({0, 0, 1});
    Step(60);  // the body falls to the floor
    EXPECT_TRUE(sees(crowd[0]->transform())) << "a dead body is seen, so it can raise the alarm";
    EXPECT_TRUE(crowd[0]->IsSpotedBefore);
    // The shot must still be found now that the body is a target too, so the two have to fit in
    // one result.
    EXPECT_TRUE(sees(shot->transform()));
}

TEST_F(ContentTemplatesTest, EnemyShotsEndAtAClosedDoorAndFlyThroughAnOpenOne) {
    for (const char* name : {"Door_Wall", "Door_Pipe"}) {
        SCOPED_TRACE(name);
        auto* door = engine::Templates::Instantiate(name, {0, 0, 0}, glm::quat(1, 0, 0, 0))->GetComponent<game::DoorTemp>();
        // Fires one shot from z = -3 at height 1.5 towards the door at the origin, and gives it
        // the same 40 steps whether the door is closed or open. The two results therefore differ
        // only through the state of the door.
        auto fire = [&] {
            GameObject* bolt = engine::Templates::Instantiate("Enemy_Shot", {0, 1.5f, -3}, glm::quat(1, 0, 0, 0));
            Step(40);  // to the door in a quarter of a second, then the end clip
            return bolt;
        };
        GameObject* closed = fire();
        // A finished shot is switched off, not destroyed, so its pointer and its component can
        // still be read here.
        EXPECT_FALSE(closed->activeSelf()) << "the closed panel ends the shot";
        EXPECT_FALSE(closed->GetComponent<game::E_ShotTemp>()->alive);

        door->OpenDoor_wall(false);
        Step(40);  // the panel sinks into the floor
        GameObject* open = fire();
        EXPECT_TRUE(open->activeSelf()) << "an open door lets the shot through";
        // From a start at z = -3, a place beyond z = 3 proves that the shot went through the
        // doorway and did not merely stay active in front of it.
        EXPECT_GT(open->transform().position().z, 3.f);
        // Both kinds of door are placed at the origin. The first has to go at once, or its panel
        // would stand in the way of the second door's shots.
        engine::GameObject::DestroyImmediate(&door->gameObject());
    }
}
