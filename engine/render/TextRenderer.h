#pragma once

#include "engine/render/RenderComponent.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextStyle.h"

#include <string>

namespace engine {

// A text label in the world. The text's alignment also anchors it: "UpperLeft" puts the text's
// upper-left corner at the object's position. Sizes are reference pixels (100 to a unit).
class TextRenderer : public RenderComponent {
public:
    std::string text;
    std::string font;
    int fontSize = 24;
    Color color{};
    int alignment = static_cast<int>(TextAlignment::MiddleCenter); // a TextAlignment
    bool wrap = false;
    float width = 0; // box width for wrapping and alignment, in reference pixels

    void Draw(Renderer& renderer, const CameraView& view) override;
    TextBlock& Block();

    static void Register();

private:
    TextBlock block_;
};

} // namespace engine
