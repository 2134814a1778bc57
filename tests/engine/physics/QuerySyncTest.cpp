// Queries between steps see every change the game made since the last
// query, however it was made, and see past bodies whose parts are on layers
// the query leaves out.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

constexpr int kEnemyLayer = 9, kRagdollLayer = 10;
// 1 << 9 is 512 and 1 << 10 is 1024, so the character mask is 1536 and takes in both layers.
constexpr int kEnemyMask = 1 << kEnemyLayer, kCharacterMask = kEnemyMask | (1 << kRagdollLayer);

// Along +x from the origin: Head, a kinematic ragdoll bone (0.75..1.25), A
// (1.5..2.5), K under Holder (3.5..4.5), S (5.5..6.5), then Crate, a
// kinematic body of two parts: CrateBox (7.5..8.5) and Bone (9.25..9.75).
class QuerySyncTest : public test::PhysicsFixture {
protected:
    QuerySyncTest() {
        head = Sphere("Head", {1, 0, 0}, 0.25f, kRagdollLayer);
        head->AddComponent<Rigidbody>()->SetKinematic(true);
        a = Sphere("A", {2, 0, 0}, 0.5f, kEnemyLayer);
        // Holder has no collider or body of its own, so K can be moved through a plain parent
        // transform.
        holder = GameObject::Create("Holder");
        k = Child(*holder, "K", {4, 0, 0}, kEnemyLayer);
        k->AddComponent<SphereCollider>()->SetRadius(0.5f);
        s = Box("S", {6, 0, 0}, glm::vec3(1), kEnemyLayer);
        crate = GameObject::Create("Crate");
        crate->transform().SetPosition({8, 0, 0});
        crate->AddComponent<Rigidbody>()->SetKinematic(true);
        crateBox = Child(*crate, "CrateBox", {0, 0, 0}, kEnemyLayer);
        crateBox->AddComponent<BoxCollider>();
        // This part shares Crate's body with CrateBox but is on the other layer, so a query has to
        // filter by the layer of the collider and not of the body.
        Child(*crate, "Bone", {1.5f, 0, 0}, kRagdollLayer)->AddComponent<SphereCollider>()->SetRadius(0.25f);
    }

    // The parent is given at creation, so the position is set as a local one: Bone at 1.5 under
    // Crate at 8 lands at 9.5.
    static GameObject* Child(GameObject& parent, const char* name, glm::vec3 at, int layer) {
        GameObject* child = GameObject::Create(name, &parent.transform());
        child->SetLayer(layer);
        child->transform().SetLocalPosition(at);
        return child;
    }

    // Everything along +x on the characters' layers, the nearest enemy a
    // thin sphere cast reaches (through the ragdoll bones), and the enemies
    // a ball round the origin overlaps, nearest first.
    std::vector<std::string> Look() {
        std::vector<std::string> out;
        for (const RaycastHit& hit : world->RaycastAll({0, 0, 0}, {1, 0, 0}, 20, kCharacterMask))
            out.push_back(fmt::format("{}@{:.2f}", hit.collider->gameObject().name(), hit.distance));
        RaycastHit hit;
        if (world->SphereCast({0, 0, 0}, 0.1f, {1, 0, 0}, hit, 20, kEnemyMask))
            out.push_back(fmt::format("cast {}@{:.2f}", hit.collider->gameObject().name(), hit.distance));
        std::string overlap = "overlap";
        // The radius of 20 reaches every enemy in the scene, so this part checks the order and who
        // is left out.
        for (const Collider* collider : world->OverlapSphere({0, 0, 0}, 20, kEnemyMask))
            overlap += " " + collider->gameObject().name();
        out.push_back(overlap);
        return out;
    }

    GameObject *head, *a, *holder, *k, *s, *crate, *crateBox;
};

