/*
 * Builds the shop's items from one table of skins. Skins() collects the looks, has the icons
 * painted from them, and then makes one item per row, pairing rows and icons by position. Table
 * and items are each created on first use and stay for the whole run. SkinLookAt reads the same
 * table, so its index is a position in the list, while GiftSkinIds holds shop ids.
 */
#include "content/economy/Skins.h"

#include "content/economy/SkinIcons.h"

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Sprites.h"

namespace content {
namespace {

using Class = game::ShopItemData::ItemClassType;
using Cost = game::ShopItemData::ItemCostType;
using UpgradeCost = game::UpgradeItem::ItemCostType;
using Line = game::UpgradeData::UpgradeType;
using Body = SkinLook::Body;

// One stat that a skin's upgrades raise, with the size of its step.
struct UpgradeLine {
    Line type;
    float step;
};

// One authored skin, filled by position in Table(): a field added or moved here must be added or
// moved in every row too. Neighbouring floats such as health and damage can be swapped without a
// compiler error.
struct SkinRow {
    int id;
    const char* name;
    // Counted in the unit that `cost` names: Ember takes 400 coins, Dart 3 ads, and Plasma is a
    // 1.99 purchase.
    float price;
    Class itemClass;
    Cost cost;
    // Tuning of the shot record.
    float moveSpeed, health, damage, attackRadius, magnetRadius, range;
    // Upgrades: stages, price per stage, how a stage is paid and the lines.
    int stages;
    float upgradePrice;
    // Independent of `cost`: Plasma is bought with an in-app purchase, but its upgrades are paid
    // in coins.
    UpgradeCost upgradeCost;
    std::vector<UpgradeLine> lines;
    SkinLook look;
};

const std::vector<SkinRow>& Table() {
    // Look values left off the end of a row keep the defaults of SkinLook. Bullet stops after its
    // accent, so it gets a black outline, a trail time of 0.35 and a trail width of 0.3.
    static const std::vector<SkinRow> table = {
        {0, "Bullet", 0.f, Class::basic, Cost::coins, 10.f, 210.f, 90.f, 1.5f, 3.f, 5.f, 5, 100.f,
         UpgradeCost::coins, {{Line::speed, 0.5f}, {Line::health, 20.f}, {Line::range, 0.5f}},
         {Body::Sphere, {0.5f, 0.5f, 0.5f}, {0.95f, 0.95f, 0.98f, 1.f}, {0.45f, 0.85f, 1.f, 1.f}}},
        {1, "Pebble", 150.f, Class::basic, Cost::coins, 10.f, 230.f, 90.f, 1.5f, 3.f, 5.f, 5, 120.f,
         UpgradeCost::coins, {{Line::speed, 0.5f}, {Line::health, 25.f}},
         {Body::Box, {0.45f, 0.45f, 0.45f}, {0.62f, 0.60f, 0.56f, 1.f}, {0.90f, 0.85f, 0.70f, 1.f}}},
        {2, "Dart", 3.f, Class::basic, Cost::ad, 11.5f, 190.f, 90.f, 1.5f, 3.f, 6.f, 5, 2.f,
         UpgradeCost::ad, {{Line::speed, 0.6f}, {Line::range, 0.5f}},
         {Body::Cone, {0.4f, 0.7f, 0.4f}, {0.30f, 0.80f, 0.40f, 1.f}, {0.60f, 1.f, 0.50f, 1.f}}},
        {3, "Ember", 400.f, Class::gold, Cost::coins, 10.5f, 240.f, 100.f, 1.6f, 3.f, 5.5f, 5, 180.f,
         UpgradeCost::coins, {{Line::speed, 0.5f}, {Line::health, 30.f}, {Line::range, 0.5f}},
         {Body::Sphere, {0.55f, 0.55f, 0.55f}, {1.f, 0.45f, 0.10f, 1.f}, {1.f, 0.80f, 0.20f, 1.f}, {0.35f, 0.05f, 0.f, 1.f},
          0.5f, 0.35f}},
        {4, "Goldfinch", 600.f, Class::gold, Cost::coins, 11.f, 250.f, 100.f, 1.6f, 3.2f, 5.5f, 5, 220.f,
         UpgradeCost::coins, {{Line::speed, 0.5f}, {Line::health, 30.f}},
         {Body::Capsule, {0.4f, 0.65f, 0.4f}, {1.f, 0.82f, 0.20f, 1.f}, {1.f, 0.95f, 0.55f, 1.f}}},
        {5, "Tide", 5.f, Class::gold, Cost::ad, 10.f, 260.f, 95.f, 1.6f, 3.5f, 5.f, 5, 3.f,
         UpgradeCost::ad, {{Line::health, 35.f}, {Line::range, 0.5f}},
         {Body::Sphere, {0.55f, 0.45f, 0.55f}, {0.15f, 0.55f, 0.95f, 1.f}, {0.50f, 0.90f, 1.f, 1.f}}},
        {6, "Frost", 900.f, Class::rare, Cost::coins, 11.f, 270.f, 110.f, 1.7f, 3.5f, 6.f, 5, 300.f,
         UpgradeCost::coins, {{Line::speed, 0.6f}, {Line::health, 35.f}, {Line::range, 0.6f}},
         {Body::Box, {0.4f, 0.4f, 0.6f}, {0.70f, 0.92f, 1.f, 1.f}, {0.90f, 1.f, 1.f, 1.f}, {0.10f, 0.25f, 0.45f, 1.f}}},
        {7, "Venom", 8.f, Class::rare, Cost::ad, 12.f, 220.f, 110.f, 1.7f, 3.5f, 6.f, 5, 3.f,
         UpgradeCost::ad, {{Line::speed, 0.7f}, {Line::range, 0.6f}},
         {Body::Cone, {0.45f, 0.75f, 0.45f}, {0.55f, 0.95f, 0.15f, 1.f}, {0.80f, 1.f, 0.30f, 1.f}, {0.15f, 0.30f, 0.f, 1.f}}},
        {8, "Plasma", 1.99f, Class::rare, Cost::iap, 12.f, 280.f, 120.f, 1.8f, 3.8f, 6.5f, 5, 350.f,
         UpgradeCost::coins, {{Line::speed, 0.6f}, {Line::health, 40.f}, {Line::range, 0.6f}},
         {Body::Sphere, {0.6f, 0.6f, 0.6f}, {0.75f, 0.30f, 1.f, 1.f}, {1.f, 0.55f, 1.f, 1.f}, {0.20f, 0.f, 0.35f, 1.f},
          0.55f, 0.4f}},
        {9, "Comet", 1500.f, Class::ultimate, Cost::coins, 12.5f, 300.f, 130.f, 1.8f, 4.f, 7.f, 5, 450.f,
         UpgradeCost::coins, {{Line::speed, 0.7f}, {Line::health, 45.f}, {Line::range, 0.7f}},
         {Body::Capsule, {0.45f, 0.8f, 0.45f}, {0.98f, 0.98f, 0.85f, 1.f}, {0.40f, 0.90f, 1.f, 1.f}, {0.f, 0.15f, 0.40f, 1.f},
          0.7f, 0.45f}},
        {10, "Inferno", 12.f, Class::ultimate, Cost::ad, 12.f, 320.f, 140.f, 1.9f, 4.f, 7.f, 5, 4.f,
         UpgradeCost::ad, {{Line::health, 50.f}, {Line::speed, 0.6f}},
         {Body::Box, {0.55f, 0.55f, 0.55f}, {0.85f, 0.10f, 0.08f, 1.f}, {1.f, 0.55f, 0.10f, 1.f}, {0.25f, 0.f, 0.f, 1.f},
          0.6f, 0.45f}},
        {11, "Nova", 4.99f, Class::ultimate, Cost::iap, 13.f, 340.f, 150.f, 2.f, 4.2f, 7.5f, 5, 500.f,
         UpgradeCost::coins, {{Line::speed, 0.7f}, {Line::health, 50.f}, {Line::range, 0.7f}},
         {Body::Sphere, {0.65f, 0.65f, 0.65f}, {1.f, 0.95f, 0.40f, 1.f}, {1.f, 1.f, 1.f, 1.f}, {0.45f, 0.25f, 0.f, 1.f},
          0.8f, 0.5f}},
    };
    return table;
}

std::shared_ptr<engine::Mesh> PreviewMesh(const SkinLook& look) {
    switch (look.body) {
        case Body::Box: return engine::Primitives::Box(look.size);
        // Goldfinch, with size 0.4 by 0.65, becomes a capsule of radius 0.2 and height 0.65.
        case Body::Capsule: return engine::Primitives::Capsule(look.size.x / 2.f, look.size.y);
        case Body::Cone: return engine::Primitives::Cone(look.size.x / 2.f, look.size.y);
        case Body::Sphere: break;
    }
    // Spheres take their radius from size.x alone: Tide's 0.55 gives 0.275, and its size.y has no
    // effect.
    return engine::Primitives::Sphere(look.size.x / 2.f);
}

// Copies a row into a new shop item: the shop fields first, then the shot record inside it, then
// the upgrades inside that. `icon` is the name of a sprite that SkinIconNames has already
// registered.
std::shared_ptr<game::ShopItemData> MakeItem(const SkinRow& row, const std::string& icon) {
    auto item = std::make_shared<game::ShopItemData>();
    item->ID = row.id;
    item->price = row.price;
    item->itemClassType = row.itemClass;
    item->itemCostType = row.cost;
    item->icon = engine::Sprites::Get(icon);
    item->mesh = PreviewMesh(row.look);
    item->material = std::make_shared<engine::Material>(std::string("Skin_") + row.name, row.look.color);
    game::ShotData& shot = item->shotData;
    // Needs item->ID, set above; earlier in the function the name would be built from the wrong
    // number.
    shot.shotTempTemplate = ShotTemplateName(*item);
    shot.shotName = row.name;
    shot.moveSpeed = row.moveSpeed;
    shot.health = row.health;
    shot.damage = row.damage;
    shot.attackNearDistanceRadius = row.attackRadius;
    shot.magnetDistanceRadius = row.magnetRadius;
    shot.range = row.range;
    game::UpgradeItem& upgrades = shot.myUpgrades;
    upgrades.MaxUpgradeStage = row.stages;
    upgrades._upgradePrice = row.upgradePrice;
    upgrades.itemCostType = row.upgradeCost;
    // Indexed by the value of the upgrade type, so the order here must follow that enum, and a new
    // type used in the table needs its own entry.
    const char* icons[] = {"arrow_right", "life", "circle"};
    for (const UpgradeLine& line : row.lines)
        upgrades.myUpgradesData.push_back({line.type, line.step, icons[static_cast<int>(line.type)]});
    return item;
}

}  // namespace

const std::vector<std::shared_ptr<game::ShopItemData>>& Skins() {
    // The list is constant, but the items it points to are not: a change made through one pointer
    // shows for every holder.
    static const std::vector<std::shared_ptr<game::ShopItemData>> items = [] {
        std::vector<std::pair<std::string, SkinLook>> looks;
        for (const SkinRow& row : Table()) looks.emplace_back(row.name, row.look);
        // Must run before the items are made, since MakeItem looks the sprites up by these names.
        // The names come back in row order, so icons[i] belongs to row i.
        const std::vector<std::string>& icons = SkinIconNames(looks);
        std::vector<std::shared_ptr<game::ShopItemData>> out;
        for (size_t i = 0; i < Table().size(); ++i) out.push_back(MakeItem(Table()[i], icons[i]));
        return out;
    }();
    return items;
}

// Throws std::out_of_range for an index past the last skin. It reads only the table, so it neither
// paints icons nor builds items, and the reference stays valid for the whole run.
const SkinLook& SkinLookAt(size_t index) { return Table().at(index).look; }

const std::vector<int32_t>& GiftSkinIds() {
    // One of each better class, then two more, so a long run keeps finding new ones.
    static const std::vector<int32_t> ids = {4, 6, 9, 7, 10};
    return ids;
}

// Depends on the ID alone, so item 3 gives "Shot_3" and renaming a skin leaves its template name
// unchanged.
std::string ShotTemplateName(const game::ShopItemData& item) { return "Shot_" + std::to_string(item.ID); }

}  // namespace content
