// The control scheme's names and its stored choice.
#include <gtest/gtest.h>

#include "engine/storage/SettingsStore.h"
#include "game/player/ControlScheme.h"

namespace {

TEST(ControlScheme, NamesRoundTripAndTheStoredChoiceFallsBackToTheJoystick) {
    // Catches a listed scheme whose name does not parse back to itself.
    for (game::ControlScheme scheme : game::kControlSchemes)
        EXPECT_EQ(game::ParseControlScheme(game::ControlSchemeName(scheme)), scheme);
    EXPECT_FALSE(game::ParseControlScheme("mouse"));

    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // The store is shared, so the key is removed before the unset case is checked and again at the
    // end.
    store.DeleteKey(game::kControlSchemeKey);
    EXPECT_EQ(game::StoredControlScheme(), game::ControlScheme::joystick);
    game::StoreControlScheme(game::ControlScheme::tap);
    EXPECT_EQ(store.GetString(game::kControlSchemeKey), "tap");
    EXPECT_EQ(game::StoredControlScheme(), game::ControlScheme::tap);
    // A stored text that names no scheme has to read as the joystick, just like a missing key.
    store.SetString(game::kControlSchemeKey, "gamepad");
    EXPECT_EQ(game::StoredControlScheme(), game::ControlScheme::joystick);
    store.DeleteKey(game::kControlSchemeKey);
}

}  // namespace
