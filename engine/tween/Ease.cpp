/*
 * Bends linear progress along a curve and converts curves to and from names. Evaluate settles both
 * ends itself, so the formulas see only values strictly between 0 and 1. A new curve needs an enum
 * value, a row in kNames and a case in the switch; without the case it would run as linear.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;

constexpr std::array<std::pair<Ease, std::string_view>, 8> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
}};

float InBack(float t) {
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}

// InBack turned around, 1 - InBack(1 - t): at t = 0.5 it gives about 1.088, already past the end
// value, where InBack gives about -0.088.
float OutBack(float t) {
    const float u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}
} // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0; // NaN lands at the start too
    if (t >= 1) return 1;
    const float u = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - u * u;
    case Ease::InOutQuad:
        // The halves meet at 0.5: both formulas give 0.5 there.
        return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::OutCubic:
        return 1 - u * u * u;
    case Ease::OutQuart:
        return 1 - u * u * u * u;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, text] : kNames)
        if (value == ease) return text;
    return "Linear";
}

} // namespace engine
