/*
 * Draws an underline as a second text made of underscores. Start measures the label and a single
 * underscore in the same style, then repeats the character until the row is about as wide as the
 * label. The measuring happens once, so a label whose text changes later keeps its first
 * underline.
 */
#include "channels/consent/TextUnderLine.h"

#include "framework/ui/TLEventTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cfenv>
#include <cmath>
#include <memory>

// Examples: 95 over 10 is 9.5 and gives 10, while 85 over 10 is 8.5 and gives 8, because halves go
// to the even neighbour.
int TextUnderLine::UnderscoreCount(float textWidth, float underscoreWidth) {
    // A font that reports no width for "_" would otherwise lead to a division by zero.
    if (underscoreWidth <= 0) return 1;
    // nearbyint follows the thread's rounding mode, so the mode is set for this one call and then
    // put back for other code.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST); // halves to even
    const auto n = static_cast<int>(std::nearbyint(static_cast<double>(textWidth) / underscoreWidth));
    std::fesetround(saved);
    return n > 1 ? n : 1;
}

void TextUnderLine::Start() {
    txt = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    mEventTrigger = engine::Ref<engine::Component>(gameObject().GetComponent<TLEventTriggerListener>());
    if (!txt) return;
    engine::Text& underline = MakeUnderline(*txt);
    // One "_" goes in first because its preferred width is the unit of the measure. A label 100
    // wide with an underscore 8 wide gives 12.5, rounded to 12, so 11 more are appended.
    underline.text.assign(1, '_');
    const int n = UnderscoreCount(txt->preferredWidth(), underline.preferredWidth());
    if (n > 1) underline.text.append(static_cast<std::size_t>(n - 1), '_');
}

// The label's copy: the same rectangle and text style, at the label's own origin.
engine::Text& TextUnderLine::MakeUnderline(const engine::Text& label) {
    engine::World& world = *engine::World::Current();
    engine::GameObject& object = world.CreateGameObject(UnderlineName, &gameObject());
    auto& rect = static_cast<engine::RectTransform&>(
        object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
    // Anchors on the parent's opposite corners with a zero size difference make the child's
    // rectangle equal to the label's.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    auto* copy = object.AddComponent<engine::Text>();
    copy->font = label.font;
    copy->fontSize = label.fontSize;
    copy->alignment = label.alignment;
    copy->color = label.color;
    // The row may come out slightly wider than the rectangle; overflow keeps it on one line
    // instead of wrapping the last underscores.
    copy->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    copy->verticalOverflow = label.verticalOverflow;
    copy->lineSpacing = label.lineSpacing;
    copy->raycastTarget = false;
    return *copy;
}

void TextUnderLine::Register() {
    engine::TypeBuilder<TextUnderLine>("TextUnderLine");
}
