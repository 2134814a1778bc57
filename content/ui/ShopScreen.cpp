// The shop screen: the grid of skins, the view template of one skin, and the
// item panel with its 3D preview window, upgrade lines, stage bar and the
// buy, select and upgrade buttons.
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/ShopItemTemp.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeItemTemp.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/ViewObjStage.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::RectTransform;

// Each name is used twice: to register a builder and to tell a manager which template to use.
// Sharing the constant keeps the two in step.
constexpr const char* kShopItemTemplate = "ShopItemTemp";
constexpr const char* kUpgradeItemTemplate = "UpgradeItemTemp";
// Cost markers by cost type: coins, advertisement, bought with money.
// Panels of the item panel are opaque: the lobby stays under the menu screens.
constexpr glm::vec4 kSolid{kPanel.x, kPanel.y, kPanel.z, 1.f};
// This array and kCostColors are both indexed by cost type, and CostMarkers reads them with a
// fixed bound of 3. A new cost type needs an entry in each array and a higher bound there.
const char* const kCostSprites[] = {"coin", "play", "cart"};
const glm::vec4 kCostColors[] = {kGold, kGreen, kWhite};

// Makes a child rectangle and puts the label on it. With the default offsets the text area is
// exactly the anchored part of the parent; offsets move its edges from there.
engine::Text* Caption(engine::Transform& parent, const char* name, const std::string& text, float size, glm::vec4 color,
                      glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin = {0.f, 0.f},
                      glm::vec2 offsetMax = {0.f, 0.f}) {
    RectTransform& rect = Rect(name, parent, anchorMin, anchorMax, offsetMin, offsetMax);
    return Label(rect.gameObject(), text, size, color, true);
}

// One marker icon per cost type, stacked at the same spot, all hidden.
std::vector<engine::GameObject*> CostMarkers(engine::Transform& parent, glm::vec2 anchor, float size, glm::vec2 position) {
    // Position in this list is the cost type, so entry k must stay the marker for type k.
    std::vector<engine::GameObject*> markers;
    for (int k = 0; k < 3; ++k) {
        RectTransform& marker = Box(std::string("Cost_") + std::to_string(k), parent, anchor, {size, size}, position);
        Icon(marker.gameObject(), kCostSprites[k], kCostColors[k]);
        // The markers share one spot, so two active at once would be drawn over each other.
        marker.gameObject().SetActive(false);
        markers.push_back(&marker.gameObject());
    }
    return markers;
}

