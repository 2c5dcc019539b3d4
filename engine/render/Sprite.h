#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteImport.h"
#include "engine/resources/FieldCodec.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace engine {

class Texture;

// A rectangle of a texture with a pivot. The rectangle is in texture pixels from the top-left
// corner; the pivot is a fraction of the rectangle from its bottom-left corner ((0.5, 0.5) is
// the centre). Its pixels per unit (100 unless its atlas or import settings say otherwise) give its
// world size, and its native UI size: world size times kPixelsPerUnit canvas pixels.
class Sprite : public Object {
public:
    static constexpr float kPixelsPerUnit = PixelDensity::kDefault;

    static std::unique_ptr<Sprite> Create(Texture& texture, SDL_Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kPixelsPerUnit);

    // A sprite by resource path: a whole PNG ("Sprites/Door", shaped by its SpriteImport settings) or
    // an atlas entry ("SpriteAtlas/ItemAtlas/Key"). A missing one logs one warning naming the path and
    // gives null.
    static Sprite* Find(std::string_view path);

    Texture* GetTexture() const { return texture_.Get(); }
    const SDL_Rect& Rect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vec2 Size() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }

private:
    Sprite() = default;
    Ref<Texture> texture_;
    SDL_Rect rect_{};
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kPixelsPerUnit;
};

// Content files name a sprite by its resource path; a missing one is warned about and left empty
// rather than failing the whole scene, so the rest of the room still draws.
template <> struct FieldCodec<Ref<Sprite>> {
    static void Read(const nlohmann::json& v, Ref<Sprite>& out, LoadContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out.Reset();
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a sprite path, found " + v.dump());
        out = Ref<Sprite>(Sprite::Find(v.get<std::string>()));
    }
};

} // namespace engine
