/*
 * Builds the whole demo scene in code, in one pass from BuildDemoScene. The palette's materials
 * are made first and lent to the builders of the stage and the characters. BuildCharacters hands
 * back pointers to the enemy's spinner and the spark emitter, and BuildInterface ties a slider and
 * a button to them, so it has to run last. After the build, movement comes from the components,
 * and the two interface callbacks change the sweep speed and throw sparks.
 */
#include "content/demo/DemoScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/demo/DemoOrbiter.h"
#include "content/demo/DemoSpinner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Material;
using engine::RenderMode;

// The stage: 14 x 26 one-metre tiles, walled in.
constexpr int kHalfWidth = 7;
constexpr int kNear = -9;
constexpr int kFar = 17;

// One material for each look, shared by pointer among the objects that use it; a separate material
// per object would break up the instanced batches. The struct itself lasts only while
// BuildDemoScene runs.
struct Palette {
    std::shared_ptr<Material> tileA = std::make_shared<Material>("Demo/TileA", glm::vec4(0.82f, 0.84f, 0.88f, 1.f));
    std::shared_ptr<Material> tileB = std::make_shared<Material>("Demo/TileB", glm::vec4(0.74f, 0.77f, 0.82f, 1.f));
    std::shared_ptr<Material> wall = std::make_shared<Material>("Demo/Wall", glm::vec4(0.36f, 0.42f, 0.58f, 1.f));
    std::shared_ptr<Material> crate = std::make_shared<Material>("Demo/Crate", glm::vec4(0.86f, 0.58f, 0.30f, 1.f));
    std::shared_ptr<Material> enemy = std::make_shared<Material>("Demo/Enemy", glm::vec4(0.85f, 0.22f, 0.25f, 1.f));
    std::shared_ptr<Material> hostage = std::make_shared<Material>("Demo/Hostage", glm::vec4(0.30f, 0.75f, 0.40f, 1.f));
    std::shared_ptr<Material> shot = std::make_shared<Material>("Demo/Shot", glm::vec4(0.25f, 0.85f, 1.f, 1.f),
                                                                RenderMode::Unlit);
    std::shared_ptr<Material> glass = std::make_shared<Material>("Demo/Glass", glm::vec4(0.55f, 0.80f, 1.f, 0.35f),
                                                                 RenderMode::Transparent);
    std::shared_ptr<Material> cone = std::make_shared<Material>("Demo/SightCone", glm::vec4(1.f, 0.86f, 0.25f, 0.35f),
                                                                RenderMode::Transparent);
};

// Position and scale are local, so under a scaled parent they are multiplied by its scale; with no
// parent they are world values. Rotation is left alone, and callers set it on the returned object.
GameObject* Solid(const char* name, const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<Material>& material,
                  glm::vec3 position, glm::vec3 scale = glm::vec3(1.f), engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>(mesh);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void BuildCameraAndLight() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->transform().SetPosition({0.f, 15.f, -12.f});
    camera->transform().SetRotation(engine::Euler(48.f, 0.f, 0.f));
    engine::Camera* c = camera->AddComponent<engine::Camera>();
    c->fieldOfView = 60.f;
    c->farClipPlane = 200.f;

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetRotation(engine::Euler(50.f, -30.f, 0.f));
    sun->AddComponent<engine::Light>()->intensity = 0.9f;

    engine::RenderSettings& look = engine::RenderSettings::current();
    // Starts from the defaults so that no setting of an earlier scene stays on. `look` is a
    // reference, so this overwrites the current settings themselves.
    look = engine::RenderSettings{};
    look.skyColor = {0.30f, 0.50f, 0.86f, 1.f};
    look.horizonColor = {0.80f, 0.86f, 0.95f, 1.f};
    look.fog = true;
    // The fog takes the horizon's colour, so distant things fade into the sky behind them; the
    // horizon has to be set first.
    look.fogColor = look.horizonColor;
    look.fogStartDistance = 22.f;
    look.fogEndDistance = 55.f;
    look.ambientLight = {0.42f, 0.44f, 0.50f, 1.f};
}

