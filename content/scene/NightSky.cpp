#include "content/scene/NightSky.h"

namespace content {

// A dense layer of faint small stars, a sparse one of bright ones, and a
// pale moon low in the sky.
std::shared_ptr<engine::Material> NightSkyMaterial() {
    auto sky = std::make_shared<engine::Material>("StarrySky");
    sky->SetFloat("_StarLayer1Density", 0.01f);
    sky->SetFloat("_StarLayer1Size", 0.004f);
    sky->SetFloat("_StarLayer1Brightness", 0.6f);
    sky->SetFloat("_StarLayer2Density", 0.04f);
    sky->SetFloat("_StarLayer2Size", 0.009f);
    sky->SetFloat("_StarLayer2Brightness", 1.f);
    sky->SetFloat("_MainObjectHeight", 0.12f);
    sky->SetFloat("_MainObjectAngle", 1.9f);
    sky->SetFloat("_MainObjectSize", 0.05f);
    sky->SetColor("_MainObjectColor", {1.f, 0.97f, 0.85f, 1.f});
    return sky;
}

}  // namespace content
