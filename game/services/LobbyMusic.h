#pragma once
// Plays the lobby's own loop through the SoundManager's music source while
// the game is in the lobby: from the first lobby frame, again after every
// scene reload, and as soon as the Music switch is turned back on. The
// match's music replaces it when a match starts (one music source). A scene
// component; it only reads the managers' state each frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

class LobbyMusic : public engine::Component {
public:
    // The clip name of the lobby track (authored). The track may still be in
    // the making at the first frames; it starts once it is registered.
    std::string trackName;

    void Update() override;

private:
    std::shared_ptr<engine::AudioClip> track_;
};

}  // namespace game
