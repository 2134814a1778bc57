/*
 * Assembles the loading canvas as a small tree: the root carries the background, with the title,
 * the bar's frame and the hint below it, and the bar inside the frame. The root and the bar are
 * handed back, so the caller reaches both without looking objects up by name.
 */
#include "content/scene/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace content {

using engine::RectTransform;

LoadingScreen BuildLoadingScreen(engine::GameObject& parent) {
    RectTransform& root = RectTransform::Create("LoadingUI", &parent.transform());
    // Canvases with a lower sorting order are drawn beneath this one.
    root.gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(100);
    auto* background = root.gameObject().AddComponent<engine::Image>();
    background->SetColor({0.08f, 0.09f, 0.14f, 1.f});

    RectTransform& title = RectTransform::Create("Title", &root.transform());
    title.SetAnchors({0.f, 0.55f}, {1.f, 0.7f});
    title.SetSizeDelta({0.f, 0.f});
    auto* text = title.gameObject().AddComponent<engine::Text>();
    text->SetText("SHADOWSHOT");
    text->SetFontSize(120.f);
    text->SetBold(true);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({1.f, 0.82f, 0.2f, 1.f});

    RectTransform& frame = RectTransform::Create("BarFrame", &root.transform());
    // Both vertical anchors are 0.3, so the height comes from the size delta alone, 48 units,
    // while the width follows the parent: 0.85 - 0.15 is 70% of it.
    frame.SetAnchors({0.15f, 0.3f}, {0.85f, 0.3f});
    frame.SetSizeDelta({0.f, 48.f});
    auto* frameImage = frame.gameObject().AddComponent<engine::Image>();
    frameImage->SetColor({0.2f, 0.22f, 0.3f, 1.f});

    RectTransform& fill = RectTransform::Create("Bar", &frame.transform());
    fill.Stretch();
    auto* bar = fill.gameObject().AddComponent<engine::Image>();
    bar->SetColor({1.f, 0.82f, 0.2f, 1.f});
    // The fill amount only shows on a filled image: 0 leaves the bar empty, 0.5 would show half
    // its width.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);

    RectTransform& hint = RectTransform::Create("Hint", &root.transform());
    hint.SetAnchors({0.f, 0.22f}, {1.f, 0.27f});
    hint.SetSizeDelta({0.f, 0.f});
    auto* hintText = hint.gameObject().AddComponent<engine::Text>();
    hintText->SetText("Loading...");
    hintText->SetFontSize(44.f);
    hintText->SetAlignment(engine::TextAnchor::MiddleCenter);
    hintText->SetColor({0.8f, 0.82f, 0.9f, 1.f});
    return {&root.gameObject(), bar};
}

}  // namespace content
