#pragma once
// Small clips for audio tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace test {

// `seconds` of a constant level at 44100 Hz.
inline std::shared_ptr<engine::AudioClip> ConstantClip(float seconds, float level = 0.5f, std::string name = "clip") {
    auto n = static_cast<size_t>(seconds * engine::AudioClip::kDefaultSampleRate + 0.5f);
    return std::make_shared<engine::AudioClip>(std::move(name), std::vector<float>(n, level));
}

}  // namespace test
