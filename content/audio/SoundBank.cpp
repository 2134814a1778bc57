#include "content/audio/SoundBank.h"

#include <array>
#include <span>
#include <string>
#include <iterator>
#include <mutex>
#include <vector>

#include "content/ui/InterfaceSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/AssetPack.h"
#include "engine/audio/Synth.h"
#include "engine/core/Workers.h"

namespace content {
namespace {

using engine::Envelope;
using engine::Samples;
using engine::Synth;
using engine::Waveform;

void Add(const char* name, Samples samples, float peak = 0.9f) {
    Synth::Normalize(samples, peak);
    engine::AudioClips::Register(Synth::MakeClip(name, std::move(samples)));
}

// A rising and falling two-tone wail, seamless when looped.
Samples Siren() {
    Samples up = Synth::Sweep(Waveform::Triangle, 620.f, 980.f, 0.45f, {0.01f, 0.f, 1.f, 0.01f});
    Samples down = Synth::Sweep(Waveform::Triangle, 980.f, 620.f, 0.45f, {0.01f, 0.f, 1.f, 0.01f});
    return Synth::Concat({up, down});
}

Samples Door(bool opening) {
    Samples rumble = Synth::LowPass(Synth::Noise(0.5f, {0.02f, 0.2f, 0.5f, 0.2f}, 0.8f, opening ? 3u : 4u), 600.f);
    Samples motor = Synth::Sweep(Waveform::Saw, opening ? 90.f : 140.f, opening ? 140.f : 90.f, 0.45f,
                                 {0.02f, 0.f, 1.f, 0.1f}, 0.35f);
    Samples thud = Synth::Tone(Waveform::Sine, 70.f, 0.15f, {0.002f, 0.1f, 0.f, 0.05f});
    Samples out = Synth::Mix({rumble, motor});
    Synth::MixInto(out, thud, 0.42f);
    return out;
}

Samples Vent(bool opening) {
    Samples hiss = Synth::LowPass(Synth::Noise(0.35f, {0.01f, 0.1f, 0.4f, 0.15f}, 1.f, opening ? 5u : 6u), 2500.f);
    Samples clank = Synth::Tone(Waveform::Square, opening ? 330.f : 220.f, 0.08f, {0.001f, 0.06f, 0.f, 0.02f}, 0.4f);
    Samples out = hiss;
    Synth::MixInto(out, clank, opening ? 0.f : 0.27f);
    return out;
}

// A short rising arpeggio that ends the won level.
Samples WinJingle() {
    std::vector<Samples> notes;
    for (int note : {72, 76, 79, 84})
        notes.push_back(Synth::Tone(Waveform::Square, Synth::NoteFrequency(note), 0.14f, {0.005f, 0.08f, 0.5f, 0.05f}, 0.5f));
    notes.push_back(Synth::Tone(Waveform::Triangle, Synth::NoteFrequency(88), 0.5f, {0.005f, 0.2f, 0.4f, 0.25f}, 0.6f));
    return Synth::Concat(notes);
}

// A bright two-note chime.
Samples Collect() {
    Samples low = Synth::Tone(Waveform::Sine, 1318.5f, 0.09f, {0.002f, 0.05f, 0.3f, 0.03f});
    Samples high = Synth::Tone(Waveform::Triangle, 1975.5f, 0.16f, {0.002f, 0.08f, 0.2f, 0.06f});
    Samples out = Synth::Silence(0.23f);
    Synth::MixInto(out, low, 0.f);
    Synth::MixInto(out, high, 0.07f);
    return out;
}

// A latch clicking open, then a rising arpeggio.
Samples Unlock() {
    Samples out = Synth::Silence(0.5f);
    Synth::MixInto(out, Synth::Noise(0.03f, {0.001f, 0.02f, 0.f, 0.005f}, 0.8f, 11u), 0.f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i)
        Synth::MixInto(out, Synth::Tone(Waveform::Square, notes[i], 0.12f, {0.003f, 0.06f, 0.3f, 0.04f}, 0.35f),
                       0.05f + 0.08f * static_cast<float>(i));
    return out;
}

// A low boom under a burst of noise that darkens as it dies away.
Samples Explosion() {
    Samples boom = Synth::Sweep(Waveform::Sine, 110.f, 30.f, 0.9f, {0.002f, 0.6f, 0.f, 0.2f});
    Samples blast = Synth::LowPass(Synth::Noise(1.0f, {0.002f, 0.7f, 0.f, 0.25f}, 1.f, 12u), 1200.f);
    Samples crackle = Synth::Noise(0.25f, {0.001f, 0.2f, 0.f, 0.05f}, 0.5f, 13u);
    Samples out = Synth::Mix({boom, blast});
    Synth::MixInto(out, crackle, 0.f);
    return out;
}

// Glass shattering: a sharp crack and high tinkles, varied by seed.
Samples GlassBreak(uint32_t seed) {
    Samples out = Synth::Noise(0.6f, {0.001f, 0.25f, 0.f, 0.2f}, 0.6f, seed);
    Synth::MixInto(out, Synth::Noise(0.05f, {0.0005f, 0.04f, 0.f, 0.01f}, 1.f, seed + 1u), 0.f);
    for (uint32_t i = 0; i < 6; ++i) {
        const float frequency = 2400.f + 350.f * static_cast<float>((seed * 7u + i * 5u) % 9u);
        Synth::MixInto(out, Synth::Tone(Waveform::Sine, frequency, 0.1f, {0.001f, 0.08f, 0.f, 0.02f}, 0.3f),
                       0.03f + 0.07f * static_cast<float>(i));
    }
    return out;
}

// An enemy's gunshot: a noise crack over a falling square chirp, pitched per variant.
Samples EnemyGunshot(float pitch, uint32_t seed) {
    Samples out = Synth::LowPass(Synth::Noise(0.18f, {0.001f, 0.12f, 0.f, 0.04f}, 1.f, seed), 3000.f);
    Synth::MixInto(out, Synth::Sweep(Waveform::Square, 900.f * pitch, 180.f * pitch, 0.12f, {0.001f, 0.1f, 0.f, 0.02f}),
                   0.f);
    return out;
}

// A startled "huh?": a short voiced rise.
Samples EnemyHuh() {
    Samples out = Synth::Sweep(Waveform::Triangle, 210.f, 340.f, 0.28f, {0.02f, 0.1f, 0.7f, 0.08f});
    Synth::MixInto(out, Synth::Sweep(Waveform::Sine, 420.f, 680.f, 0.28f, {0.02f, 0.1f, 0.5f, 0.08f}), 0.f);
    return out;
}

// A falling groan and a thud as an enemy drops.
Samples EnemyDie() {
    Samples out = Synth::Silence(0.75f);
    Synth::MixInto(out, Synth::Sweep(Waveform::Saw, 260.f, 70.f, 0.5f, {0.01f, 0.3f, 0.4f, 0.15f}), 0.f);
    Synth::MixInto(out, Synth::LowPass(Synth::Noise(0.2f, {0.001f, 0.15f, 0.f, 0.05f}, 1.f, 31u), 500.f), 0.5f);
    return out;
}

// One loop of level music: a chord progression, a bass line, a melody and
// drums, `bars` bars of four beats at `bpm`.
Samples Music(int root, std::array<int, 4> progression, int bpm, Waveform lead, uint32_t seed,
              const engine::StopToken& stop) {
    const float beat = 60.f / static_cast<float>(bpm);
    const int bars = 4;
    Samples out = Synth::Silence(beat * 4.f * bars);
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10, 12};
    for (int bar = 0; bar < bars; ++bar) {
        if (stop.stopRequested()) return {};
        const int chordRoot = root + progression[static_cast<size_t>(bar)];
        const float barStart = static_cast<float>(bar) * beat * 4.f;
        for (int offset : {0, 3, 7}) {
            if (stop.stopRequested()) return {};
            Samples pad = Synth::Tone(Waveform::Triangle, Synth::NoteFrequency(chordRoot + offset), beat * 4.f,
                                      {0.08f, 0.3f, 0.6f, 0.3f}, 0.18f);
            Synth::MixInto(out, pad, barStart);
        }
        for (int b = 0; b < 4; ++b) {
            if (stop.stopRequested()) return {};
            const float t = barStart + static_cast<float>(b) * beat;
            Samples bass = Synth::Tone(Waveform::Saw, Synth::NoteFrequency(chordRoot - 12), beat * 0.9f,
                                       {0.005f, 0.15f, 0.5f, 0.05f}, 0.3f);
            Synth::MixInto(out, Synth::LowPass(bass, 500.f), t);
            Samples kick = Synth::Sweep(Waveform::Sine, 120.f, 45.f, 0.18f, {0.001f, 0.15f, 0.f, 0.03f}, 0.9f);
            if (b % 2 == 0) Synth::MixInto(out, kick, t);
            Samples hat = Synth::Noise(0.05f, {0.001f, 0.04f, 0.f, 0.01f}, 0.25f, seed + static_cast<uint32_t>(b));
            Synth::MixInto(out, hat, t + beat * 0.5f);
            if (b % 2 == 1) {
                Samples snare = Synth::Noise(0.14f, {0.001f, 0.12f, 0.f, 0.02f}, 0.45f, seed + 17u);
                Synth::MixInto(out, Synth::LowPass(snare, 4000.f), t);
            }
            // A melody note per half beat, stepping through the scale by a fixed pattern.
            for (int h = 0; h < 2; ++h) {
                const int step = static_cast<int>((seed + static_cast<uint32_t>(bar * 8 + b * 2 + h) * 5u) % 8u);
                if ((bar + b + h + static_cast<int>(seed)) % 3 == 0) continue;
                Samples note = Synth::Tone(lead, Synth::NoteFrequency(root + 12 + kMinor[step]), beat * 0.45f,
                                           {0.005f, 0.1f, 0.4f, 0.08f}, 0.16f);
                Synth::MixInto(out, note, t + static_cast<float>(h) * beat * 0.5f);
            }
        }
    }
    out.resize(static_cast<size_t>(beat * 4.f * bars * Synth::kSampleRate));
    return out;
}

// The lobby's loop: slow soft chords, a gentle arpeggio over them and a
// round bass, no drums, so that the menus have a calm bed under the clicks.
Samples LobbyMusic(const engine::StopToken& stop) {
    const float beat = 60.f / 72.f;
    const int bars = 4;
    const int root = 57;  // A3
    const std::array<int, 4> progression = {0, -4, 3, -2};  // Am, F, C, G
    Samples out = Synth::Silence(beat * 4.f * bars);
    for (int bar = 0; bar < bars; ++bar) {
        if (stop.stopRequested()) return {};
        const int chordRoot = root + progression[static_cast<size_t>(bar)];
        const bool minor = bar == 0;
        const int third = minor ? 3 : 4;
        const float barStart = static_cast<float>(bar) * beat * 4.f;
        for (int offset : {0, third, 7}) {
            if (stop.stopRequested()) return {};
            Samples pad = Synth::Tone(Waveform::Sine, Synth::NoteFrequency(chordRoot + offset), beat * 4.f,
                                      {0.6f, 0.5f, 0.7f, 0.8f}, 0.2f);
            Synth::MixInto(out, pad, barStart);
        }
        Samples bass = Synth::Tone(Waveform::Sine, Synth::NoteFrequency(chordRoot - 12), beat * 3.8f,
                                   {0.05f, 0.8f, 0.5f, 0.6f}, 0.3f);
        Synth::MixInto(out, bass, barStart);
        // Up and down the chord, one note a beat, an octave above the pads.
        const int arpeggio[] = {0, third, 7, 12};
        for (int b = 0; b < 4; ++b) {
            Samples note = Synth::Tone(Waveform::Triangle, Synth::NoteFrequency(chordRoot + 12 + arpeggio[(b + bar) % 4]),
                                       beat * 0.9f, {0.02f, 0.3f, 0.3f, 0.4f}, 0.1f);
            Synth::MixInto(out, note, barStart + static_cast<float>(b) * beat);
        }
    }
    out.resize(static_cast<size_t>(beat * 4.f * bars * Synth::kSampleRate));
    return out;
}

struct MusicWorkers {
    std::mutex mutex;
    std::vector<engine::Job> threads;
};

MusicWorkers& Workers() {
    static MusicWorkers workers;
    return workers;
}

// The shot bursting: a falling crunch over a low thump.
Samples ShotBurst() {
    Samples crunch = Synth::LowPass(Synth::Noise(0.45f, {0.001f, 0.3f, 0.f, 0.12f}, 1.f, 41u), 1800.f);
    Samples fall = Synth::Sweep(Waveform::Square, 520.f, 90.f, 0.4f, {0.002f, 0.3f, 0.f, 0.08f}, 0.4f);
    Samples thump = Synth::Sweep(Waveform::Sine, 140.f, 40.f, 0.3f, {0.001f, 0.25f, 0.f, 0.05f});
    return Synth::Mix({crunch, fall, thump});
}

// The shot coming back: a rising shimmer.
Samples ShotRevive() {
    Samples rise = Synth::Sweep(Waveform::Triangle, 300.f, 1200.f, 0.5f, {0.01f, 0.2f, 0.6f, 0.2f}, 0.6f);
    Samples out = Synth::Silence(0.7f);
    Synth::MixInto(out, rise, 0.f);
    for (int i = 0; i < 3; ++i)
        Synth::MixInto(out, Synth::Tone(Waveform::Sine, Synth::NoteFrequency(79 + 5 * i), 0.2f, {0.002f, 0.1f, 0.3f, 0.08f}, 0.4f),
                       0.3f + 0.1f * static_cast<float>(i));
    return out;
}

// The interface's sounds. A quick rising run of bright chimes, like coins poured into a purse.
Samples CoinBurst() {
    Samples out = Synth::Silence(0.6f);
    const int notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i)
        Synth::MixInto(out, Synth::Tone(Waveform::Triangle, Synth::NoteFrequency(notes[i]), 0.18f, {0.002f, 0.1f, 0.2f, 0.06f}),
                       0.07f * static_cast<float>(i));
    return out;
}

