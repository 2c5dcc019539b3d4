#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A piece of text and its style with the texture it rasterises to, rebuilt only when either
// changes, so a label that stays the same costs nothing per frame.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;

    void SetText(std::string text);
    void SetStyle(const TextStyle& style);
    const std::string& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }

    // Null for empty text.
    Texture* GetTexture();
    // The size of GetTexture's texture, measured without rasterising when it is not made yet:
    // a caller can leave text that would fall outside the screen unmade.
    Vec2 TextureSize();
    bool HasTexture() const { return texture_ != nullptr; }
    // The size the text wants, in reference pixels.
    Vec2 PreferredSize();

private:
    std::string text_;
    TextStyle style_;
    std::unique_ptr<Texture> texture_;
    bool dirty_ = true;
    Vec2 size_{};
    bool sizeDirty_ = true;
};

} // namespace engine
