/*
 * Runs a selection box whose open list is built afresh on each opening. A click on the box toggles
 * between Show and Hide; Show creates a blocker over the root canvas and a list with one row per
 * option, and their DropdownItem components report taps back through Select or Hide. Hide destroys
 * both objects, so rows never outlive an opening and need no updating. SetValue and
 * SetValueWithoutNotify both clamp the index and refresh the caption, but only the first tells
 * listeners.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <string>

namespace engine {

namespace {

// Canvas units kept free before the picture, between picture and label, and at the label's right
// end.
constexpr float kTextPadding = 16;

RectTransform& MakeRect(World& world, const std::string& name, GameObject& parent) {
    GameObject& object = world.CreateGameObject(name, &parent);
    return static_cast<RectTransform&>(object.ReplaceTransform(std::make_unique<RectTransform>()));
}

// Anchors on the parent's opposite corners make the rectangle follow the parent's size. A positive
// minimum offset and a negative maximum offset pull the edges inwards.
void Stretch(RectTransform& rt, Vec2 offsetMin = {}, Vec2 offsetMax = {}) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.SetOffsetMin(offsetMin);
    rt.SetOffsetMax(offsetMax);
}

// A nested canvas that draws its subtree as a layer of its own, above the rest of its root.
void DrawAbove(GameObject& object, int sortingOrder) {
    auto* canvas = object.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    // Copies the root's layer name because canvases sort by layer value before sorting order; on a
    // different layer a high order alone would not decide. The search starts at the parent, since
    // this object now has a canvas itself.
    if (Canvas* root = object.Parent() ? object.Parent()->GetComponentInParent<Canvas>() : nullptr)
        canvas->sortingLayerName = root->rootCanvas()->sortingLayerName;
    canvas->sortingOrder = sortingOrder;
}

// An empty handle is simply reset, so Hide may run on a closed dropdown, as it does when OnDisable
// and OnDestroy both call it.
void Destroy(Ref<GameObject>& handle) {
    if (GameObject* object = handle.Get()) {
        // Gone from this frame's drawing and taps at once; freed at the end of the frame.
        object->SetActive(false);
        if (World* world = World::Current()) world->Destroy(*object);
    }
    handle.Reset();
}

} // namespace

std::int32_t Dropdown::ClampValue(std::int32_t v) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three options, 7 becomes 2 and -1 becomes 0.
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<std::int32_t>(options.size()) - 1);
}

void Dropdown::SetValue(std::int32_t newValue) {
    newValue = ClampValue(newValue);
    // Compared after clamping: with three options and value 2, a request for 9 becomes 2 and
    // notifies nobody.
    if (newValue == value) return;
    value = newValue;
    // Value and caption are both settled before listeners run, so a listener reading them finds
    // the new choice.
    RefreshShownValue();
    onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(std::int32_t newValue) {
    value = ClampValue(newValue);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options.push_back({t, nullptr});
    // The shown option can change here if the list was empty or value pointed past its end.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

// Clamps only for the lookup and leaves value as it is, so a number written straight into the
// field still finds an option to show. Without options the caption text is emptied.
void Dropdown::RefreshShownValue() {
    const DropdownOption* shown =
        options.empty() ? nullptr : &options[static_cast<std::size_t>(ClampValue(value))];
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->sprite = shown ? shown->image : Ref<Sprite>();
        image->SetEnabled(static_cast<bool>(image->sprite));
    }
}

void Dropdown::Show() {
    if (expanded_ || !IsActiveAndEnabled() || !interactable || options.empty()) return;
    // Set before building, so a further Show returns at once instead of creating a second list.
    expanded_ = true;
    BuildBlocker();
    BuildList();
}

void Dropdown::Hide() {
    expanded_ = false;
    Destroy(list_);
    Destroy(blocker_);
}

void Dropdown::Select(std::int32_t index) {
    // Closes before the value changes, so a listener that opens the dropdown again is not undone
    // by a late Hide. The tapped row is deactivated during its own click, but is freed only at the
    // end of the frame.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

// Covers the whole root canvas just under the list, so that a tap beside the list closes it
// instead of reaching what lies below.
void Dropdown::BuildBlocker() {
    World* world = World::Current();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!world || !canvas) return;
    RectTransform& blocker = MakeRect(*world, BlockerName, canvas->rootCanvas()->gameObject());
    Stretch(blocker);
    // Both objects are layers of their own: the blocker at 29999 lies over the rest of the UI, and
    // the list at 30000 over the blocker.
    DrawAbove(blocker.gameObject(), ListSortingOrder - 1);
    auto* catcher = blocker.gameObject().AddComponent<Image>();
    // Fully transparent, yet still a raycast target by default, so it catches taps while showing
    // nothing.
    catcher->color = {0, 0, 0, 0};
    auto* item = blocker.gameObject().AddComponent<DropdownItem>();
    // The index keeps its default of -1, which makes a tap call Hide instead of Select.
    item->owner = Ref<Dropdown>(this);
    blocker_ = Ref<GameObject>(&blocker.gameObject());
}

void Dropdown::BuildList() {
    World* world = World::Current();
    auto* box = ComponentCast<RectTransform>(&transform());
    if (!world || !box) return;
    const float height = itemHeight > 0 ? itemHeight : box->rect().height;
    RectTransform& list = MakeRect(*world, ListName, gameObject());
    // Hangs from the box's lower edge, as wide as the box.
    list.anchorMin = {0, 0};
    list.anchorMax = {1, 0};
    list.pivot = {0.5f, 1};
    const float border = std::max(0.0f, listBorder);
    // The size is relative to the anchors, so a width of 0 means exactly the box's width. Five
    // options of height 40 with a border of 2 need 5 * 40 + 2 * 2 = 204, growing downwards from
    // the pivot at the top.
    list.sizeDelta = {0, height * static_cast<float>(options.size()) + 2 * border};
    list.anchoredPosition = {0, 0};
    DrawAbove(list.gameObject(), ListSortingOrder);
    if (border > 0) {
        // The outline is the list's own picture showing around the rows; taps on it close the list.
        auto* outline = list.gameObject().AddComponent<Image>();
        outline->color = listBorderColor;
        outline->raycastTarget = false;
    }
    list_ = Ref<GameObject>(&list.gameObject());
    for (std::size_t i = 0; i < options.size(); ++i)
        BuildItem(list.gameObject(), static_cast<std::int32_t>(i), height, border);
}

void Dropdown::BuildItem(GameObject& list, std::int32_t index, float height, float border) {
    World* world = World::Current();
    RectTransform& row = MakeRect(*world, "Item" + std::to_string(index), list);
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    row.pivot = {0.5f, 1};
    // The anchors span the list, so the negative width leaves one border free on each side. With
    // border 2 and height 40, the row at index 1 starts at -2 - 40 = -42 from the list's top.
    row.sizeDelta = {-2 * border, height};
    row.anchoredPosition = {0, -border - height * static_cast<float>(index)};
    auto* background = row.gameObject().AddComponent<Image>();
    background->sprite = itemSprite;
    background->color = index == value ? itemSelectedColor : itemColor;
    auto* item = row.gameObject().AddComponent<DropdownItem>();
    item->owner = Ref<Dropdown>(this);
    item->index = index;

    const DropdownOption& option = options[static_cast<std::size_t>(index)];
    float textLeft = kTextPadding;
    if (option.image) {
        RectTransform& icon = MakeRect(*world, "Image", row.gameObject());
        icon.anchorMin = {0, 0.5f};
        icon.anchorMax = {0, 0.5f};
        icon.pivot = {0, 0.5f};
        icon.sizeDelta = {height * 0.8f, height * 0.8f};
        icon.anchoredPosition = {kTextPadding, 0};
        auto* picture = icon.gameObject().AddComponent<Image>();
        picture->sprite = option.image;
        picture->raycastTarget = false;
        // In a row 50 high the picture is 40 wide, so the label starts at 16 + 40 + 16 = 72
        // instead of 16.
        textLeft += height * 0.8f + kTextPadding;
    }
    RectTransform& label = MakeRect(*world, "Label", row.gameObject());
    Stretch(label, {textLeft, 0}, {-kTextPadding, 0});
    auto* text = label.gameObject().AddComponent<Text>();
    text->text = option.text;
    text->fontSize = itemFontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    // Label and picture both ignore raycasts, leaving the row's background, on the object that
    // holds the DropdownItem, to be hit.
    text->raycastTarget = false;
}

} // namespace engine
