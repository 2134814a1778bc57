// Cost of the queries the game runs every step (sight-cone sphere casts,
// magnet rays, hit overlaps) against a level-sized room of walls, the same
// mix in a room with characters (enemy capsules over kinematic ragdoll
// bones) that the queries' masks leave out, and of one fixed step with a
// burst of debris in flight.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kWall = 8, kEnemy = 9;
constexpr int kMask = (1 << kWall) | (1 << kEnemy);
constexpr float kHeight = 1.5f;

// A 40 x 40 room: 400 wall pieces 2 long and 0.2 thick on a 2-unit grid
// (its outline and a random maze inside), 30 enemy spheres in the cells.
struct Level {
    explicit Level(int bodies) {
        scene.MakeActive();
        world = &scene.AddSystem<PhysicsWorld>();
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> cell(0, 19);
        auto wall = [&](glm::vec3 at, bool alongX) {
            GameObject* w = GameObject::Create("Wall");
            w->SetLayer(kWall);
            w->transform().SetPosition(at);
            w->AddComponent<BoxCollider>()->SetSize(alongX ? glm::vec3(2, 2, 0.2f) : glm::vec3(0.2f, 2, 2));
        };
        int walls = 0;
        for (int i = 0; i < 20; ++i, walls += 4) {
            float c = -19.f + 2.f * i;
            wall({c, 1, -20}, true);
            wall({c, 1, 20}, true);
            wall({-20, 1, c}, false);
            wall({20, 1, c}, false);
        }
        for (; walls < 400; ++walls) {
            bool alongX = rng() & 1;
            float a = -19.f + 2.f * cell(rng), b = -20.f + 2.f * cell(rng);
            wall(alongX ? glm::vec3(a, 1, b) : glm::vec3(b, 1, a), alongX);
        }
        for (int i = 0; i < 30; ++i) {
            GameObject* e = GameObject::Create("Enemy");
            e->SetLayer(kEnemy);
            e->transform().SetPosition({-19.f + 2.f * cell(rng), 1, -19.f + 2.f * cell(rng)});
            e->AddComponent<SphereCollider>()->SetRadius(0.5f);
        }
        std::uniform_real_distribution<float> unit(-1.f, 1.f);
        for (size_t i = 0; i < origins.size(); ++i) {
            origins[i] = {unit(rng) * 19.f, kHeight, unit(rng) * 19.f};
            float angle = unit(rng) * 3.14159265f;
            directions[i] = {std::sin(angle), 0, std::cos(angle)};
        }
        // Debris: small boxes thrown about, bouncing off the walls forever.
        for (int i = 0; i < bodies; ++i) {
            GameObject* d = GameObject::Create("Debris");
            d->transform().SetPosition({-18.f + 2.f * cell(rng), kHeight, -18.f + 2.f * cell(rng)});
            auto* box = d->AddComponent<BoxCollider>();
            box->SetSize(glm::vec3(0.3f));
            box->SetBounciness(1);
            box->SetFriction(0);
            auto* body = d->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            body->SetAngularDrag(0);
            body->AddForce({unit(rng) * 10.f, 0, unit(rng) * 10.f}, ForceMode::VelocityChange);
            body->AddTorque({unit(rng), unit(rng), unit(rng)}, ForceMode::VelocityChange);
        }
        // A few steps, as a running game has had, let the broadphase settle.
        for (int i = 0; i < 10; ++i) world->FixedStep(0.02f);
    }

    Scene scene;
    PhysicsWorld* world;
    std::array<glm::vec3, 1024> origins;
    std::array<glm::vec3, 1024> directions;
};

Level& Queries() {
    static Level level(0);
    level.scene.MakeActive();
    return level;
}