// Hundreds of scaled unit boxes sharing three materials: drawn as a handful
// of instanced batches.
void BuildStage(const Palette& palette) {
    const auto box = engine::Primitives::Shared(engine::PrimitiveType::Box);
    GameObject* stage = GameObject::Create("Stage");
    // The ground under the tiles, seen through the joints between them.
    Solid("Ground", engine::Primitives::Plane({40.f, 60.f}), palette.wall, {0.f, -0.15f, 4.f}, glm::vec3(1.f),
          &stage->transform());
    // Each tile is 0.98 wide on a one-metre grid, which leaves 2 cm joints, and 0.2 thick centred
    // at -0.1, which puts its top at y = 0. The chequer test compares with 0 because the remainder
    // of a negative odd sum is -1 in C++: x = -7, z = -8 gives -15 % 2 = -1, and so tileB.
    for (int x = -kHalfWidth; x < kHalfWidth; ++x)
        for (int z = kNear; z < kFar; ++z)
            Solid("Tile", box, (x + z) % 2 == 0 ? palette.tileA : palette.tileB,
                  {static_cast<float>(x) + 0.5f, -0.1f, static_cast<float>(z) + 0.5f}, {0.98f, 0.2f, 0.98f},
                  &stage->transform());
    for (int z = kNear; z < kFar; ++z)
        for (int side : {-1, 1})
            Solid("Wall", box, palette.wall, {side * (kHalfWidth + 0.5f), 0.6f, static_cast<float>(z) + 0.5f},
                  {1.f, 1.2f, 1.f}, &stage->transform());
    // The end rows run one block further each way, with x centres from -7.5 to 7.5, to fill the
    // corners the side walls leave open.
    for (int x = -kHalfWidth - 1; x <= kHalfWidth; ++x)
        for (int z : {kNear - 1, kFar})
            Solid("Wall", box, palette.wall, {static_cast<float>(x) + 0.5f, 0.6f, static_cast<float>(z) + 0.5f},
                  {1.f, 1.2f, 1.f}, &stage->transform());
    // An inner wall with a glass pane in it.
    for (int x = -kHalfWidth; x < -1; ++x)
        Solid("Wall", box, palette.wall, {static_cast<float>(x) + 0.5f, 0.6f, 6.5f}, {1.f, 1.2f, 1.f}, &stage->transform());
    // The inner wall's last block is centred at x = -1.5 and ends at -1, where this two-metre pane
    // begins. There is no wall to the right of the pane.
    Solid("Glass", box, palette.glass, {0.f, 0.6f, 6.5f}, {2.f, 1.2f, 0.15f}, &stage->transform());

    // Crates stacked about, placed by a private generator so the game's
    // random sequence is left alone.
    engine::RandomState random(7);
    // Forty tries, not forty stacks: a spot in the clear middle is dropped and not drawn again.
    // The seed is fixed, so adding or removing a draw in the loop shifts the crates that come
    // after it.
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 at(random.Range(-kHalfWidth + 1.f, kHalfWidth - 1.f), 0.f, random.Range(kNear + 1.f, kFar - 1.f));
        if (std::abs(at.x) < 2.5f && at.z > -3.f && at.z < 3.f) continue;  // keep the middle clear
        const int height = random.Range(1, 3);
        for (int h = 0; h < height; ++h) {
            GameObject* crate = Solid("Crate", box, palette.crate, at + glm::vec3(0.f, 0.35f + 0.7f * h, 0.f),
                                      glm::vec3(0.7f), &stage->transform());
            crate->transform().SetRotation(engine::Euler(0.f, random.Range(0.f, 90.f), 0.f));
        }
    }
}

