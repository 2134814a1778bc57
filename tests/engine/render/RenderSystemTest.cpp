/*
 * Runs a RenderSystem over a backend that only logs the calls it gets, then compares the log with
 * the exact sequence expected for one frame. The log proves order as well as content: begin, the
 * cameras by rising depth, the interface, end. The backend is handed over to the system, so the
 * test keeps the log itself and lends it by reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDrawList.h"
#include "tests/support/CoreFixture.h"

namespace {

// Writes down what the render system asks of its backend.
class RecordingBackend : public engine::RenderBackend {
public:
    // The caller's vector must outlive every call made on this backend, since only a reference is
    // kept.
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    void BeginFrame(glm::ivec2 size) override {
        calls_.push_back("begin " + std::to_string(size.x) + "x" + std::to_string(size.y));
    }
    void DrawScene(const engine::Scene&, const engine::Camera& camera) override {
        calls_.push_back("scene " + camera.gameObject().name());
    }
    void DrawUi(const engine::UiDrawList& list) override {
        calls_.push_back("ui " + std::to_string(list.batches.size()));
    }
    void EndFrame() override { calls_.push_back("end"); }
    engine::Texture ReadPixels() override { return {}; }

private:
    std::vector<std::string>& calls_;
};

class RenderSystemTest : public test::CoreFixture {};

TEST_F(RenderSystemTest, EachFrameDrawsTheScenesCamerasByDepthThenTheInterface) {
    std::vector<std::string> calls;
    glm::ivec2 overlaySize{0};
    scene->AddSystem<engine::RenderSystem>(*scene, std::make_unique<RecordingBackend>(calls),
                                           [&](engine::Scene&, glm::ivec2 size, engine::UiDrawList& out) {
                                               overlaySize = size;
                                               // One empty batch is enough: the later "ui 1" shows
                                               // that the list filled here is the one passed to
                                               // DrawUi.
                                               out.batches.emplace_back();
                                           });
    engine::Screen::SetSize(540, 960);
    auto camera = [](const char* name, float depth) {
        engine::GameObject::Create(name)->AddComponent<engine::Camera>()->depth = depth;
    };
    // Overlay is created before Main although it has the greater depth, so drawing in creation
    // order would fail the comparison. Off lies between them in depth and must be missing because
    // it is inactive.
    camera("Overlay", 5.f);
    camera("Main", -1.f);
    camera("Off", 0.f);
    engine::GameObject::Find("Off")->SetActive(false);
    {
        // A camera of another scene is not this scene's business.
        engine::Scene other(true);
        engine::GameObject* elsewhere = other.CreateObject("Elsewhere");
        elsewhere->AddComponent<engine::Camera>();
        // The frame has to run inside this block, while the other scene and its camera still
        // exist.
        Step(1);
    }
    const std::vector<std::string> expected{"begin 540x960", "scene Main", "scene Overlay", "ui 1", "end"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(overlaySize, glm::ivec2(540, 960));
}

TEST_F(RenderSystemTest, RefusesToRunWithoutABackend) {
    EXPECT_THROW(engine::RenderSystem(*scene, nullptr), std::invalid_argument);
}

}  // namespace
