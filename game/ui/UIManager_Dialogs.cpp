// The four message dialogs through which the game reports and asks.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Replaces the button's listeners with the action (when given) and then the closing of `panel`.
void Bind(engine::Button* button, engine::GameObject* panel, const UIManager::Action& action) {
    if (!button) return;
    // The same button serves one message after another; without this, the action of an earlier
    // message would run again on the next click.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(action);
    // The panel pointer is captured by value because the listener outlives this call.
    button->onClick.AddListener([panel] {
        if (panel) panel->SetActive(false);
    });
}

void Play(engine::Animation* anim) {
    if (anim) anim->Play();
}

}  // namespace

// Does not check whether the panel is already open: a second message replaces the text and the
// button's action of the first, whose action is then dropped. The message is logged even when the
// panel or its parts are missing.
void UIManager::ShowMessage(engine::GameObject* panel, engine::Button* button, engine::Animation* anim,
                            engine::Text* text, const std::string& message, Action onClickAction) {
    if (text) text->SetText(message);
    Bind(button, panel, onClickAction);
    if (panel) panel->SetActive(true);
    Play(anim);
    engine::Log::Info(message);
}

void UIManager::Error_Message(const std::string& message, Action onClickAction) {
    ShowMessage(error_GO, error_btn, error_Anim, error_text, message, std::move(onClickAction));
}

void UIManager::Debug_Message(const std::string& message, Action onClickAction) {
    ShowMessage(debug_GO, debug_btn, debug_Anim, debug_text, message, std::move(onClickAction));
}

// Builds one error text from a fixed start, an optional reason and a fixed end. Each reason ends
// in a space so that the sentences join: diskFull gives "...right now. The device is full. Your
// progress is kept...".
void UIManager::SaveProblem_Message(engine::SaveProblem problem) {
    std::string why;
    switch (problem) {
        case engine::SaveProblem::none: return;
        case engine::SaveProblem::diskFull: why = "The device is full. "; break;
        case engine::SaveProblem::notWritable: why = "The game's data folder cannot be written. "; break;
        // No specific cause to name, so the text goes out without a reason.
        case engine::SaveProblem::failing: break;
    }
    Error_Message("Your progress cannot be saved right now. " + why +
                  "Your progress is kept while the game runs and saved as soon as it can be; closing the game "
                  "before then loses it.");
}

void UIManager::Yes_No_Message(const std::string& message, Action onYesAction, Action onNoAction) {
    // A question still on screen keeps its text and actions; the new one is dropped, and neither
    // of its actions runs.
    if (Visible(YN_debug_GO)) return;
    if (YN_debug_text) YN_debug_text->SetText(message);
    if (YN_debug_GO) YN_debug_GO->SetActive(true);
    Bind(yes_btn, YN_debug_GO, onYesAction);
    Bind(no_btn, YN_debug_GO, onNoAction);
    Play(YN_debug_Anim);
    engine::Log::Info(message);
}

void UIManager::Yes_No_Shop_Message(const std::string& message, Action onYesAction, Action onNoAction,
                                    const engine::Sprite* icon, int _classType) {
    // Tests its own panel, so an open general question does not block a shop question.
    if (Visible(YN_shopUI_debug_GO)) return;
    if (icon_doYouWannaBuy) icon_doYouWannaBuy->SetSprite(icon);
    // Shows the marker whose index equals _classType and hides the others. With 2 the third marker
    // is shown; a value outside the list, such as -1, hides them all.
    for (int k = 0; k < static_cast<int>(classTypes_doYouWannaBuy.size()); ++k)
        if (classTypes_doYouWannaBuy[k]) classTypes_doYouWannaBuy[k]->SetActive(k == _classType);
    if (YN_shopUI_debug_text) YN_shopUI_debug_text->SetText(message);
    if (YN_shopUI_debug_GO) YN_shopUI_debug_GO->SetActive(true);
    Bind(yes_shopUI_btn, YN_shopUI_debug_GO, onYesAction);
    Bind(no_shopUI_btn, YN_shopUI_debug_GO, onNoAction);
    Play(YN_shopUI_debug_Anim);
}

}  // namespace game