struct Change {
    const char* what;
    std::function<void()> make;
    // What Look() returns after this change, with the changes of the earlier rows still in effect.
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(QuerySyncTest, EachQuerySeesTheChangesMadeSinceTheLastOne) {
    // Has to be declared before the table, because a closure there captures it by reference and
    // fills it in later.
    GameObject* scaledParent = nullptr;
    // The rows build on one another, so inserting or moving one shifts the expected values of
    // those after it. For example, moving Holder to -1.5 puts K at 2.5 with its near side at 2.00,
    // and tripling S moves its near face from 5.50 to 6 - 1.5 = 4.50.
    const Change changes[] = {
        {"as placed", [] {},
         {"Head@0.75", "A@1.50", "K@3.50", "S@5.50", "CrateBox@7.50", "Bone@9.25", "cast A@1.40",
          "overlap A K S CrateBox"}},
        {"moved", [&] { a->transform().SetPosition({3, 0, 0}); },
         {"Head@0.75", "A@2.50", "K@3.50", "S@5.50", "CrateBox@7.50", "Bone@9.25", "cast A@2.40",
          "overlap A K S CrateBox"}},
        {"moved with its parent", [&] { holder->transform().SetPosition({-1.5f, 0, 0}); },
         {"Head@0.75", "K@2.00", "A@2.50", "S@5.50", "CrateBox@7.50", "Bone@9.25", "cast K@1.90",
          "overlap K A S CrateBox"}},
        {"moved under a new parent twice its size",
         [&] {
             scaledParent = GameObject::Create("Scaled");
             scaledParent->transform().SetLocalScale(glm::vec3(2));
             // Passing false keeps the local position of 4, so the parent's scale puts K at 8 with
             // a radius of 1, and its near side at 7.00.
             k->transform().SetParent(&scaledParent->transform(), false);
         },
         {"Head@0.75", "A@2.50", "S@5.50", "K@7.00", "CrateBox@7.50", "Bone@9.25", "cast A@2.40",
          "overlap A S K CrateBox"}},
        {"scaled", [&] { s->transform().SetLocalScale(glm::vec3(3)); },
         {"Head@0.75", "A@2.50", "S@4.50", "K@7.00", "CrateBox@7.50", "Bone@9.25", "cast A@2.40",
          "overlap A S K CrateBox"}},
        {"deactivated", [&] { s->SetActive(false); },
         {"Head@0.75", "A@2.50", "K@7.00", "CrateBox@7.50", "Bone@9.25", "cast A@2.40",
          "overlap A K CrateBox"}},
        {"collider disabled", [&] { a->GetComponent<Collider>()->SetEnabled(false); },
         {"Head@0.75", "K@7.00", "CrateBox@7.50", "Bone@9.25", "cast K@6.90", "overlap K CrateBox"}},
        {"moved while inactive, then activated",
         [&] {
             // Moved while it is out of the world, so the new place has to be picked up on
             // activation. S is still three times its size: 12 - 1.5 = 10.50.
             s->transform().SetPosition({12, 0, 0});
             s->SetActive(true);
         },
         {"Head@0.75", "K@7.00", "CrateBox@7.50", "Bone@9.25", "S@10.50", "cast K@6.90",
          "overlap K CrateBox S"}},
        {"body moved", [&] { crate->transform().SetPosition({10, 0, 0}); },
         {"Head@0.75", "K@7.00", "CrateBox@9.50", "S@10.50", "Bone@11.25", "cast K@6.90",
          "overlap K CrateBox S"}},
        {"part moved on its body", [&] { crateBox->transform().SetLocalPosition({-1, 0, 0}); },
         {"Head@0.75", "K@7.00", "CrateBox@8.50", "S@10.50", "Bone@11.25", "cast K@6.90",
          "overlap K CrateBox S"}},
        {"bone moved onto the enemy layer", [&] { head->SetLayer(kEnemyLayer); },
         {"Head@0.75", "K@7.00", "CrateBox@8.50", "S@10.50", "Bone@11.25", "cast Head@0.65",
          "overlap Head K CrateBox S"}},
        {"bone back on the ragdoll layer, shape made smaller",
         [&] {
             head->SetLayer(kRagdollLayer);
             // K still has a parent scaled by 2, so a radius of 0.25 is 0.5 in the world and the
             // near side is at 8 - 0.5 = 7.50.
             k->GetComponent<SphereCollider>()->SetRadius(0.25f);
         },
         {"Head@0.75", "K@7.50", "CrateBox@8.50", "S@10.50", "Bone@11.25", "cast K@7.40",
          "overlap K CrateBox S"}},
        {"enabled and moved twice",
         [&] {
             a->GetComponent<Collider>()->SetEnabled(true);
             a->transform().SetPosition({7, 0, 0});
             // Only the last of the two positions may count: 5 - 0.5 = 4.50.
             a->transform().SetPosition({5, 0, 0});
         },
         {"Head@0.75", "A@4.50", "K@7.50", "CrateBox@8.50", "S@10.50", "Bone@11.25", "cast A@4.40",
          "overlap A K CrateBox S"}},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(Look(), change.seen) << change.what;
        // The second look follows no change, so it shows that answering a query doesn't alter what
        // the next one finds.
        EXPECT_EQ(Look(), change.seen) << change.what << ", asked again";
    }
    // A fixed step takes in the same world the queries saw.
    StepFixed();
    EXPECT_EQ(Look(), changes[std::size(changes) - 1].seen) << "after a step";
}
