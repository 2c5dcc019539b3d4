#pragma once

#include "engine/core/Math.h"
#include "engine/render/SpriteImport.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/SettingsAsset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

// One entry of an atlas file: a name, a rectangle [x, y, w, h] in pixels from the texture's
// top-left corner, a pivot (fraction of the rectangle from its bottom-left corner) and, when it
// differs from the atlas's, its own pixels per unit.
struct SpriteFrame {
    std::string name;
    std::vector<int> rect;
    Vec2 pivot{0.5f, 0.5f};
    std::optional<PixelDensity> pixelsPerUnit;
};

template <> struct FieldCodec<SpriteFrame> {
    static void Read(const nlohmann::json& v, SpriteFrame& out, LoadContext& ctx) {
        if (!v.is_object())
            ctx.Fail("expected a sprite entry {\"name\", \"rect\", \"pivot\"}, found " + v.dump());
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "name")
                FieldCodec<std::string>::Read(it.value(), out.name, ctx);
            else if (it.key() == "rect")
                FieldCodec<std::vector<int>>::Read(it.value(), out.rect, ctx);
            else if (it.key() == "pivot")
                FieldCodec<Vec2>::Read(it.value(), out.pivot, ctx);
            else if (it.key() == "pixelsPerUnit")
                FieldCodec<PixelDensity>::Read(it.value(), out.pixelsPerUnit.emplace(), ctx);
            else
                ctx.Fail("sprite entry has an unknown member '" + it.key() + "'");
        }
        if (out.name.empty()) ctx.Fail("sprite entry without a name");
        if (out.rect.size() != 4 || out.rect[2] <= 0 || out.rect[3] <= 0)
            ctx.Fail("sprite '" + out.name + "' needs a rect [x, y, w, h] with a positive size");
    }
};

// A settings asset ({"type": "SpriteAtlas", "texture": "<png path>", "sprites": [...]}) whose
// sprites are found by name. Sprites are cut from the texture on first use. "pixelsPerUnit" (100)
// is every entry's unless the entry has its own; "filter" ("nearest") is the texture's.
class SpriteAtlas : public SettingsAsset {
public:
    std::string texture;
    std::vector<SpriteFrame> sprites;
    PixelDensity pixelsPerUnit;
    TextureFilter filter = TextureFilter::Nearest;

    ~SpriteAtlas() override;
    // Null (and one warning per name) when the atlas has no such entry or its texture is missing.
    Sprite* GetSprite(std::string_view name);
    int SpriteCount() const { return static_cast<int>(sprites.size()); }

    static void Register();

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> cut_;
    std::map<std::string, bool, std::less<>> warned_;
};

} // namespace engine
