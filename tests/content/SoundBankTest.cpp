#include <gtest/gtest.h>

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
        for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 1.f);
    }
}