// Fills an empty root object with one cell of the grid. Creation order matters, because later
// siblings are drawn over earlier ones: class frames first, then the body with everything inside
// it.
void BuildShopItemView(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    auto* view = root.AddComponent<game::ShopItemTemp>();
    // The whole cell takes the tap.
    root.AddComponent<engine::Image>()->SetColor({0.f, 0.f, 0.f, 0.f});
    view->button_ = root.AddComponent<engine::Button>();
    // The listener keeps a raw pointer to the view. Button and view sit on the same object, so
    // they share its lifetime.
    view->button_->onClick.AddListener([view] { view->Preview(); });
    // One frame per class, each covering the whole cell. The body laid over them is inset by 8
    // units, so only an 8-unit rim of the class colour stays visible.
    for (int k = 0; k < 4; ++k) {
        RectTransform& frame = Rect("Frame_" + std::to_string(k), rect.transform(), {0.f, 0.f}, {1.f, 1.f});
        Panel(frame.gameObject(), kClassColors[k])->SetRaycastTarget(false);
        // The second member is the class's glow. It has to be a child of the body, which does not
        // exist yet, so it is left null until the second loop.
        view->classTypes.push_back({&frame.gameObject(), nullptr});
    }
    RectTransform& body = Rect("Body", rect.transform(), {0.f, 0.f}, {1.f, 1.f}, {8.f, 8.f}, {-8.f, -8.f});
    Panel(body.gameObject(), kNight)->SetRaycastTarget(false);
    // Runs over the same four classes as the loop above and completes the entries made there. The
    // two bounds must stay equal, as classTypes[k] is indexed without a check.
    for (int k = 0; k < 4; ++k) {
        // A soft glow of the class colour behind the icon.
        RectTransform& rays = Rect("RayFrame_" + std::to_string(k), body.transform(), {0.1f, 0.3f}, {0.9f, 0.92f});
        glm::vec4 glow = kClassColors[k];
        // The class colour's own alpha is overwritten: 0.12 for class 0, 0.3 for the others, which
        // gives the first class a fainter glow.
        glow.a = k == 0 ? 0.12f : 0.3f;
        Icon(rays.gameObject(), "circle", glow);
        view->classTypes[k].RayFrame = &rays.gameObject();
    }
    RectTransform& icon = Rect("Icon", body.transform(), {0.15f, 0.36f}, {0.85f, 0.88f});
    view->icon_ = Icon(icon.gameObject(), "circle");
    view->name_ = Caption(body.transform(), "Name", "", 40.f, kWhite, {0.f, 0.2f}, {1.f, 0.36f});
    RectTransform& price = Rect("Price", body.transform(), {0.f, 0.f}, {1.f, 0.2f}, {0.f, 6.f}, {0.f, 0.f});
    view->costTypes = CostMarkers(price.transform(), {0.5f, 0.5f}, 46.f, {-60.f, 0.f});
    // The text starts 30 units left of the centre. The 46-unit marker is centred at -60 and ends
    // at -37, which leaves a gap of 7 units. Left alignment keeps that gap whatever the length of
    // the price.
    view->price_ = Caption(price.transform(), "Text", "", 42.f, kGold, {0.5f, 0.f}, {1.f, 1.f}, {-30.f, 0.f});
    view->price_->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Owned: a strip over the price. In use: a badge in the top corner.
    RectTransform& sold = Rect("Sold", body.transform(), {0.f, 0.f}, {1.f, 0.2f}, {6.f, 6.f}, {-6.f, 0.f});
    // The strip has the same anchors as the price row and is created after it, so while active its
    // opaque panel hides the price.
    Panel(sold.gameObject(), {0.12f, 0.36f, 0.22f, 1.f})->SetRaycastTarget(false);
    Caption(sold.transform(), "Text", "OWNED", 38.f, kWhite, {0.f, 0.f}, {1.f, 1.f});
    view->Sold = &sold.gameObject();
    RectTransform& selected = Box("Selected", body.transform(), {1.f, 1.f}, {70.f, 70.f}, {-34.f, -34.f});
    Icon(selected.gameObject(), "circle", kGreen);
    RectTransform& check = Rect("Check", selected.transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    Icon(check.gameObject(), "check", kWhite);
    view->Selected = &selected.gameObject();
}

// Builds one upgrade line: an icon at the left and its value beside it. Both are stored on the row
// component so that they can be set later.
void BuildUpgradeRow(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    // The row must bring its own height, because the layout group in BuildItemPanel controls the
    // width of its children but not their height.
    rect.SetSizeDelta({0.f, 80.f});
    auto* row = root.AddComponent<game::UpgradeItemTemp>();
    Panel(root, kNight)->SetRaycastTarget(false);
    RectTransform& icon = Box("Icon", rect.transform(), {0.f, 0.5f}, {64.f, 64.f}, {60.f, 0.f});
    row->itemIcon = Icon(icon.gameObject(), "circle", kGold);
    // The icon is 64 wide and centred at 60, so it ends at 92; the text begins at 120, clear of
    // it.
    row->itemValue = Caption(rect.transform(), "Value", "", 48.f, kWhite, {0.f, 0.f}, {1.f, 1.f}, {120.f, 0.f}, {-20.f, 0.f});
    row->itemValue->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// Makes both view builders available by name, whether or not a shop screen has been built before.
void RegisterViewTemplates() {
    // The two templates are registered together, so finding the first means the second is there
    // too. This lets the screen be built again without registering anything twice.
    if (engine::Templates::Has(kShopItemTemplate)) return;
    // The lambdas capture nothing, so the registrations do not depend on the particular interface
    // that was being built when they were made.
    engine::Templates::Register(kShopItemTemplate, [](engine::GameObject& root) { BuildShopItemView(root); });
    engine::Templates::Register(kUpgradeItemTemplate, [](engine::GameObject& root) { BuildUpgradeRow(root); });
}

// A one-off burst of sparks around the previewed mesh, sized for the window.
engine::ParticleSystem* Burst(engine::GameObject& stage, const char* name, glm::vec4 color, int count) {
    engine::GameObject* object = engine::GameObject::Create(name, &stage.transform());
    object->transform().SetLocalPosition({0.f, 0.f, -0.3f});  // in front of the mesh
    auto* sparks = object->AddComponent<engine::ParticleSystem>();
    // Nothing is emitted until the system is told to play, and without looping each play gives a
    // single burst.
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->duration = 0.8f;
    // With a rate of 0 all the sparks come from the one burst at time 0. The longest lifetime is
    // 0.8 s, so the last spark dies just as the duration of 0.8 s ends.
    sparks->rateOverTime = 0.f;
    sparks->bursts = {{0.f, count}};
    sparks->shape = engine::ParticleShape::Sphere;
    sparks->shapeRadius = 0.1f;
    sparks->startLifetime = {0.5f, 0.8f};
    sparks->startSpeed = {0.8f, 1.6f};
    sparks->startSize = {0.05f, 0.1f};
    sparks->startColor = color;
    // Sparks fade to alpha 0 over their lifetime while shrinking to 0.3 of their size, so they do
    // not pop out of view.
    sparks->colorOverLifetimeEnd = {1.f, 1.f, 1.f, 0.f};
    sparks->sizeOverLifetimeEnd = 0.3f;
    return sparks;
}

// The world stage behind the panel's window: a backdrop and a turntable
// holding the previewed mesh.
void BuildPreviewStage(game::ShopManager& shop, RectTransform& window) {
    // Created without a parent, so the stage is no child of the panel and is not switched on or
    // off with it. ViewObjStageUI, set below, is the handle for doing that.
    engine::GameObject* stage = engine::GameObject::Create("ViewObjStageUI");
    auto* placer = stage->AddComponent<game::ViewObjStage>();
    // As the stage is not under the window in the hierarchy, this pointer is what ties it to the
    // window.
    placer->window = &window;
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", &stage->transform());
    backdrop->AddComponent<engine::MeshFilter>(engine::Primitives::Box({1.f, 1.f, 0.02f}));
    backdrop->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("ShopPreviewBackdrop", glm::vec4(0.10f, 0.12f, 0.20f, 1.f)));
    placer->backdrop = &backdrop->transform();
    engine::GameObject* turntable = engine::GameObject::Create("Turntable", &stage->transform());
    placer->turntable = &turntable->transform();
    // The mesh hangs on the turntable, while the backdrop and the spark bursts hang on the stage
    // itself. Turning the turntable thus spins the mesh and leaves the rest still.
    engine::GameObject* holder = engine::GameObject::Create("ViewObjMeshHolder", &turntable->transform());
    // The filter and renderer start with no mesh or material from here; the shop manager is given
    // both components to fill.
    shop.ViewObjMeshHolder = holder->AddComponent<engine::MeshFilter>();
    shop.ViewObjRender = holder->AddComponent<engine::MeshRenderer>();
    shop.unlock_vfx = Burst(*stage, "unlock_vfx", kGold, 60);
    // The burst is created only when there is a manager to hold it. It still belongs to the shop's
    // stage, so it is visible only while that stage is active.
    if (game::UpgradeManager::Instance) game::UpgradeManager::Instance->upgrade_vfx = Burst(*stage, "upgrade_vfx", kGreen, 36);
    shop.ViewObjStageUI = stage;
    stage->SetActive(false);
}

// A wide button with a caption above a price row (cost markers and a price text).
engine::Button* PriceButton(engine::Transform& parent, const char* name, const char* caption, glm::vec4 color,
                            glm::vec2 position, engine::Text** price, std::vector<engine::GameObject*>* markers) {
    // Positions count from the bottom centre of the parent. In the 330-unit lower strip, y = 165
    // is the middle, and buttons 440 wide at x = -240 and 240 leave 40 units between them.
    RectTransform& rect = Box(name, parent, {0.5f, 0.f}, {440.f, 170.f}, position);
    Panel(rect.gameObject(), color);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    // Only price is tested, yet markers is written through under the same test. Pass both pointers
    // or neither.
    const bool priced = price != nullptr;
    // With a price the caption keeps to the part above 0.45 of the height, leaving the lower half
    // for the price row; without one it fills the button.
    Caption(rect.transform(), "Caption", caption, 54.f, kWhite, {0.f, priced ? 0.45f : 0.f}, {1.f, 1.f});
    if (priced) {
        RectTransform& row = Rect("Price", rect.transform(), {0.f, 0.f}, {1.f, 0.5f}, {0.f, 10.f}, {0.f, 0.f});
        *markers = CostMarkers(row.transform(), {0.5f, 0.5f}, 52.f, {-70.f, 0.f});
        *price = Caption(row.transform(), "Text", "", 48.f, kWhite, {0.5f, 0.f}, {1.f, 1.f}, {-36.f, 0.f});
        (*price)->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    return button;
}

// Lays out the panel from top to bottom as top strip, info area, preview window and lower strip,
// and stores the widgets in the UIManager and in whichever managers exist.
void BuildItemPanel(game::UIManager& ui, engine::GameObject& shop) {
    // The listeners below copy this pointer and run long after this function has returned, so the
    // UIManager has to outlive the buttons.
    game::UIManager* manager = &ui;
    RectTransform& panel = Rect("UpgradeUI", shop.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -170.f});
    ui.UpgradeUI = &panel.gameObject();

    // Top strip: back to the grid, the skin's name, the coins.
    RectTransform& top = Rect("Top", panel.transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -120.f}, {0.f, 0.f});
    Panel(top.gameObject(), kSolid, false);
    RectTransform& back = Box("close_UpgradeUI_btn", top.transform(), {0.f, 0.5f}, {100.f, 100.f}, {70.f, 0.f});
    IconButton(back, "arrow_left", kPanelLight)->onClick.AddListener([manager] { manager->OpenShopUI(); });
    // The name's right edge at -260 is where the coin block begins. Move both together, or a long
    // name runs under the coins.
    ui.name_UpgradeUI = Caption(top.transform(), "name_UpgradeUI", "", 64.f, kWhite, {0.f, 0.f}, {1.f, 1.f}, {140.f, 0.f},
                                {-260.f, 0.f});
    RectTransform& coins = Rect("Coins_UpgradeUI", top.transform(), {1.f, 0.f}, {1.f, 1.f}, {-260.f, 0.f}, {-30.f, 0.f});
    RectTransform& coinIcon = Box("Icon", coins.transform(), {0.f, 0.5f}, {60.f, 60.f}, {30.f, 0.f});
    Icon(coinIcon.gameObject(), "coin", kGold);
    // The number sits on the block itself and the icon is its child. The block is 230 units wide
    // and the icon takes the first 60, so right-aligned digits have 170 units before they reach
    // it.
    ui.Coins_UpgradeUI_Text = Label(coins.gameObject(), "0", 54.f, kGold, true);
    ui.Coins_UpgradeUI_Text->SetAlignment(engine::TextAnchor::MiddleRight);
    // Being on the block rather than on the text, the animation shakes icon and number together.
    ui.Coins_UpgradeUI_Anim = coins.gameObject().AddComponent<engine::Animation>();
    ui.Coins_UpgradeUI_Anim->AddClip(engine::AnimationClips::Shake());

    // The see-through window over the preview stage, with a frame and the step buttons.
    // The window sits low, clear of the lobby's level bar, which stays under the menu screens.
    RectTransform& window = Rect("PreviewWindow", panel.transform(), {0.f, 0.f}, {1.f, 0.f}, {0.f, 330.f}, {0.f, 830.f});
    // The window gets no image of its own, only edges, so the stage shows through. A min.y above 0
    // marks the top edge, which extends 6 units down from its anchor; the bottom one extends 6
    // units up. Both lines therefore lie inside the window.
    for (auto [name, min, max] : {std::tuple{"EdgeTop", glm::vec2{0.f, 1.f}, glm::vec2{1.f, 1.f}},
                                  std::tuple{"EdgeBottom", glm::vec2{0.f, 0.f}, glm::vec2{1.f, 0.f}}}) {
        RectTransform& edge = Rect(name, window.transform(), min, max, {0.f, min.y > 0.f ? -6.f : 0.f},
                                   {0.f, min.y > 0.f ? 0.f : 6.f});
        Panel(edge.gameObject(), kGold, false)->SetRaycastTarget(false);
    }
    // Same scheme sideways: for EdgeRight min.x is 1, giving offsets -16 to 0, and for EdgeLeft 0
    // to 16.
    for (auto [name, min, max] : {std::tuple{"EdgeLeft", glm::vec2{0.f, 0.f}, glm::vec2{0.f, 1.f}},
                                  std::tuple{"EdgeRight", glm::vec2{1.f, 0.f}, glm::vec2{1.f, 1.f}}}) {
        RectTransform& edge = Rect(name, window.transform(), min, max, {min.x > 0.f ? -16.f : 0.f, 0.f},
                                   {min.x > 0.f ? 0.f : 16.f, 0.f});
        Panel(edge.gameObject(), kSolid, false)->SetRaycastTarget(false);
    }
    RectTransform& previous = Box("previouShopItemBtn", window.transform(), {0.f, 0.5f}, {110.f, 110.f}, {80.f, 0.f});
    IconButton(previous, "arrow_left", kPanelLight)->onClick.AddListener([manager] { manager->PreviousChar(); });
    ui.previouShopItemBtn = &previous.gameObject();
    RectTransform& next = Box("nextShopItemBtn", window.transform(), {1.f, 0.5f}, {110.f, 110.f}, {-80.f, 0.f});
    IconButton(next, "arrow_right", kPanelLight)->onClick.AddListener([manager] { manager->NextChar(); });
    ui.nextShopItemBtn = &next.gameObject();
    // Comes after the window is made, because the stage keeps a pointer to it. With no shop
    // manager there is no stage and the window stays empty.
    if (game::ShopManager::Instance) BuildPreviewStage(*game::ShopManager::Instance, window);

    // Above the window the stage bar and the upgrade lines, below it the buttons.
    RectTransform& info = Rect("Info", panel.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 830.f}, {0.f, -120.f});
    Panel(info.gameObject(), kSolid, false);
    // The lower strip ends at 330, the window runs from 330 to 830, and the info area from 830 to
    // the top strip's 120 units. These numbers recur in each rectangle; changing only one opens a
    // gap in the opaque cover or overlaps the window.
    RectTransform& lower = Rect("Lower", panel.transform(), {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 330.f});
    Panel(lower.gameObject(), kSolid, false);
    RectTransform& barBack = Rect("UpgradeBarBack", info.transform(), {0.f, 1.f}, {1.f, 1.f}, {60.f, -60.f}, {-60.f, -24.f});
    Panel(barBack.gameObject(), kNight);
    // The 4-unit inset leaves a dark rim round the bar: the back is 36 units high and the fill 28.
    RectTransform& bar = Rect("UpgradeBar", barBack.transform(), {0.f, 0.f}, {1.f, 1.f}, {4.f, 4.f}, {-4.f, -4.f});
    auto* fill = bar.gameObject().AddComponent<engine::Image>();
    fill->SetColor(kGreen);
    // As a filled image, the bar shows progress through its fill amount, from 0 to 1, and its
    // rectangle never has to be resized.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    fill->SetRaycastTarget(false);
    if (game::UpgradeManager::Instance) game::UpgradeManager::Instance->UpgradeBar = fill;

    // The rows start 80 units below the top of the info area, 20 under the bar, whose lower edge
    // is at 60.
    RectTransform& rows = Rect("upgradesContent", info.transform(), {0.f, 0.f}, {1.f, 1.f}, {60.f, 10.f}, {-60.f, -80.f});
    auto* layout = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10.f);
    // The group sets the width of the rows but leaves them the 80-unit height from
    // BuildUpgradeRow. Three rows with their spacing take 3 * 80 + 2 * 10 = 260 units.
    layout->SetChildControlSize(true, false);
    layout->SetChildForceExpand(true, false);
    ui.upgradesContent = &rows;

    ui.upgradeBtn = PriceButton(lower.transform(), "upgradeBtn", "UPGRADE", {0.2f, 0.5f, 0.9f, 1.f}, {-240.f, 165.f},
                                &ui.costUpgradePrice_UpgradeButton, &ui.costUpgradeTypes_UpgradeButton);
    // The manager is looked up at each click instead of being captured, so a click without one
    // does nothing. The buy and select buttons work the same way.
    ui.upgradeBtn->onClick.AddListener([] {
        if (game::UpgradeManager::Instance) game::UpgradeManager::Instance->BuyUpgradeItem();
    });
    engine::Transform& upgrade = ui.upgradeBtn->transform();
    // A cover for the whole button. It is added after the caption and price row, so it hides them
    // while active. It takes no pointer hits; whether a tap counts is up to the button underneath.
    RectTransform& full = Rect("full_Upgraded_upgradeBtn", upgrade, {0.f, 0.f}, {1.f, 1.f});
    Panel(full.gameObject(), {0.12f, 0.36f, 0.22f, 1.f})->SetRaycastTarget(false);
    Caption(full.transform(), "Text", "MAX LEVEL", 54.f, kWhite, {0.f, 0.f}, {1.f, 1.f});
    ui.full_Upgraded_upgradeBtn = &full.gameObject();
    // Covers the same area as the MAX LEVEL panel and is opaque, so with both active only this one
    // is seen.
    RectTransform& locked = Rect("buy_to_Upgrade_upgradeBtn", upgrade, {0.f, 0.f}, {1.f, 1.f});
    Panel(locked.gameObject(), {0.25f, 0.27f, 0.34f, 1.f})->SetRaycastTarget(false);
    RectTransform& lockIcon = Box("Lock", locked.transform(), {0.f, 0.5f}, {70.f, 70.f}, {60.f, 0.f});
    Icon(lockIcon.gameObject(), "lock", kMuted);
    Caption(locked.transform(), "Text", "BUY TO UPGRADE", 40.f, kMuted, {0.f, 0.f}, {1.f, 1.f}, {90.f, 0.f});
    ui.buy_to_Upgrade_upgradeBtn = &locked.gameObject();

    // The buy, select and in-use buttons all stand at (240, 165). They are alternatives, and the
    // three UIManager fields let one be shown in place of the others.
    engine::Button* buy = PriceButton(lower.transform(), "buyShopItem", "BUY", kGreen, {240.f, 165.f},
                                      &ui.price_BuyShopItemButton, &ui.costType_BuyShopItemButton);
    buy->onClick.AddListener([] {
        if (game::ShopManager::Instance) game::ShopManager::Instance->BuyShopItem();
    });
    ui.buyShopItem = &buy->gameObject();
    // With null for price and markers, PriceButton builds no price row.
    engine::Button* select = PriceButton(lower.transform(), "selectShopItem", "SELECT", kGold, {240.f, 165.f}, nullptr, nullptr);
    select->onClick.AddListener([] {
        if (game::ShopManager::Instance) game::ShopManager::Instance->Select();
    });
    ui.selectShopItem = &select->gameObject();
    engine::Button* inUse = PriceButton(lower.transform(), "selectedShopItem", "IN USE", kPanelLight, {240.f, 165.f}, nullptr,
                                        nullptr);
    // This one only states that the skin is in use, so it has no listener and does not react to
    // presses.
    inUse->SetInteractable(false);
    ui.selectedShopItem = &inUse->gameObject();
    panel.gameObject().SetActive(false);
}

}  // namespace

// Managers are looked up while the screen is being built and not again for this wiring, so they
// must exist before this call. A shop manager created later would get no template name, sounds or
// preview stage from here.
void BuildShopScreen(game::UIManager& ui, engine::GameObject& shop) {
    // Goes first so that the names handed to the managers below already have builders behind them.
    RegisterViewTemplates();
    if (game::ShopManager::Instance) game::ShopManager::Instance->ShopItem_template = kShopItemTemplate;
    // Each manager is optional: if one is absent its fields are left alone and the rest of the
    // screen is still built.
    if (game::UpgradeManager::Instance) {
        game::UpgradeManager::Instance->UpgradeItem_template = kUpgradeItemTemplate;
        game::UpgradeManager::Instance->upgrade_sfx = engine::AudioClips::Get("Shot_Revive");
    }
    if (game::ShopManager::Instance) {
        game::ShopManager::Instance->unlock_sfx = engine::AudioClips::Get("Player_Win");
        game::ShopManager::Instance->select_sfx = engine::AudioClips::Get("Coin_Collect");
    }
    BuildItemPanel(ui, shop);
}

}  // namespace content::ui
