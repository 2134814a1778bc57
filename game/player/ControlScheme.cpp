/*
 * Turns control schemes into stored names and back. Parsing compares against ControlSchemeName, so
 * both directions share one table of names; a new scheme needs a case there and an entry in
 * kControlSchemes, or its stored name will not be recognised.
 */
#include "game/player/ControlScheme.h"

#include "engine/storage/SettingsStore.h"

namespace game {

std::string_view ControlSchemeName(ControlScheme scheme) {
    switch (scheme) {
        case ControlScheme::joystick: return "joystick";
        case ControlScheme::path: return "path";
        case ControlScheme::tap: return "tap";
        case ControlScheme::touch: return "touch";
    }
    // Reached only by a value outside the enum.
    return "joystick";
}

std::optional<ControlScheme> ParseControlScheme(std::string_view name) {
    for (ControlScheme scheme : kControlSchemes)
        if (ControlSchemeName(scheme) == name) return scheme;
    return std::nullopt;
}

ControlScheme StoredControlScheme() {
    const std::string stored = engine::SettingsStore::Instance().GetString(kControlSchemeKey, "joystick");
    // A name that does not parse falls back here; the default above covers a missing key.
    return ParseControlScheme(stored).value_or(ControlScheme::joystick);
}

void StoreControlScheme(ControlScheme scheme) {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    store.SetString(kControlSchemeKey, ControlSchemeName(scheme));
    store.Save();
}

}  // namespace game
