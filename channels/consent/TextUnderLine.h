#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Component;
class Text;
} // namespace engine

// Underlines a link text: when it first runs it puts a row of "_" under its label, in the same
// style, as wide as the text, that ignores pointer hits.
class TextUnderLine : public engine::Component {
public:
    static constexpr const char* UnderlineName = "Underline";

    engine::Ref<engine::Text> txt;
    // The pointer listener of the link (the click itself is bound in the scene).
    engine::Ref<engine::Component> mEventTrigger;

    void Start() override;

    // How many "_" span `textWidth`: the ratio rounded half to even, at least one.
    static int UnderscoreCount(float textWidth, float underscoreWidth);

    static void Register();

private:
    engine::Text& MakeUnderline(const engine::Text& label);
};
