/*
 * Keeps two stale flags, one for the texture and one for the measured size, so text can be
 * measured without being rasterised. The setters raise both; GetTexture and TextureSize each clear
 * their own once they have done the work.
 */
#include "engine/render/TextBlock.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

// Defaulted here, where Texture is a complete type, because unique_ptr needs that to delete it.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;

void TextBlock::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = sizeDirty_ = true;
}

void TextBlock::SetStyle(const TextStyle& style) {
    // The colour is applied when drawing; only the shape of the text needs a new texture.
    TextStyle shape = style;
    shape.color = style_.color;
    if (!(shape == style_)) dirty_ = sizeDirty_ = true;
    style_ = style;
}

Texture* TextBlock::GetTexture() {
    if (dirty_) {
        texture_ = FontLibrary::Instance().Rasterise(text_, style_);
        dirty_ = false;
    }
    return texture_.get();
}

Vec2 TextBlock::TextureSize() {
    // A current texture gives its own size, so a sizeDirty_ still raised after GetTexture is not
    // consulted until the next change.
    if (!dirty_)
        return texture_ ? Vec2{static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())}
                        : Vec2{0, 0};
    if (sizeDirty_) {
        size_ = FontLibrary::Instance().TextureSize(text_, style_);
        sizeDirty_ = false;
    }
    return size_;
}

Vec2 TextBlock::PreferredSize() {
    return FontLibrary::Instance().PreferredSize(text_, style_);
}

} // namespace engine
