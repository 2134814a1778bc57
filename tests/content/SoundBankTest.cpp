/*
 * Registers the game's sounds, waits for the music to be made, and then measures the samples
 * themselves: their peak for audibility and their average loudness for the balance between lobby
 * and match. Both tests register and wait before they read a clip.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/audio/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"

TEST(SoundBankTest, EverySoundTheLevelsAndDoorsNameIsAudible) {
    content::RegisterSounds();
    content::AwaitMusic();
    for (const char* name : {"Music_1", "Music_2", "Music_3", "Music_4", "Alarm_Siren", "Door_Open", "Door_Close",
                             "Vent_Open", "Vent_Close"}) {
        SCOPED_TRACE(name);
        auto clip = engine::AudioClips::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.2f);
        float peak = 0.f;
        // The largest distance from zero in either direction. It must lie above 0.5, so the sound
        // can be heard, and not above 1, which is full scale.
        for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 1.f);
    }
}

TEST(SoundBankTest, TheLobbyLoopIsQuieterThanTheMatchMusic) {
    content::RegisterSounds();
    content::AwaitMusic();
    // Root mean square, which reflects the whole clip where a peak reflects one sample: 0.5 and
    // -0.5 give 0.5. The sum is kept in double because music has a great many samples.
    auto loudness = [](const char* name) {
        auto clip = engine::AudioClips::Get(name);
        double sum = 0;
        for (float s : clip->samples()) sum += static_cast<double>(s) * s;
        return std::sqrt(sum / static_cast<double>(clip->samples().size()));
    };
    auto lobby = engine::AudioClips::Get(content::kLobbyMusicClip);
    ASSERT_NE(lobby, nullptr);
    EXPECT_GT(lobby->length(), 8.f) << "a loop long enough not to nag";
    EXPECT_GT(loudness(content::kLobbyMusicClip), 0.02);
    // A factor of 0.7 puts the lobby about 3 dB below each match track.
    for (const char* track : {"Music_1", "Music_2", "Music_3", "Music_4"})
        EXPECT_LT(loudness(content::kLobbyMusicClip), 0.7 * loudness(track)) << track;
}