// The objects the interface panel works on.
struct Controls {
    // Borrowed pointers to components in the scene, not owned here. Both must be set before
    // BuildInterface gets them: it reads the spinner's speed straight away, and the button uses
    // the emitter later.
    DemoSpinner* spinner = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};

Controls BuildCharacters(const Palette& palette) {
    Controls controls;
    // An enemy on patrol with its sight cone sweeping.
    GameObject* enemy = Solid("Enemy", engine::Primitives::Shared(engine::PrimitiveType::Capsule), palette.enemy,
                              {-2.5f, 1.f, 2.f}, {0.8f, 0.5f, 0.8f});
    // Turned before the spinner is added, so that its Start saves a yaw of 60 as the middle of the
    // swing: with a sweep of 40 the enemy turns between 20 and 100 degrees.
    enemy->transform().SetRotation(engine::Euler(0.f, 60.f, 0.f));
    controls.spinner = enemy->AddComponent<DemoSpinner>();
    controls.spinner->sweep = 40.f;
    controls.spinner->degreesPerSecond = 30.f;
    // As a child of the enemy the cone turns with it. Its scale of 1.25 cancels the parent's 0.8
    // in x and z (0.8 * 1.25 = 1), so the fan keeps its own size. The offset of -0.45 is halved by
    // the parent's y scale, which puts the cone at height 1 - 0.225 = 0.775.
    GameObject* cone = Solid("SightCone", engine::Primitives::Fan(70.f, 5.f, 40), palette.cone, {0.f, -0.45f, 0.f},
                             {1.25f, 1.f, 1.25f}, &enemy->transform());
    cone->GetComponent<engine::MeshFilter>()->mesh()->MarkDynamic();

    // Its mood bubble: a sprite that always faces the camera.
    auto bubble = std::make_shared<engine::Texture>();
    bubble->name = "Demo/Bubble";
    bubble->Resize(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = (x + 0.5f) / 16.f - 1.f, dy = (y + 0.5f) / 16.f - 1.f;
            const bool inside = dx * dx + dy * dy <= 1.f;
            // An exclamation mark: a bar in rows 6 to 21 and a dot in rows 24 to 27, both in
            // columns 14 to 17.
            const bool mark = std::abs(dx) < 0.14f && (dy < 0.35f ? dy > -0.6f : dy > 0.5f && dy < 0.72f);
            uint8_t* p = bubble->Pixel(x, y);
            // Red stays full, so lowering green and blue turns the mark red on white. Pixels
            // outside the disc stay white under zero alpha, so smooth filtering brings in no dark
            // rim.
            p[0] = 255;
            p[1] = mark ? 60 : 255;
            p[2] = mark ? 60 : 255;
            p[3] = inside ? 255 : 0;
        }
    GameObject* icon = GameObject::Create("MoodBubble");
    icon->transform().SetPosition({-2.5f, 2.3f, 2.f});
    auto* sprite = icon->AddComponent<engine::SpriteRenderer>();
    sprite->texture = bubble;
    sprite->size = {0.8f, 0.8f};
    sprite->billboard = true;

    Solid("Hostage", engine::Primitives::Shared(engine::PrimitiveType::Capsule), palette.hostage, {3.f, 1.f, 9.f},
          {0.7f, 0.5f, 0.7f});
    Solid("Barrel", engine::Primitives::Cylinder(0.45f, 1.1f, 14), palette.enemy, {4.5f, 0.55f, -1.5f});
    Solid("Ball", engine::Primitives::Sphere(0.5f, 16, 10), palette.hostage, {-4.5f, 0.5f, -4.f});
    Solid("Marker", engine::Primitives::Cone(0.4f, 0.8f, 12), palette.crate, {3.f, 2.3f, 9.f});
    // Lies 2 cm above the tile tops, since at the same height the two surfaces would flicker
    // through each other.
    Solid("Ring", engine::Primitives::Ring(0.9f, 1.1f, 40), palette.cone, {3.f, 0.02f, 9.f});

    // The shot, circling with its trail and a guide line to the exit.
    GameObject* shot = Solid("Shot", engine::Primitives::Shared(engine::PrimitiveType::Sphere), palette.shot,
                             {0.f, 1.5f, 0.f}, glm::vec3(0.6f));
    auto outline = std::make_shared<Material>("Demo/Outline", glm::vec4(1.f), RenderMode::Outline);
    outline->SetColor(Material::kOutlineColor, {0.05f, 0.15f, 0.30f, 1.f});
    outline->SetFloat(Material::kOutlineWidth, 0.12f);
    Solid("Outline", engine::Primitives::Shared(engine::PrimitiveType::Sphere), outline, glm::vec3(0.f), glm::vec3(1.f),
          &shot->transform());
    auto* orbit = shot->AddComponent<DemoOrbiter>();
    orbit->centre = {0.5f, 1.2f, 0.5f};
    orbit->radius = 2.2f;
    auto* trail = shot->AddComponent<engine::TrailRenderer>();
    trail->time = 0.9f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0.05f;
    trail->startColor = {0.3f, 0.9f, 1.f, 0.9f};
    trail->endColor = {0.3f, 0.5f, 1.f, 0.f};

    GameObject* guide = GameObject::Create("GuideLine");
    auto* line = guide->AddComponent<engine::LineRenderer>();
    // Starts at the nearest point of the shot's circle, z = 0.5 - 2.2 = -1.7, and ends a metre
    // short of the far wall.
    const std::vector<glm::vec3> path{{0.5f, 0.15f, -1.7f}, {2.f, 0.15f, 4.f}, {0.f, 0.15f, 12.f}, {0.f, 0.15f, 16.f}};
    line->SetPositions(path);
    line->startWidth = 0.15f;
    line->endWidth = 0.35f;
    line->startColor = {1.f, 1.f, 1.f, 0.9f};
    line->endColor = {0.2f, 1.f, 0.4f, 0.9f};

    // A fountain of sparks, thrown up (+Z of the emitter turned to +Y).
    GameObject* fountain = GameObject::Create("Sparks");
    // Directly over the barrel, at its top: 0.55 + 1.1 / 2 = 1.1.
    fountain->transform().SetPosition({4.5f, 1.1f, -1.5f});
    fountain->transform().SetRotation(engine::Euler(-90.f, 0.f, 0.f));
    auto* sparks = fountain->AddComponent<engine::ParticleSystem>();
    sparks->rateOverTime = 45.f;
    sparks->startSpeed = {3.5f, 5.5f};
    sparks->startLifetime = {0.9f, 1.4f};
    sparks->startSize = {0.15f, 0.3f};
    sparks->startColor = {1.f, 0.75f, 0.25f, 1.f};
    sparks->colorOverLifetimeEnd = {1.f, 0.3f, 0.1f, 0.f};
    sparks->sizeOverLifetimeEnd = 0.4f;
    sparks->gravityModifier = 0.8f;
    sparks->shapeAngle = 20.f;
    sparks->bursts.push_back({0.f, 30});
    controls.sparks = sparks;

    GameObject* title = GameObject::Create("Title");
    title->transform().SetPosition({0.f, 3.2f, 5.f});
    auto* text = title->AddComponent<engine::TextMesh>();
    text->text = "SHADOWSHOT\nengine demo";
    text->characterSize = 0.9f;
    text->color = {1.f, 1.f, 1.f, 1.f};
    text->billboard = true;
    return controls;
}

