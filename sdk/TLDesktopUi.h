#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
} // namespace engine

// Building blocks of what the desktop stand-ins draw (dialogs, ads): plain rectangles, images and
// labels on a canvas of their own, laid out for a 720x1280 screen and scaled to fit others.
struct TLDesktopUi {
    static constexpr float ReferenceWidth = 720;
    static constexpr float ReferenceHeight = 1280;

    // A screen-overlay canvas under `host` on the UI sorting layer, drawn at `sortingOrder`.
    static engine::GameObject& MakeCanvas(engine::World& world, const std::string& name,
                                          engine::GameObject& host, int sortingOrder);
    // Canvas units per screen pixel for the current screen.
    static float ScaleFactor();
    static engine::RectTransform& MakeRect(engine::World& world, const std::string& name,
                                           engine::GameObject& parent);
    static void Stretch(engine::RectTransform& rt, engine::Vec2 offsetMin = {}, engine::Vec2 offsetMax = {});
    static engine::Image& AddImage(engine::RectTransform& rt, engine::Color color);
    static engine::Text& AddText(engine::RectTransform& rt, const std::string& text, int size,
                                 engine::Color color);
};
