/*
 * Builds UI objects in steps: MakeRect makes a child object with a rect transform, and the other
 * helpers lay it out or add an image or a label to it. MakeCanvas does the same for a root, so a
 * caller makes the canvas first and hangs its rectangles below. No state is kept here; callers get
 * references to what was made.
 */
#include "sdk/TLDesktopUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

engine::GameObject& TLDesktopUi::MakeCanvas(engine::World& world, const std::string& name,
                                            engine::GameObject& host, int sortingOrder) {
    engine::RectTransform& rt = MakeRect(world, name, host);
    auto* canvas = rt.gameObject().AddComponent<engine::Canvas>();
    canvas->sortingLayerName = "TLUILayer";
    canvas->sortingOrder = sortingOrder;
    canvas->scaleFactor = ScaleFactor();
    canvas->UpdateRootRect();
    return rt.gameObject();
}

// The smaller ratio wins so that the whole layout fits: a 1440x1920 screen gives min(2, 1.5) =
// 1.5. The floor of 0.05 keeps the factor above zero when the screen reports no size.
float TLDesktopUi::ScaleFactor() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    return std::max(0.05f, std::min(width / ReferenceWidth, height / ReferenceHeight));
}

engine::RectTransform& TLDesktopUi::MakeRect(engine::World& world, const std::string& name,
                                             engine::GameObject& parent) {
    engine::GameObject& object = world.CreateGameObject(name, &parent);
    // The cast relies on ReplaceTransform returning the very transform handed to it.
    return static_cast<engine::RectTransform&>(
        object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
}

void TLDesktopUi::Stretch(engine::RectTransform& rt, engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 0.5f};
    rt.SetOffsetMin(offsetMin);
    rt.SetOffsetMax(offsetMax);
}

engine::Image& TLDesktopUi::AddImage(engine::RectTransform& rt, engine::Color color) {
    auto* image = rt.gameObject().AddComponent<engine::Image>();
    image->color = color;
    return *image;
}

engine::Text& TLDesktopUi::AddText(engine::RectTransform& rt, const std::string& text, int size,
                                   engine::Color color) {
    auto* label = rt.gameObject().AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // A label must not take the click meant for the button under it.
    label->raycastTarget = false;
    return *label;
}
