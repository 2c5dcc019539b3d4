#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DropdownOption {
    std::string text;
    Ref<Sprite> image;
};

// A list of options with one chosen (value, an index); the caption shows the chosen option.
// A tap opens the list below the box, drawn above the rest of the UI: tapping an option chooses
// it, tapping anywhere else closes the list.
class Dropdown : public Component, public IPointerClickHandler {
public:
    // Sorting orders of the open list and of the screen-wide catcher of taps beside it.
    static constexpr int ListSortingOrder = 30000;
    static constexpr const char* ListName = "DropdownList";
    static constexpr const char* BlockerName = "Blocker";

    bool interactable = true;
    std::vector<DropdownOption> options;
    // Written by content; code sets it through SetValue so that listeners hear of it.
    std::int32_t value = 0;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UiEvent<std::int32_t> onValueChanged;
    // How the open list looks; an item height of 0 is the box's own height.
    float itemHeight = 0;
    int itemFontSize = 24;
    Color itemColor{0.96f, 0.96f, 0.96f, 1};
    Color itemSelectedColor{0.78f, 0.88f, 1, 1};
    Color itemTextColor{0.196f, 0.196f, 0.196f, 1};
    Ref<Sprite> itemSprite;
    // An outline around the open list, this wide in canvas units (0: none), so that a list over
    // a background of its own colour still reads as a list.
    float listBorder = 0;
    Color listBorderColor{0.2f, 0.2f, 0.2f, 1};

    // Clamps to the options; invokes the list only when the value changes.
    void SetValue(std::int32_t newValue);
    void SetValueWithoutNotify(std::int32_t newValue);
    void AddOptions(const std::vector<std::string>& texts);
    // Removes every option; the value returns to 0 without notifying.
    void ClearOptions();
    void RefreshShownValue();

    // The open list; choosing from it closes it.
    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    void Select(std::int32_t index);
    // The open list's object (items "Item0", "Item1", ...), null while closed.
    GameObject* List() const { return list_.Get(); }

    void Awake() override { SetValueWithoutNotify(value); }
    void OnDisable() override { Hide(); }
    void OnDestroy() override { Hide(); }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::int32_t ClampValue(std::int32_t v) const;
    void BuildList();
    void BuildBlocker();
    void BuildItem(GameObject& list, std::int32_t index, float height, float border);
    bool expanded_ = false;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

// An option is "text" or {"text": "...", "image": "sprite path"}.
template <> struct FieldCodec<DropdownOption> {
    static void Read(const nlohmann::json& v, DropdownOption& out, LoadContext& ctx) {
        if (v.is_string()) {
            out = {v.get<std::string>(), nullptr};
            return;
        }
        if (!v.is_object()) ctx.Fail("an option must be a string or an object, found " + v.dump());
        for (const auto& [key, value] : v.items())
            if (key != "text" && key != "image") ctx.Fail("unknown option member '" + key + "'");
        if (v.contains("text")) FieldCodec<std::string>::Read(v["text"], out.text, ctx);
        if (v.contains("image")) FieldCodec<Ref<Sprite>>::Read(v["image"], out.image, ctx);
    }
};

} // namespace engine
