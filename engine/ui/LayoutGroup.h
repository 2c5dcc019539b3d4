#pragma once

#include "engine/core/Component.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
template <> struct FieldCodec<RectOffset> {
    static void Read(const nlohmann::json& v, RectOffset& out, LoadContext& ctx) {
        if (v.is_array() && v.size() == 4) {
            int* sides[] = {&out.left, &out.right, &out.top, &out.bottom};
            for (std::size_t i = 0; i < 4; ++i)
                FieldCodec<int>::Read(v[i], *sides[i], ctx);
            return;
        }
        if (!v.is_object()) ctx.Fail("expected [left, right, top, bottom], found " + v.dump());
        for (const auto& [key, value] : v.items()) {
            if (key == "left")
                FieldCodec<int>::Read(value, out.left, ctx);
            else if (key == "right")
                FieldCodec<int>::Read(value, out.right, ctx);
            else if (key == "top")
                FieldCodec<int>::Read(value, out.top, ctx);
            else if (key == "bottom")
                FieldCodec<int>::Read(value, out.bottom, ctx);
            else
                ctx.Fail("unknown padding member '" + key + "'");
        }
    }
};

// Places the active child rectangles of its object. The UI pass runs it once a frame, parents
// before children; code that needs positions at once calls SetLayout.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetLayout();

protected:
    virtual void Arrange(const UiRect& area, const std::vector<RectTransform*>& children) = 0;
    // Puts a child at (x from the left, y from the top) of this rectangle with the size given.
    void PlaceChild(RectTransform& child, float x, float y, float width, float height) const;
    // Where content of `required` length starts along an axis (0 = x from the left, 1 = y
    // from the top), after padding and by the child alignment.
    float StartOffset(int axis, float required, const UiRect& area) const;
    static Vec2 PreferredSize(RectTransform& child);

private:
    std::vector<RectTransform*> children_; // rebuilt each layout; keeps its capacity
};

} // namespace engine
