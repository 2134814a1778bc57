#pragma once
// The tutorial's authored steps: a hint panel for each lesson of the first
// levels, and the component that asks for each when its moment comes in play.
namespace engine {
class Transform;
}
namespace game {
class UIManager;
}

namespace content::ui {

// Builds UIManager::TutorialUI with one hint panel per step and hands the
// steps to TutorialManager::Instance (which must exist).
void BuildTutorialHints(game::UIManager& ui, engine::Transform& canvas);

}  // namespace content::ui
