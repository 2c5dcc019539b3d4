#pragma once

#include "engine/core/Math.h"
#include "engine/resources/FieldCodec.h"

#include <string_view>

namespace engine {

enum class TextureFilter { Nearest, Linear };

// Texture pixels per world unit. Content names a number above zero; art drawn at 200 shows at half
// its pixel size, in the world and in the UI alike.
struct PixelDensity {
    static constexpr float kDefault = 100;
    float value = kDefault;
};

// How a whole PNG becomes a sprite. Optional JSON files say it: "sprites.json" in the PNG's folder
// or any folder above it (a nearer one overrides the members it names) and "<Name>.sprite.json"
// beside the PNG, which has the last word. Members: "pixelsPerUnit", "pivot", "filter".
struct SpriteImport {
    PixelDensity pixelsPerUnit;
    Vec2 pivot{0.5f, 0.5f};
    TextureFilter filter = TextureFilter::Nearest;

    // A file that cannot be used warns once, naming itself and the member, and is skipped whole.
    static SpriteImport ForPng(std::string_view path);
};

template <> struct FieldCodec<PixelDensity> {
    static void Read(const nlohmann::json& v, PixelDensity& out, LoadContext& ctx) {
        if (!v.is_number() || !(v.get<float>() > 0))
            ctx.Fail("pixelsPerUnit must be a number above 0, found " + v.dump());
        out.value = v.get<float>();
    }
};

template <> struct FieldCodec<TextureFilter> {
    static void Read(const nlohmann::json& v, TextureFilter& out, LoadContext& ctx) {
        if (v == "linear")
            out = TextureFilter::Linear;
        else if (v == "nearest")
            out = TextureFilter::Nearest;
        else
            ctx.Fail("filter must be \"linear\" or \"nearest\", found " + v.dump());
    }
};

} // namespace engine
