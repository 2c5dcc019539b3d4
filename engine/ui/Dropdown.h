#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
class Dropdown : public Component {
public:
    bool interactable = true;
    std::vector<DropdownOption> options;
    // Written by content; code sets it through SetValue so that listeners hear of it.
    std::int32_t value = 0;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UiEvent<std::int32_t> onValueChanged;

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
    void Hide() { expanded_ = false; }
    void Select(std::int32_t index);

    void Awake() override { SetValueWithoutNotify(value); }

private:
    std::int32_t ClampValue(std::int32_t v) const;
    bool expanded_ = false;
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
