#pragma once
// Loading of named scenes into the one Scene. A scene is a builder function
// registered by name. Loading is asynchronous: progress rises over a few
// frames to 0.9 and stays there while activation is held back; when allowed,
// the next frame activates the scene (for a single load, every object that is
// not persistent is destroyed first) and the operation is done.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

struct AsyncOperation {
    float progress = 0.f;
    bool allowSceneActivation = true;
    bool isDone = false;
    // Set when the load failed (unknown scene, builder threw); isDone is then true.
    std::exception_ptr error;
};

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers a scene by name (content does this at start-up).
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(const std::string& name);

    explicit SceneLoader(Scene& scene) : scene_(scene) {}

    // Builds the scene at once (the first scene of the app, tests).
    void LoadNow(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);

    const std::string& activeSceneName() const { return active_; }
    bool IsLoaded(const std::string& name) const;
    const std::string& buildingSceneName() const { return building_.empty() ? active_ : building_; }

    // Advances the operations under way; called at the start of each frame.
    void Update();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<AsyncOperation> op;
    };
    void Activate(Pending& pending);
    static std::map<std::string, Builder>& Registry();

    Scene& scene_;
    std::string active_;
    std::string building_;
    std::vector<std::string> loaded_;
    std::vector<Pending> pending_;
};

}  // namespace engine
