// Full-screen effects other parts of the game play, and the coin burst.
// None of them takes pointer hits.
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/InterfaceSounds.h"
#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::AnimationClip;

// A see-through layer over the whole screen, resting at alpha 0.
engine::Animation* Layer(engine::Transform& canvas, const char* name, glm::vec4 color) {
    // Anchors from (0, 0) to (1, 1) make the layer follow the canvas at whatever size it has.
    engine::RectTransform& rect = Rect(name, canvas, {0.f, 0.f}, {1.f, 1.f});
    // Only the red, green and blue of the colour are used; its alpha is replaced by 0. The layer
    // therefore stays invisible until a clip drives the alpha up.
    auto* image = Panel(rect.gameObject(), {color.r, color.g, color.b, 0.f}, false);
    image->SetRaycastTarget(false);
    return rect.gameObject().AddComponent<engine::Animation>();
}

}  // namespace

void BuildScreenEffects(game::UIManager& ui, engine::Transform& canvas) {
    ui.Flash = Layer(canvas, "Flash", {1.f, 0.25f, 0.2f, 1.f});
    // The fade ends at 0, so the layer comes back to rest by itself and can stay active between
    // plays.
    ui.Flash->AddClip(AlphaClip("flash", 0.55f, 0.f, 0.3f));
    ui.ExploadEffectFlash = Layer(canvas, "ExploadEffectFlash", {1.f, 0.85f, 0.5f, 1.f});
    ui.ExploadEffectFlash->AddClip(AlphaClip("flash", 0.8f, 0.f, 0.45f));
    ui.HideEffect = Layer(canvas, "HideEffect", {0.02f, 0.04f, 0.12f, 1.f});
    // This clip stops at 0.45, where HideEffectEnd begins. Change both values together, or the
    // tint jumps between the two clips.
    ui.HideEffect->AddClip(AlphaClip("HideEffectStart", 0.f, 0.45f, 0.25f));
    ui.HideEffect->AddClip(AlphaClip("HideEffectEnd", 0.45f, 0.f, 0.25f));
    // Shown and hidden while the level's alarm runs; it pulses while shown.
    ui.AlarmEffect = Layer(canvas, "AlarmEffect", {0.95f, 0.1f, 0.1f, 1.f});
    ui.AlarmEffect->AddClip(AlphaClip("alarm", 0.05f, 0.35f, 0.5f, true));
    // Activating the object is enough to start the pulse, so whoever shows the alarm needs no
    // separate call to play it.
    ui.AlarmEffect->SetPlayAutomatically(true);
    ui.AlarmEffect->gameObject().SetActive(false);

    engine::RectTransform& burst = Box("CoinUI", canvas, {0.5f, 0.5f}, {600.f, 600.f});
    ui.CoinUI = &burst.gameObject();
    ui.CoinUI_Anim = burst.gameObject().AddComponent<engine::Animation>();
    auto clip = std::make_shared<AnimationClip>("CoinBurst");
    for (int k = 0; k < 8; ++k) {
        const std::string name = "Coin_" + std::to_string(k);
        engine::RectTransform& coin = Box(name, burst.transform(), {0.5f, 0.5f}, {110.f, 110.f});
        Icon(coin.gameObject(), "coin");
        // Spreads the coins evenly round a full circle. For k = 2 the angle is 6.2831853 * 2 / 8,
        // about 1.57, so the coin flies straight up to (0, 260).
        const float angle = 6.2831853f * static_cast<float>(k) / 8.f;
        const glm::vec4 out{260.f * std::cos(angle), 260.f * std::sin(angle), 0.f, 0.f};
        // The track finds its coin by child name, so both must use the same string. With additive
        // blending the keys are offsets from the coin's resting place: coin 2 goes from (0, 0) to
        // (0, 260), then to (0, 960).
        clip->AddTrack(name, AnimationClip::Property::Position, AnimationClip::Blend::Add, AnimationClip::Interpolation::Smooth)
            .AddKey(0.f, glm::vec4(0.f))
            .AddKey(0.35f, out)
            .AddKey(0.9f, out + glm::vec4(0.f, 700.f, 0.f, 0.f));
        // The fade-out runs from 0.6 to 0.9 s, so a coin vanishes just as its rise ends.
        clip->AddTrack(name, AnimationClip::Property::Alpha).AddKey(0.f, glm::vec4(0.f)).AddKey(0.1f, glm::vec4(1.f))
            .AddKey(0.6f, glm::vec4(1.f)).AddKey(0.9f, glm::vec4(0.f));
    }
    ui.CoinUI_Anim->AddClip(clip);
    burst.gameObject().SetActive(false);
    ui.OpenCoinsUI_SFX = engine::AudioClips::Get(kCoinBurstClip);
}

}  // namespace content::ui