// A short soft tick: a high blip over a breath of noise, over in 60 ms.
Samples Click() {
    Samples click = Synth::Tone(Waveform::Sine, 1760.f, 0.06f, {0.001f, 0.03f, 0.f, 0.02f});
    Synth::MixInto(click, Synth::LowPass(Synth::Noise(0.012f, {0.0005f, 0.01f, 0.f, 0.002f}, 0.5f, 7u), 5000.f));
    return click;
}

// A bright major arpeggio that rings out: a prize taken.
Samples RewardClaim() {
    Samples reward = Synth::Silence(0.9f);
    const int chord[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Synth::MixInto(reward, Synth::Tone(Waveform::Sine, Synth::NoteFrequency(chord[i]), 0.45f, {0.004f, 0.12f, 0.35f, 0.25f}),
                       0.09f * static_cast<float>(i));
    return reward;
}

// A ribbon pulled: a soft rush of noise rising into a bell.
Samples OpenGift() {
    Samples gift = Synth::LowPass(Synth::Noise(0.25f, {0.01f, 0.2f, 0.f, 0.05f}, 0.4f, 11u), 3000.f);
    Synth::MixInto(gift, Synth::Tone(Waveform::Sine, Synth::NoteFrequency(88), 0.5f, {0.003f, 0.1f, 0.3f, 0.3f}), 0.18f);
    return gift;
}

// A fanfare for a new skin: a fast rising fifth and octave that holds.
Samples GiftReveal() {
    Samples reveal = Synth::Silence(1.1f);
    const int fanfare[] = {67, 74, 79, 86};
    for (int i = 0; i < 4; ++i)
        Synth::MixInto(reveal,
                       Synth::Tone(Waveform::Triangle, Synth::NoteFrequency(fanfare[i]), i == 3 ? 0.7f : 0.2f,
                                   {0.003f, 0.1f, 0.4f, 0.3f}),
                       0.11f * static_cast<float>(i));
    return reveal;
}

// A sound of the bank: how it is made and the peak it is scaled to. The
// music checks `stop` between bars and returns early when it is raised.
struct Sound {
    const char* name;
    Samples (*make)(const engine::StopToken& stop);
    float peak;
};

const Sound kMusic[] = {
    {"Music_1", [](const engine::StopToken& s) { return Music(57, {0, 5, 3, 7}, 112, Waveform::Square, 1, s); }, 0.8f},
    {"Music_2", [](const engine::StopToken& s) { return Music(52, {0, 3, 5, 3}, 124, Waveform::Triangle, 2, s); }, 0.8f},
    {"Music_3", [](const engine::StopToken& s) { return Music(50, {0, 8, 3, 10}, 96, Waveform::Sine, 3, s); }, 0.8f},
    {"Music_4", [](const engine::StopToken& s) { return Music(55, {0, 7, 5, 3}, 132, Waveform::Saw, 4, s); }, 0.8f},
    // Its soft chords hold the sound evenly, so a low peak keeps it quieter
    // than the match music, which the drums make peaky.
    {kLobbyMusicClip, [](const engine::StopToken& s) { return LobbyMusic(s); }, 0.2f},
};

// Listed in the order the game scene asks for them.
const Sound kEffects[] = {
    {"Alarm_Siren", [](const engine::StopToken&) { return Siren(); }, 0.7f},
    {"Player_Win", [](const engine::StopToken&) { return WinJingle(); }, 0.9f},
    {"Enemy_Die", [](const engine::StopToken&) { return EnemyDie(); }, 0.8f},
    {"Shot_Revive", [](const engine::StopToken&) { return ShotRevive(); }, 0.7f},
    {"Coin_Collect", [](const engine::StopToken&) { return Collect(); }, 0.7f},
    {"Door_Open", [](const engine::StopToken&) { return Door(true); }, 0.9f},
    {"Door_Close", [](const engine::StopToken&) { return Door(false); }, 0.9f},
    {"Vent_Open", [](const engine::StopToken&) { return Vent(true); }, 0.9f},
    {"Vent_Close", [](const engine::StopToken&) { return Vent(false); }, 0.9f},
    {"Hostage_Unlock", [](const engine::StopToken&) { return Unlock(); }, 0.7f},
    {"Barrel_Explode", [](const engine::StopToken&) { return Explosion(); }, 0.9f},
    {"Glass_Break_1", [](const engine::StopToken&) { return GlassBreak(21u); }, 0.8f},
    {"Glass_Break_2", [](const engine::StopToken&) { return GlassBreak(37u); }, 0.8f},
    {"Shot_Die", [](const engine::StopToken&) { return ShotBurst(); }, 0.9f},
    {"Enemy_Shot_1", [](const engine::StopToken&) { return EnemyGunshot(1.f, 21u); }, 0.6f},
    {"Enemy_Shot_2", [](const engine::StopToken&) { return EnemyGunshot(0.85f, 22u); }, 0.6f},
    {"Enemy_Huh", [](const engine::StopToken&) { return EnemyHuh(); }, 0.7f},
    {ui::kCoinBurstClip, [](const engine::StopToken&) { return CoinBurst(); }, 0.7f},
    {ui::kClickClip, [](const engine::StopToken&) { return Click(); }, 0.5f},
    {ui::kRewardClaimClip, [](const engine::StopToken&) { return RewardClaim(); }, 0.7f},
    {ui::kOpenGiftClip, [](const engine::StopToken&) { return OpenGift(); }, 0.7f},
    {ui::kGiftRevealClip, [](const engine::StopToken&) { return GiftReveal(); }, 0.75f},
};

std::string PackName(const char* sound) { return std::string("sound:") + sound; }

// A baked sound: its sample rate in a 16-byte header, so that the samples
// that follow stay aligned, then the samples.
constexpr size_t kBakedHeader = 16;

// Registers every sound from the asset pack; false, registering nothing, when
// the pack lacks one of them.
bool RegisterBaked() {
    const engine::AssetPack& pack = engine::AssetPack::Shipped();
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const std::span<const Sound> table : {std::span<const Sound>(kMusic), std::span<const Sound>(kEffects)}) {
        for (const Sound& sound : table) {
            const auto baked = pack.Find(PackName(sound.name));
            if (!baked || baked->size() < kBakedHeader || (baked->size() - kBakedHeader) % sizeof(float) != 0) return false;
            engine::BlobReader header(*baked);
            int32_t rate = 0;
            header.Get(rate);
            const auto* first = reinterpret_cast<const float*>(baked->data() + kBakedHeader);
            clips.push_back(engine::AudioClip::Mapped(
                sound.name, {first, (baked->size() - kBakedHeader) / sizeof(float)}, rate));
        }
    }
    for (auto& clip : clips) engine::AudioClips::Register(std::move(clip));
    return true;
}

}  // namespace

