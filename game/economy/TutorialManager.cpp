#include "game/economy/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

namespace game {

void TutorialManager::ActivateTutorialStepManual(int32_t ID) {
    const TutorialStep* shown = nullptr;
    for (const TutorialStep& step : TutorialSteps) {
        if (step.step_Obj) step.step_Obj->SetActive(false);
        if (step.stepUI_) step.stepUI_->SetActive(false);
    }
    for (const TutorialStep& step : TutorialSteps) {
        if (step.id != ID || step.Completed) continue;
        if (step.step_Obj) step.step_Obj->SetActive(true);
        if (step.stepUI_) step.stepUI_->SetActive(true);
        shown = &step;
        break;
    }
    if (UIManager* ui = UIManager::Instance; ui && ui->TutorialUI) ui->TutorialUI->SetActive(shown != nullptr);
}

}  // namespace game
