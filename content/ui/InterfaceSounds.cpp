#include "content/ui/InterfaceSounds.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"

namespace content::ui {

void RegisterInterfaceSounds() {
    static bool made = false;
    if (made) return;
    made = true;
    using engine::Synth;
    // A quick rising run of bright chimes, like coins poured into a purse.
    engine::Samples out = Synth::Silence(0.6f);
    const int notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i)
        Synth::MixInto(out,
                       Synth::Tone(engine::Waveform::Triangle, Synth::NoteFrequency(notes[i]), 0.18f,
                                   {0.002f, 0.1f, 0.2f, 0.06f}),
                       0.07f * static_cast<float>(i));
    Synth::Normalize(out, 0.7f);
    engine::AudioClips::Register(Synth::MakeClip(kCoinBurstClip, std::move(out)));

    // A short soft tick: a high blip over a breath of noise, over in 60 ms.
    engine::Samples click = Synth::Tone(engine::Waveform::Sine, 1760.f, 0.06f, {0.001f, 0.03f, 0.f, 0.02f});
    Synth::MixInto(click, Synth::LowPass(Synth::Noise(0.012f, {0.0005f, 0.01f, 0.f, 0.002f}, 0.5f, 7u), 5000.f));
    Synth::Normalize(click, 0.5f);
    engine::AudioClips::Register(Synth::MakeClip(kClickClip, std::move(click)));

    // A bright major arpeggio that rings out: a prize taken.
    engine::Samples reward = Synth::Silence(0.9f);
    const int chord[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Synth::MixInto(reward,
                       Synth::Tone(engine::Waveform::Sine, Synth::NoteFrequency(chord[i]), 0.45f,
                                   {0.004f, 0.12f, 0.35f, 0.25f}),
                       0.09f * static_cast<float>(i));
    Synth::Normalize(reward, 0.7f);
    engine::AudioClips::Register(Synth::MakeClip(kRewardClaimClip, std::move(reward)));

    // A ribbon pulled: a soft rush of noise rising into a bell.
    engine::Samples gift = Synth::LowPass(Synth::Noise(0.25f, {0.01f, 0.2f, 0.f, 0.05f}, 0.4f, 11u), 3000.f);
    Synth::MixInto(gift, Synth::Tone(engine::Waveform::Sine, Synth::NoteFrequency(88), 0.5f, {0.003f, 0.1f, 0.3f, 0.3f}),
                   0.18f);
    Synth::Normalize(gift, 0.7f);
    engine::AudioClips::Register(Synth::MakeClip(kOpenGiftClip, std::move(gift)));

    // A fanfare for a new skin: a fast rising fifth and octave that holds.
    engine::Samples reveal = Synth::Silence(1.1f);
    const int fanfare[] = {67, 74, 79, 86};
    for (int i = 0; i < 4; ++i)
        Synth::MixInto(reveal,
                       Synth::Tone(engine::Waveform::Triangle, Synth::NoteFrequency(fanfare[i]), i == 3 ? 0.7f : 0.2f,
                                   {0.003f, 0.1f, 0.4f, 0.3f}),
                       0.11f * static_cast<float>(i));
    Synth::Normalize(reveal, 0.75f);
    engine::AudioClips::Register(Synth::MakeClip(kGiftRevealClip, std::move(reveal)));
}

}  // namespace content::ui
