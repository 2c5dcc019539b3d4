#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Shapes of a tween's progress over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, InBack, OutBack };

// The eased progress at `t` (clamped to [0, 1]); exactly 0 at 0 and exactly 1 at 1, so a tween
// lands on its end values without rounding drift. The back curves overshoot by the standard 1.70158.
float Evaluate(Ease ease, float t);

// Names as scene and template files write them ("OutBack"); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace engine
