#pragma once
// The loading screen: a full-screen canvas with the title and a progress bar.
namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace content {

struct LoadingScreen {
    engine::GameObject* root;
    engine::Image* progressBar;
};

// Built under `parent`, shown (the app opens on it).
LoadingScreen BuildLoadingScreen(engine::GameObject& parent);

}  // namespace content
