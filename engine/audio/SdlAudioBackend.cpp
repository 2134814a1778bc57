/*
 * Opens an SDL output device and feeds it from the mixer on SDL's audio thread. The constructor
 * tries the driver named in the environment, or else a filtered list of the compiled-in ones, and
 * ends with the dummy driver if none opens. The device starts paused; Start hands over the mixer
 * and then unpauses it. From then on the callback uses the mixer from another thread, so the mixer
 * has to outlive this backend. The way audio was initialised is remembered, because the destructor
 * must shut it down by the matching call.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

// SDL keeps this object's address as the callback's user data, so it must stay at one address
// while the device is open. Holding it through a unique_ptr ensures that.
struct SdlAudioBackend::Device {
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec obtained{};
    std::string driver;
    bool ownsAudioInit = false;  // opened through SDL_AudioInit rather than SDL_InitSubSystem
    AudioMixer* mixer = nullptr;

    bool Open() {
        SDL_AudioSpec want{};
        want.freq = AudioClip::kDefaultSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        // Closing a device waits twice its buffer's length for the sound to
        // drain (about 46 ms at 1024 frames, on every quit). The dummy driver
        // plays nowhere, so it gets a short buffer: it is only mixed more often.
        const char* current = SDL_GetCurrentAudioDriver();
        want.samples = current && std::string_view(current) == "dummy" ? 256 : 1024;
        want.callback = &Device::Callback;
        want.userdata = this;
        // The last argument allows no changes to the format: SDL converts if the hardware differs,
        // so the callback gets the stereo float it asked for.
        id = SDL_OpenAudioDevice(nullptr, 0, &want, &obtained, 0);
        if (id == 0) return false;
        const char* name = SDL_GetCurrentAudioDriver();
        // Copied into a string, so the name stays available whatever SDL does with its own
        // pointer.
        driver = name ? name : "";
        return true;
    }

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* d = static_cast<Device*>(user);
        // A stereo frame takes 2 * 4 = 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
        const int frames = bytes / static_cast<int>(sizeof(float) * d->obtained.channels);
        auto* out = reinterpret_cast<float*>(stream);
        // SDL does not clear the buffer beforehand, so without a mixer it has to be filled with
        // silence here.
        if (d->mixer)
            d->mixer->Mix(out, frames, d->obtained.channels);
        else
            SDL_memset(stream, 0, static_cast<size_t>(bytes));
    }
};

namespace {

bool HasAlsaPlaybackDevice(const std::filesystem::path& soundDevices) {
    std::error_code error;
    // With the error_code overload, a missing directory gives an empty range instead of an
    // exception, and the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator(soundDevices, error)) {
        // ALSA names its playback devices pcmC<card>D<device>p.
        const std::string name = entry.path().filename().string();
        // pcmC0D0p matches, while the capture device pcmC0D0c does not.
        if (name.starts_with("pcmC") && name.ends_with('p')) return true;
    }
    return false;
}

// A system-wide or per-user configuration can route ALSA to something other than a local card, so
// either file is enough to make the driver worth trying.
bool AlsaConfigured() {
    std::error_code error;
    const char* home = std::getenv("HOME");
    return std::filesystem::exists("/etc/asound.conf", error) ||
           (home && std::filesystem::exists(std::filesystem::path(home) / ".asoundrc", error));
}

}  // namespace

std::vector<std::string> SdlAudioBackend::DriversToTry(const std::vector<std::string>& compiledIn,
                                                       const std::filesystem::path& soundDevices,
                                                       bool alsaConfigured) {
    std::vector<std::string> out;
    std::error_code error;
    for (const std::string& name : compiledIn) {
        if (name == "disk" || name == "dummy") continue;
        // sndio without its server opens the card through ALSA as well.
        if ((name == "alsa" || name == "sndio") && !alsaConfigured && !HasAlsaPlaybackDevice(soundDevices)) continue;
        // The OSS device is looked up beside the sound directory: for /dev/snd the path is
        // /dev/dsp.
        if (name == "dsp" && !std::filesystem::exists(soundDevices.parent_path() / "dsp", error)) continue;
        out.push_back(name);
    }
    return out;
}

SdlAudioBackend::SdlAudioBackend() : device_(std::make_unique<Device>()) {
    std::string reason;
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (chosen && *chosen) {
        // The person running the game picked the driver: SDL opens that one.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
        } else if (!device_->Open()) {
            reason = SDL_GetError();
            // Undoes the successful initialisation, so the dummy fallback below starts with audio
            // shut down.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    } else {
        std::vector<std::string> compiledIn;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) compiledIn.emplace_back(SDL_GetAudioDriver(i));
        for (const std::string& name : DriversToTry(compiledIn, "/dev/snd", AlsaConfigured())) {
            if (SDL_AudioInit(name.c_str()) == 0) {
                if (device_->Open()) {
                    device_->ownsAudioInit = true;
                    break;
                }
                SDL_AudioQuit();
            }
            // Gathers one "name: error" part per failed driver, separated by semicolons, for the
            // single warning below.
            reason += (reason.empty() ? "" : "; ") + name + ": " + SDL_GetError();
        }
        // An empty reason here means the filter left no driver to try, so there is no SDL error to
        // report.
        if (device_->id == 0 && reason.empty()) reason = "no sound server and no sound card";
    }
    // An id of 0 marks a device that did not open, whichever branch was taken. A driver chosen
    // through the environment therefore falls back in the same way.
    if (device_->id == 0) {
        Log::Warning(fmt::format("SdlAudioBackend > no sound device ({}); playing through SDL's dummy driver", reason));
        if (SDL_AudioInit("dummy") != 0)
            throw std::runtime_error(fmt::format("SdlAudioBackend: SDL's dummy audio driver fails: {}", SDL_GetError()));
        device_->ownsAudioInit = true;
        if (!device_->Open()) {
            // The text is saved first because shutting audio down may change SDL's error. The
            // shutdown is done here because the destructor does not run when a constructor throws.
            std::string error = SDL_GetError();
            SDL_AudioQuit();
            throw std::runtime_error(fmt::format("SdlAudioBackend: no audio device opens: {}", error));
        }
    }
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing comes first: it ends the callbacks, which use device_ and the mixer, before the
    // audio subsystem and the Device go away.
    SDL_CloseAudioDevice(device_->id);
    if (device_->ownsAudioInit)
        SDL_AudioQuit();
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::sampleRate() const { return device_->obtained.freq; }

int SdlAudioBackend::bufferFrames() const { return device_->obtained.samples; }

void SdlAudioBackend::Start(AudioMixer& mixer) {
    // The lock keeps the callback from running while the pointer changes. Unpausing comes last, so
    // that the first buffers already come from the mixer.
    SDL_LockAudioDevice(device_->id);
    device_->mixer = &mixer;
    SDL_UnlockAudioDevice(device_->id);
    SDL_PauseAudioDevice(device_->id, 0);
}

const std::string& SdlAudioBackend::driver() const { return device_->driver; }

}  // namespace engine
