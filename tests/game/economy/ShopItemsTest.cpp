/*
 * Checks the skin catalogue as plain data, then makes a shot from the template of each skin, and
 * tests the shop's id lookup and an item's reset on items built by hand. The fixture gives the
 * scene a physics world and makes sure the templates are registered before a test body runs. No
 * lobby or user interface is involved: the tests call the objects directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/economy/Skins.h"
#include "content/templates/GameLayers.h"
#include "content/templates/Materials.h"
#include "content/templates/ShotTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/economy/ShopManager.h"
#include "game/player/ShotTemp.h"
#include "tests/support/CoreFixture.h"

namespace {

using Item = game::ShopItemData;

class ShopItemsTest : public test::CoreFixture {
protected:
    ShopItemsTest() {
        scene->AddSystem<engine::PhysicsWorld>();
        // The presence of the first skin's template stands for the whole set: when it is found,
        // the layers, materials and shot templates are not registered again.
        if (!engine::Templates::Has(content::Skins().front()->shotData.shotTempTemplate)) {
            content::RegisterLayers();
            content::RegisterMaterials();
            content::RegisterShotTemplates();
        }
    }
};

TEST_F(ShopItemsTest, TheSkinsCoverEveryClassAndCostWithDistinctIdsAndAFreeFirstSkin) {
    const auto& skins = content::Skins();
    ASSERT_GE(skins.size(), 12u);
    EXPECT_EQ(skins.front()->ID, 0);
    EXPECT_EQ(skins.front()->price, 0.f);
    EXPECT_EQ(skins.front()->itemCostType, Item::ItemCostType::coins);
    std::set<int> ids, classes, costs;
    std::set<const engine::Sprite*> icons;  // each skin has a picture of its own
    for (const auto& item : skins) {
        ids.insert(item->ID);
        icons.insert(item->icon);
        classes.insert(static_cast<int>(item->itemClassType));
        costs.insert(static_cast<int>(item->itemCostType));
        EXPECT_NE(item->icon, nullptr) << item->shotData.shotName;
        EXPECT_TRUE(item->mesh && item->material) << item->shotData.shotName;
        EXPECT_FALSE(item->shotData.myUpgrades.myUpgradesData.empty()) << item->shotData.shotName;
        // For an ad skin the price counts the rewarded ads to watch, so it has to ask for at least
        // one.
        if (item->itemCostType == Item::ItemCostType::ad) {
            EXPECT_GE(item->price, 1.f);
        }
    }
    // A set drops duplicates, so equal sizes prove that no two skins share an id or a picture.
    EXPECT_EQ(ids.size(), skins.size());
    EXPECT_EQ(icons.size(), skins.size());
    // Exact equality works both ways: a class that no skin uses fails, and so does a value outside
    // 0 to 3.
    EXPECT_EQ(classes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(costs, (std::set<int>{0, 1, 2}));
}

TEST_F(ShopItemsTest, EachSkinsTemplateMakesAShotOnThatSkinsOwnRecord) {
    for (const auto& item : content::Skins()) {
        engine::GameObject* object = engine::Templates::Instantiate(item->shotData.shotTempTemplate);
        ASSERT_NE(object, nullptr) << item->shotData.shotTempTemplate;
        auto* shot = object->GetComponent<game::ShotTemp>();
        ASSERT_NE(shot, nullptr);
        // This compares addresses, not values: a shot holding a copy of the record would miss an
        // upgrade bought later.
        EXPECT_EQ(shot->myShotData, &item->shotData) << "upgrades of the skin reach its shots";
        EXPECT_TRUE(object->CompareTag("Shot"));
        EXPECT_TRUE(shot->rb && shot->ShotMeshRenderer && shot->lineToTarget && shot->vfx_ShotTrail);
        EXPECT_FALSE(shot->destroyedParticles.empty());
        engine::GameObject::DestroyImmediate(object);
    }
}

TEST_F(ShopItemsTest, TheShopFindsTheFirstItemWithAnId) {
    auto* shop = engine::GameObject::Create("ShopManager")->AddComponent<game::ShopManager>();
    EXPECT_EQ(game::ShopManager::Instance, shop);
    auto first = std::make_shared<Item>();
    first->ID = 4;
    auto twin = std::make_shared<Item>();
    twin->ID = 4;
    // The null entry in front checks that the search passes over empty slots, and the twin that
    // the earlier of two equal ids wins.
    shop->shopItems = {nullptr, first, twin};
    EXPECT_EQ(shop->FindItem(4), first.get());
    EXPECT_EQ(shop->FindItem(5), nullptr);
}

// Every value starts away from its reset value, so a field the reset forgets shows up: speed goes
// from 14 to 10 and health from 400 to 210, while the rotation speed keeps its 7.
TEST_F(ShopItemsTest, ResettingAnItemPutsBackTheShotValuesAndProgress) {
    Item item;
    item.shopItemAdPrograss.currentValue = 2.f;
    item.shotData.moveSpeed = 14.f;
    item.shotData.health = 400.f;
    item.shotData.range = 9.f;
    item.shotData.damage = 1.f;
    item.shotData.rotationSpeed = 7.f;
    item.shotData.myUpgrades.currentUpgradeStage = 3;
    item.shotData.myUpgrades.upgradeItemAdPrograss.currentValue = 1.f;
    item._Reset();
    EXPECT_EQ(item.shopItemAdPrograss.currentValue, 0.f);
    EXPECT_EQ(item.shotData.moveSpeed, 10.f);
    EXPECT_EQ(item.shotData.health, 210.f);
    EXPECT_EQ(item.shotData.range, 5.f);
    EXPECT_EQ(item.shotData.damage, 90.f);
    EXPECT_EQ(item.shotData.rotationSpeed, 7.f) << "not an upgradable value";
    EXPECT_EQ(item.shotData.myUpgrades.currentUpgradeStage, 0);
    EXPECT_EQ(item.shotData.myUpgrades.upgradeItemAdPrograss.currentValue, 0.f);
}

}  // namespace
