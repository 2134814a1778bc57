#pragma once
// The built-in sprite set, drawn from code into one atlas at first use: coin,
// diamond, life, star, lock, arrows, check, cross, gear, play, home, cart,
// trophy, gift, circle, a nine-sliced rounded panel, joystick base and knob.
// Sprites are numbered in that order (rich text's <sprite index=N>); index 0
// is the coin. The game may add its own sprites or extra names for existing
// ones. Main thread only; returned pointers stay valid for the whole run.
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine {

class Sprites {
public:
    // Null, with a warning, when no sprite has that name or index.
    static const Sprite* Get(std::string_view name);
    static const Sprite* Get(int index);
    // -1 when unknown; silent.
    static int IndexOf(std::string_view name);
    static int count();
    static const Texture& atlas();

    // Adds a sprite under its name and returns its index; a sprite with the
    // same name is replaced in place and keeps its index.
    static int Add(const Sprite& sprite);
    // Makes `alias` another name for the sprite called `existing`; false (and
    // a warning) when there is no such sprite.
    static bool AddAlias(std::string alias, std::string_view existing);
};

}  // namespace engine
