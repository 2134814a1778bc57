/*
 * Turns a hit of any kind into a single blast: OnHit and Expload start a sequence that hides the
 * intact object, plays the effects, strikes what lies in reach and drops the coins. Each volume
 * found goes through GetHittable, which resolves it to a target by way of the cache, and then
 * HandleHit, which filters by tag. isExploaded is shared by all these entries and is what ends a
 * chain of barrels that reach one another.
 */
#include "game/enemies/ExploadingTemp.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "game/player/CoinTemp.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

// The arguments are ignored, so a null hitter or a damage of 0 sets the blast off as well.
void ExploadingTemp::OnHit(engine::Collider&, engine::GameObject*, float) { Expload(); }

void ExploadingTemp::Expload() { StartSequence(Exploading()); }

IHittable* ExploadingTemp::GetHittable(engine::Collider& volume) { return hitCache.Find(volume); }

// The tag is read from the struck collider's own object, while the hittable may sit on an
// ancestor, so a child that carries a collider needs the tag itself.
void ExploadingTemp::HandleHit(engine::Collider& volume, IHittable& hittable) {
    const engine::GameObject& struck = volume.gameObject();
    for (std::string_view tag : {"Glass", "EnemyCreature", "Hostage", "ExploadObject"}) {
        if (struck.CompareTag(tag)) {
            // This object goes along as the hitter because targets choose by its tag: a HostageNPC
            // struck by an "ExploadObject" is freed and the 70 damage is not used.
            hittable.OnHit(volume, &gameObject(), kBlastDamage);
            return;
        }
    }
}

void ExploadingTemp::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (SoundManager* sound = SoundManager::Instance) sound->PlaySFX(clip, "", volume);
}

engine::Sequence ExploadingTemp::Exploading() {
    if (isExploaded) co_return;
    if (_Volume) _Volume->SetEnabled(false);
    // Raised before the strikes below: when barrel A sets off B and B reaches back to A, A's
    // second sequence ends at the first check.
    isExploaded = true;
    if (_radiusObject) {
        // Only the two horizontal axes follow the radius: a radius of 3 gives a scale of (3, 1,
        // 3).
        _radiusObject->transform().SetLocalScale({_exploadRadius, 1.f, _exploadRadius});
        _radiusObject->SetActive(true);
    }
    if (_explodingObject) _explodingObject->SetActive(false);
    if (vfx_expload) vfx_expload->Play();
    if (sfx_expload) PlaySFX(sfx_expload, 0.3f);
    if (_animation) _animation->Play();
    if (_animationRadius) _animationRadius->Play();

    // Each struck barrel runs its own blast at once, inside this loop, so the
    // results are copied out first.
    const std::vector<engine::Collider*> inReach =
        engine::Physics::OverlapSphere(transform().position(), _exploadRadius, _effectedObjectLayers);
    std::vector<engine::Ref<engine::Collider>> volumes(inReach.begin(), inReach.end());
    for (const auto& ref : volumes) {
        // An earlier strike in this loop may have destroyed a later volume; its Ref then yields
        // null and it is skipped.
        engine::Collider* volume = ref.get();
        if (!volume || volume == _Volume) continue;
        IHittable* hittable = GetHittable(*volume);
        // Catches further colliders of this same object, which the comparison with _Volume lets
        // through.
        if (!hittable || hittable == this) continue;
        HandleHit(*volume, *hittable);
    }

    CoinTemp::SpawnCoins(transform().position(), killReward, coinsCount);
    if (CameraManager* camera = CameraManager::Instance) camera->ShakeCamera(0.5f, 0.5f);
    if (UIManager* ui = UIManager::Instance; ui && ui->ExploadEffectFlash) ui->ExploadEffectFlash->Play();
    co_await engine::Wait{2.f};
    gameObject().SetActive(false);
}

}  // namespace game
