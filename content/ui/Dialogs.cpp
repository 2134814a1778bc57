// The message dialogs: error, debug, yes/no and the shop's yes/no with the
// item's picture in its rarity frame. They dim and block everything below.
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::RectTransform;

// Handles into one built dialog, so that BuildDialogs can copy them into the UIManager and add
// buttons to the card. The pointers do not own anything; the objects belong to the canvas
// hierarchy.
struct Dialog {
    engine::GameObject* root;
    RectTransform* card;
    engine::Animation* anim;
    engine::Text* text;
};

// Builds the part the dialogs share: a full-screen dim root, a centred card of the given height, a
// title and a message body. Buttons are left to the caller, and the root ends up inactive, so a
// new dialog stays hidden until it is activated.
Dialog BuildDialog(engine::Transform& canvas, const std::string& name, const char* title, glm::vec4 titleColor,
                   float height) {
    RectTransform& root = Rect(name, canvas, {0.f, 0.f}, {1.f, 1.f});
    Panel(root.gameObject(), kDim, false);
    RectTransform& card = Box("Card", root.transform(), {0.5f, 0.5f}, {900.f, height});
    Panel(card.gameObject(), kPanel);
    RectTransform& heading = Rect("Title", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -140.f}, {0.f, -20.f});
    Label(heading.gameObject(), title, 70.f, titleColor, true);
    // The body stretches with the card between fixed margins: 150 units at the top for the title,
    // 220 at the bottom for the buttons. A 640 unit card leaves 270 for the message.
    RectTransform& body = Rect("Text", card.transform(), {0.f, 0.f}, {1.f, 1.f}, {50.f, 220.f}, {-50.f, -150.f});
    engine::Text* text = Label(body.gameObject(), "", 50.f, kWhite);
    text->SetWrap(true);
    // A long message wraps and may shrink from 50 down to 26 to stay inside the body.
    text->SetAutoSizeRange(26.f, 50.f);
    auto* anim = card.gameObject().AddComponent<engine::Animation>();
    anim->AddClip(engine::AnimationClips::Show("show", 0.25f));
    // A dialog may open over a paused match.
    anim->SetUseUnscaledTime(true);
    root.gameObject().SetActive(false);
    return {&root.gameObject(), &card, anim, text};
}

// x is the offset from the card's middle. At -200 and 200, two 340 wide buttons leave a 60 unit
// gap; a lone button uses 0. The listener is left to the caller.
engine::Button* DialogButton(RectTransform& card, const std::string& name, const char* caption, glm::vec4 color, float x) {
    RectTransform& rect = Box(name, card.transform(), {0.5f, 0.f}, {340.f, 140.f}, {x, 110.f});
    return CaptionButton(rect, caption, color, 58.f);
}

}  // namespace

void BuildDialogs(game::UIManager& ui, engine::Transform& canvas) {
    Dialog yesNo = BuildDialog(canvas, "YN_debug_GO", "ARE YOU SURE?", kGold, 640.f);
    ui.YN_debug_GO = yesNo.root;
    ui.YN_debug_Anim = yesNo.anim;
    ui.YN_debug_text = yesNo.text;
    ui.yes_btn = DialogButton(*yesNo.card, "yes_btn", "YES", kGreen, -200.f);
    ui.no_btn = DialogButton(*yesNo.card, "no_btn", "NO", kRed, 200.f);

    Dialog shop = BuildDialog(canvas, "YN_shopUI_debug_GO", "BUY THIS SKIN?", kGold, 900.f);
    ui.YN_shopUI_debug_GO = shop.root;
    ui.YN_shopUI_debug_Anim = shop.anim;
    ui.YN_shopUI_debug_text = shop.text;
    // Pushes the message below the picture: the frame's lower edge lies 440 units under the card's
    // top, so the text starts at 460.
    shop.text->rectTransform().SetOffsetMax({-50.f, -460.f});
    RectTransform& frame = Box("Frame", shop.card->transform(), {0.5f, 1.f}, {280.f, 280.f}, {0.f, -300.f});
    // One frame per rarity class, in the shop grid's colours.
    for (int k = 0; k < 4; ++k) {
        // The frames share one rectangle and start hidden. Their order in the vector is the class
        // number, so entry k must keep the colour kClassColors[k].
        RectTransform& f = Rect("Class_" + std::to_string(k), frame.transform(), {0.f, 0.f}, {1.f, 1.f});
        Panel(f.gameObject(), kClassColors[k]);
        f.gameObject().SetActive(false);
        ui.classTypes_doYouWannaBuy.push_back(&f.gameObject());
    }
    RectTransform& icon = Rect("icon_doYouWannaBuy", frame.transform(), {0.1f, 0.1f}, {0.9f, 0.9f});
    ui.icon_doYouWannaBuy = Icon(icon.gameObject(), "diamond");
    ui.yes_shopUI_btn = DialogButton(*shop.card, "yes_shopUI_btn", "BUY", kGreen, -200.f);
    ui.no_shopUI_btn = DialogButton(*shop.card, "no_shopUI_btn", "NO", kRed, 200.f);

    Dialog error = BuildDialog(canvas, "error_GO", "OOPS!", kRed, 900.f);
    ui.error_GO = error.root;
    ui.error_Anim = error.anim;
    ui.error_text = error.text;
    ui.error_btn = DialogButton(*error.card, "error_btn", "OK", kGold, 0.f);

    Dialog debug = BuildDialog(canvas, "debug_GO", "NOTICE", kMuted, 720.f);
    ui.debug_GO = debug.root;
    ui.debug_Anim = debug.anim;
    ui.debug_text = debug.text;
    ui.debug_btn = DialogButton(*debug.card, "debug_btn", "OK", kGold, 0.f);
}

}  // namespace content::ui
