#pragma once
// How the player aims and launches the shot: the on-screen joystick (the
// default), a drawn path, a tap on the ground, or a free drag. The choice is
// kept in the settings store.
#include <optional>
#include <string_view>

namespace game {

enum class ControlScheme { joystick, path, tap, touch };

inline constexpr std::string_view kControlSchemeKey = "aimControlScheme";
inline constexpr ControlScheme kControlSchemes[] = {ControlScheme::joystick, ControlScheme::path,
                                                     ControlScheme::tap, ControlScheme::touch};

std::string_view ControlSchemeName(ControlScheme scheme);
std::optional<ControlScheme> ParseControlScheme(std::string_view name);
// The stored choice; the joystick when none (or an unknown one) is stored.
ControlScheme StoredControlScheme();
// Stores the choice and saves the store.
void StoreControlScheme(ControlScheme scheme);

}  // namespace game