// Seconds per iteration, printed with an SI prefix (u = microseconds).
void PerQuery(benchmark::State& state, const char* name) {
    state.counters[name] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SphereCast(benchmark::State& state) {
    Level& level = Queries();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += level.world->SphereCast(level.origins[i], 0.2f, level.directions[i], hit, 10.f, kMask);
        i = (i + 1) % level.origins.size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hit_ratio"] = double(hits) / double(state.iterations());
    PerQuery(state, "time_per_query");
}

void BM_Raycast(benchmark::State& state) {
    Level& level = Queries();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += level.world->Raycast(level.origins[i], level.directions[i], 10.f, hit, kMask);
        i = (i + 1) % level.origins.size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hit_ratio"] = double(hits) / double(state.iterations());
    PerQuery(state, "time_per_query");
}

void BM_OverlapSphere(benchmark::State& state) {
    Level& level = Queries();
    std::array<Collider*, 10> buffer{};
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        found += level.world->OverlapSphereNonAlloc(level.origins[i], 1.5f, buffer, kMask);
        i = (i + 1) % level.origins.size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["found_per_query"] = double(found) / double(state.iterations());
    PerQuery(state, "time_per_query");
}

void BM_FixedStep30Bodies(benchmark::State& state) {
    static Level level(30);
    level.scene.MakeActive();
    for (auto _ : state) level.world->FixedStep(0.02f);
    PerQuery(state, "time_per_step");
}

// --- a room with characters in it -----------------------------------------

constexpr int kRagdoll = 10, kShot = 11, kHostage = 12;
// What the sight fans, magnet rays and hit overlaps look for: never the
// characters themselves, whose colliders the queries must pass over.
constexpr int kObstacles = 1 << kWall;
constexpr int kTargets = (1 << kShot) | (1 << kHostage);

// The walls and enemies of Level plus `count` characters built as the game
// builds an enemy: a capsule on the root (its own static volume) over two
// kinematic ragdoll bones, hips (capsule) and head (ball), each a Rigidbody.
struct Crowd {
    explicit Crowd(int count) : level(0) {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> unit(-1.f, 1.f);
        for (int i = 0; i < count; ++i) {
            GameObject* root = GameObject::Create("Character");
            root->SetLayer(kEnemy);
            root->transform().SetPosition({unit(rng) * 18.f, 0, unit(rng) * 18.f});
            auto* body = root->AddComponent<CapsuleCollider>();
            body->SetRadius(0.35f);
            body->SetHeight(1.95f);
            body->SetCenter({0, 0.975f, 0});
            auto bone = [&](const char* name, float y) {
                GameObject* b = GameObject::Create(name, &root->transform());
                b->SetLayer(kRagdoll);
                b->transform().SetLocalPosition({0, y, 0});
                return b;
            };
            GameObject* hips = bone("Hips", 0.75f);
            auto* hipsCapsule = hips->AddComponent<CapsuleCollider>();
            hipsCapsule->SetRadius(0.35f);
            hipsCapsule->SetHeight(1.5f);
            hips->AddComponent<Rigidbody>()->SetKinematic(true);
            GameObject* head = bone("HeadBone", 1.7f);
            head->AddComponent<SphereCollider>()->SetRadius(0.25f);
            head->AddComponent<Rigidbody>()->SetKinematic(true);
            characters.push_back(root);
            headings.push_back(unit(rng) * 3.14159265f);
        }
        for (int i = 0; i < 10; ++i) level.world->FixedStep(0.02f);
    }

    Level level;
    std::vector<GameObject*> characters;
    std::vector<float> headings;
};

// One frame's queries of a match: every character takes a step along its
// heading, then looks about as an enemy does (a fan of 51 sphere casts, a
// ray at its target, an overlap for what is in reach), all on masks that
// leave the characters out. Moving between queries is what a frame does, so
// the world has something to take in before each character's queries.
void BM_QueryMixWithCharacters(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    crowd.level.scene.MakeActive();
    PhysicsWorld& world = *crowd.level.world;
    std::array<Collider*, 10> buffer{};
    int hits = 0, queries = 0;
    float t = 0;
    for (auto _ : state) {
        t += 1.f / 60.f;
        for (size_t k = 0; k < crowd.characters.size(); ++k) {
            Transform& transform = crowd.characters[k]->transform();
            float heading = crowd.headings[k] + 0.5f * std::sin(t + float(k));
            glm::vec3 forward(std::sin(heading), 0, std::cos(heading));
            glm::vec3 at = transform.position() + forward * 0.05f;
            // Walk back and forth inside the room.
            if (std::abs(at.x) > 18.f || std::abs(at.z) > 18.f) crowd.headings[k] += 3.14159265f;
            else transform.SetPosition(at);
            glm::vec3 eye = transform.position() + glm::vec3(0, kHeight, 0);
            for (int ray = 0; ray < 51; ++ray) {
                float a = heading + (float(ray) / 50.f - 0.5f) * 1.6f;
                RaycastHit hit;
                hits += world.SphereCast(eye, 0.2f, {std::sin(a), 0, std::cos(a)}, hit, 6.f, kObstacles);
            }
            RaycastHit hit;
            hits += world.Raycast(eye, forward, 8.f, hit, kObstacles);
            hits += world.OverlapSphereNonAlloc(eye, 1.5f, buffer, kTargets);
            queries += 53;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["queries_per_frame"] = double(queries) / double(state.iterations());
    state.counters["time_per_query"] = benchmark::Counter(double(queries), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SphereCast)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphere)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueryMixWithCharacters)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedStep30Bodies)->Unit(benchmark::kMicrosecond);