std::vector<engine::AssetPack::Entry> BakeSounds() {
    std::vector<engine::AssetPack::Entry> entries;
    for (const std::span<const Sound> table : {std::span<const Sound>(kMusic), std::span<const Sound>(kEffects)}) {
        for (const Sound& sound : table) {
            Samples samples = sound.make(engine::StopToken{});
            Synth::Normalize(samples, sound.peak);
            // Checks the samples as a clip would.
            const auto clip = Synth::MakeClip(sound.name, std::move(samples));
            engine::BlobWriter out;
            out.Put(static_cast<int32_t>(clip->sampleRate()));
            out.bytes.resize(kBakedHeader);
            out.PutBytes(std::as_bytes(clip->samples()));
            entries.push_back({PackName(sound.name), std::move(out.bytes)});
        }
    }
    return entries;
}

void RegisterSounds() {
    if (RegisterBaked()) return;
    // Without the baked sounds they are made here. Music takes a few hundred
    // milliseconds to synthesise: it is made on worker threads so start-up
    // does not wait; the clip library is thread-safe.
    // The library is made first so that it outlives the workers, which are
    // joined when the program ends.
    (void)engine::AudioClips::Get("");
    MusicWorkers& workers = Workers();
    std::lock_guard lock(workers.mutex);
    // A program that ends early stops them; an unfinished track is not
    // registered. Each clip is announced first, so a match that starts before
    // its music is made waits for it instead of playing silent, and a scene
    // that asks for an effect waits only for that one.
    for (const Sound& track : kMusic) {
        engine::AudioClips::Expect(track.name);
        workers.threads.emplace_back([&track](engine::StopToken stop) {
            Samples music = track.make(stop);
            if (stop.stopRequested())
                engine::AudioClips::Abandon(track.name);
            else
                Add(track.name, std::move(music), track.peak);
        });
    }
    for (const Sound& effect : kEffects) engine::AudioClips::Expect(effect.name);
    constexpr size_t kEffectWorkers = 4;
    for (size_t first = 0; first < kEffectWorkers; ++first) {
        workers.threads.emplace_back([first](engine::StopToken stop) {
            for (size_t i = first; i < std::size(kEffects); i += kEffectWorkers) {
                const Sound& effect = kEffects[i];
                if (stop.stopRequested())
                    engine::AudioClips::Abandon(effect.name);
                else
                    Add(effect.name, effect.make(stop), effect.peak);
            }
        });
    }
}

void AwaitMusic() {
    MusicWorkers& workers = Workers();
    std::lock_guard lock(workers.mutex);
    for (engine::Job& thread : workers.threads) thread.Join();
    workers.threads.clear();
}

}  // namespace content