// An interface object: a rectangle anchored in its parent, placed in
// interface units (the canvas is 1080 wide).
GameObject* Panel(const char* name, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                  glm::vec2 position, glm::vec2 size) {
    // Where the two anchors are equal, the size is the rectangle's own; where they stand apart, it
    // is added to the parent's span. DemoPanel, anchored from 0 to 1 across with a size of -80,
    // comes out 1080 - 80 = 1000 wide, and the button's label with a size of 0 fills its parent.
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

engine::Image* Fill(GameObject* object, const char* sprite, glm::vec4 color) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprites::Get(sprite));
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

engine::Text* Label(GameObject* object, const char* text, float size) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The button's text lies over the button, so as a raycast target it would catch the press
    // meant for it.
    label->SetRaycastTarget(false);
    return label;
}

// A panel along the bottom of the screen: a button that throws a burst of
// sparks and counts its presses, and a slider for the sight cone's speed.
void BuildInterface(const Controls& controls) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::Transform& canvas = root->transform();

    GameObject* panel = Panel("DemoPanel", canvas, {0.f, 0.f}, {1.f, 0.f}, {0.f, 190.f}, {-80.f, 300.f});
    Fill(panel, "panel", {0.08f, 0.10f, 0.18f, 0.78f});
    Label(Panel("Caption", panel->transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -45.f}, {0.f, 70.f}),
          "Burst the sparks, set the sweep", 40.f);

    GameObject* press = Panel("BurstButton", panel->transform(), {0.f, 0.f}, {0.f, 0.f}, {230.f, 110.f}, {380.f, 130.f});
    auto* button = press->AddComponent<engine::Button>();
    button->SetTargetGraphic(Fill(press, "panel", {0.96f, 0.55f, 0.20f, 1.f}));
    engine::Text* count = Label(Panel("Label", press->transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}),
                                "Burst", 48.f);
    // Held by pointer because the count has to outlive this function, and because a lambda that is
    // not mutable cannot change an int captured by value. It is raised before the text is made, so
    // the first press shows "Burst x1".
    auto presses = std::make_shared<int>(0);
    // Copied to a local so that the callback holds the component's pointer itself: `controls`
    // refers to a temporary that is gone once the scene is built.
    engine::ParticleSystem* sparks = controls.sparks;
    button->onClick.AddListener([sparks, count, presses] {
        sparks->Emit(40);
        count->SetText("Burst x" + std::to_string(++*presses));
    });

    GameObject* track = Panel("SweepSlider", panel->transform(), {1.f, 0.f}, {1.f, 0.f}, {-270.f, 110.f}, {420.f, 40.f});
    Fill(track, "panel", {0.25f, 0.28f, 0.38f, 1.f});
    auto* slider = track->AddComponent<engine::Slider>();
    GameObject* fill = Panel("Fill", track->transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Lets presses on the filled part through to the track underneath.
    Fill(fill, "panel", {0.35f, 0.80f, 1.f, 1.f})->SetRaycastTarget(false);
    GameObject* handle = Panel("Handle", track->transform(), {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
    slider->SetTargetGraphic(Fill(handle, "circle", {1.f, 1.f, 1.f, 1.f}));
    slider->SetFillRect(fill->GetComponent<engine::RectTransform>());
    slider->SetHandleRect(handle->GetComponent<engine::RectTransform>());
    // The range goes in before the value, so that 30 is placed on the 0 to 120 scale, a quarter of
    // the way along. The listener is added after both, so this first value does not call it.
    slider->SetRange(0.f, 120.f);
    slider->SetValue(controls.spinner->degreesPerSecond);
    DemoSpinner* spinner = controls.spinner;
    slider->onValueChanged.AddListener([spinner](float speed) { spinner->degreesPerSecond = speed; });
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
    // Comes first because GameObject::Create is given no scene and puts new objects into the
    // active one.
    scene.MakeActive();
    engine::Time::SetTargetFrameRate(60);
    const Palette palette;
    BuildCameraAndLight();
    BuildStage(palette);
    BuildInterface(BuildCharacters(palette));
}

// Only hands over the builder; nothing is made until the loader runs it.
void RegisterDemoScene() { engine::SceneLoader::Register(kDemoSceneName, BuildDemoScene); }

}  // namespace content
