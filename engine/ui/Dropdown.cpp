#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

std::int32_t Dropdown::ClampValue(std::int32_t v) const {
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<std::int32_t>(options.size()) - 1);
}

void Dropdown::SetValue(std::int32_t newValue) {
    newValue = ClampValue(newValue);
    if (newValue == value) return;
    value = newValue;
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
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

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
    if (IsActiveAndEnabled() && interactable && !options.empty()) expanded_ = true;
}

void Dropdown::Select(std::int32_t index) {
    Hide();
    SetValue(index);
}

} // namespace engine
