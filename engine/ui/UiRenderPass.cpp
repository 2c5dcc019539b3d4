/*
 * Draws the UI's draw list: layers in list order, and within a layer its items, as textured quads
 * or text blocks. Corners go through ToPixels, which depends on the target size and the layer's
 * camera view, so Render stores both before it draws. Render also follows the current clip and
 * skips items whose clip comes out empty. Text blocks stay in labels_ from frame to frame, and
 * those of destroyed labels are dropped at the end. The constructor installs the font-based
 * measurer, so that layout and drawing both rely on FontLibrary or its text blocks.
 */
#include "engine/ui/UiRenderPass.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

// One white pixel, for graphics without a sprite texture. It is null when the surface cannot be
// created, and DrawMesh then leaves those graphics out.
std::unique_ptr<Texture> MakeWhiteTexture() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return Texture::FromSurface(std::move(surface));
}

TextStyle StyleOf(std::string_view font, int fontSize) {
    TextStyle style;
    style.font = std::string(font);
    style.fontSize = fontSize;
    return style;
}

float Length(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

float UiRenderPass::FontMeasurer::Width(std::string_view text, std::string_view font, int fontSize) const {
    return FontLibrary::Instance().PreferredSize(text, StyleOf(font, fontSize)).x;
}

float UiRenderPass::FontMeasurer::LineHeight(std::string_view font, int fontSize) const {
    return static_cast<float>(FontLibrary::Instance().LineHeight(StyleOf(font, fontSize)));
}

UiRenderPass::UiRenderPass(std::shared_ptr<const UiSystem> ui)
    : ui_(std::move(ui)), white_(MakeWhiteTexture()) {
    TextMeasurer::Install(&measurer_);
}

UiRenderPass::~UiRenderPass() {
    // Another measurer may have been installed since, and that one must stay. Withdrawing its own
    // keeps TextMeasurer from pointing at a destroyed member.
    if (&TextMeasurer::Current() == &measurer_) TextMeasurer::Install(nullptr);
}

SDL_FPoint UiRenderPass::ToPixels(const UiDrawLayer& layer, Vec3 world) const {
    if (layer.camera) return view_.ToPixels(world);
    // Overlay canvases are in screen pixels from the bottom left.
    const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, Screen::Width()));
    const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, Screen::Height()));
    return {world.x * sx, static_cast<float>(height_) - world.y * sy};
}

// The view passed in is not used, since each layer brings its own camera or none.
void UiRenderPass::Render(Renderer& renderer, const CameraView&) {
    if (!ui_) return;
    width_ = renderer.Width();
    height_ = renderer.Height();
    const UiDrawList& list = ui_->DrawList();
    for (const UiDrawLayer& layer : list.layers) {
        if (const Camera* camera = layer.camera.Get()) view_ = camera->View(width_, height_);
        // Every layer starts unclipped, which matches the renderer because the previous layer
        // cleared any clip it had set.
        std::int32_t clip = -1;
        bool visible = true;
        for (std::uint32_t i = layer.firstItem; i < layer.firstItem + layer.itemCount; ++i) {
            const UiDrawItem& item = list.items[i];
            Graphic* graphic = item.graphic.Get();
            // The graphic may have been destroyed after the list was built, which leaves its
            // reference empty.
            if (!graphic) continue;
            // Neighbouring items with the same clip share one ApplyClip call, and its result holds
            // until the clip index changes.
            if (item.clip != clip) {
                clip = item.clip;
                visible = ApplyClip(renderer, clip, layer);
            }
            if (!visible) continue;
            if (item.isText)
                DrawLabel(renderer, static_cast<Text&>(*graphic), layer);
            else
                DrawMesh(renderer, item, layer);
        }
        // Without this the last clip would also cut the next layer, or whatever is drawn after the
        // UI.
        if (clip >= 0) renderer.SetClipRect(nullptr);
    }
    ForgetDestroyedLabels();
}

bool UiRenderPass::ApplyClip(Renderer& renderer, std::int32_t clip, const UiDrawLayer& layer) {
    if (clip < 0) {
        renderer.SetClipRect(nullptr);
        return true;
    }
    const UiDrawList& list = ui_->DrawList();
    float left = 0, top = 0, right = static_cast<float>(width_), bottom = static_cast<float>(height_);
    // Walks from the innermost clip outwards and intersects them all with the target's area. A
    // destroyed rectangle sets no limit of its own, but its parents still count.
    for (; clip >= 0; clip = list.clips[static_cast<std::size_t>(clip)].parent) {
        RectTransform* rect = list.clips[static_cast<std::size_t>(clip)].rect.Get();
        if (!rect) continue;
        const auto corners = rect->GetWorldCorners();
        constexpr float kFar = std::numeric_limits<float>::max();
        // Starting from opposite extremes lets the first corner set all four bounds. A rotated
        // viewport thus clips to the upright box around its corners.
        float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
        for (const Vec3& corner : corners) {
            const SDL_FPoint p = ToPixels(layer, corner);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        left = std::max(left, x0);
        top = std::max(top, y0);
        right = std::min(right, x1);
        bottom = std::min(bottom, y1);
    }
    // Whole pixels, as the quads snap: a pixel belongs to the clip when its centre does.
    const SDL_Rect pixels{static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
                          static_cast<int>(std::round(right) - std::round(left)),
                          static_cast<int>(std::round(bottom) - std::round(top))};
    // Clips that do not overlap give a zero or negative size. The renderer then keeps its earlier
    // rectangle, which does no harm because Render skips these items until the clip changes.
    if (pixels.w <= 0 || pixels.h <= 0) return false;
    renderer.SetClipRect(&pixels);
    return true;
}

void UiRenderPass::DrawMesh(Renderer& renderer, const UiDrawItem& item, const UiDrawLayer& layer) {
    const UiDrawList& list = ui_->DrawList();
    const auto* image = dynamic_cast<const Image*>(item.graphic.Get());
    const Sprite* sprite = image ? image->activeSprite() : nullptr;
    const Texture* texture = sprite && sprite->GetTexture() ? sprite->GetTexture() : white_.get();
    if (!texture) return;
    const SDL_Rect source = sprite && sprite->GetTexture() ? sprite->Rect() : SDL_Rect{0, 0, 1, 1};
    const Material* material = item.graphic->preparedMaterial();
    // Meshes are made of quads (lower-left, upper-left, upper-right, lower-right; 6 indices).
    for (std::uint32_t q = item.firstIndex; q + 6 <= item.firstIndex + item.indexCount; q += 6) {
        const UiVertex& lowerLeft = list.vertices[list.indices[q]];
        const UiVertex& upperLeft = list.vertices[list.indices[q + 1]];
        const UiVertex& upperRight = list.vertices[list.indices[q + 2]];
        // The indices of a quad run 0, 1, 2, 2, 3, 0, so the fourth corner is at offset 4; offset
        // 3 repeats the upper right.
        const UiVertex& lowerRight = list.vertices[list.indices[q + 4]];
        const SDL_FPoint a = ToPixels(layer, lowerLeft.position), b = ToPixels(layer, upperLeft.position);
        const SDL_FPoint c = ToPixels(layer, upperRight.position), d = ToPixels(layer, lowerRight.position);
        QuadPlacement placement;
        // The lower-left vertex gives the colour for the whole quad.
        placement.color = lowerLeft.color;
        placement.grey = material && material->DrawsGrey();
        const float dx = d.x - a.x, dy = d.y - a.y;
        // Upright means that the bottom edge is level and the left edge vertical, within a
        // hundredth of a pixel to absorb rounding in the transforms.
        const bool axisAligned = std::abs(dy) < 0.01f && std::abs(b.x - a.x) < 0.01f;
        if (axisAligned) {
            // A mirrored mesh keeps its corners' texture coordinates: draw it flipped.
            placement.flipX = (upperRight.uv.x - lowerLeft.uv.x) * (c.x - a.x) < 0;
            // Pixel y grows downwards, so the operands are swapped against flipX: an upright quad
            // with a.y = 100 and c.y = 60 gives +40 and is not flipped.
            placement.flipY = (upperRight.uv.y - lowerLeft.uv.y) * (a.y - c.y) < 0;
            placement.dest = {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x),
                              std::abs(c.y - a.y)};
        } else {
            // A turned quad is described by its unrotated rectangle around the same centre plus an
            // angle. The edge lengths give its size, and the bottom edge gives the angle: dx = 10
            // and dy = 10 make 45 degrees.
            const float w = Length(a, d), h = Length(a, b);
            const SDL_FPoint centre{(a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f};
            placement.dest = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
            placement.angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
        }
        // The pivot is relative to dest, and the middle is what keeps the centre computed above in
        // place under rotation.
        placement.pivot = {placement.dest.w * 0.5f, placement.dest.h * 0.5f};
        if (placement.dest.w <= 0 || placement.dest.h <= 0 || placement.color.a <= 0) continue;
        renderer.DrawQuad(*texture, source, placement);
    }
}

void UiRenderPass::DrawLabel(Renderer& renderer, Text& text, const UiDrawLayer& layer) {
    RectTransform* rt = text.rectTransform();
    if (!rt || text.text.empty() || text.color.a <= 0) return;
    const auto corners = rt->GetWorldCorners();
    const SDL_FPoint a = ToPixels(layer, corners[0]), c = ToPixels(layer, corners[2]);
    const SDL_FRect box{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
    const UiRect rect = rt->rect();
    // Pixels per canvas unit: a rectangle 200 wide that covers 300 pixels gives 1.5. The text is
    // wrapped at the unscaled width and enlarged only when placed, so its line breaks do not
    // depend on the resolution.
    const float scale = rect.width > 0 ? box.w / rect.width : 1;

    // One block per label is kept across frames, keyed by the label's identity. The reference
    // stored beside it shows later whether the label still exists.
    auto [entry, added] = labels_.try_emplace(Ref<Text>(&text).Identity());
    if (added) entry->second.first = Ref<Text>(&text);
    TextBlock& block = entry->second.second;
    TextStyle style;
    style.font = text.font;
    style.fontSize = text.fontSize;
    style.color = text.color;
    style.alignment = text.alignment;
    style.wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    style.width = rect.width;
    style.lineSpacing = text.lineSpacing;
    // Style and text are compared first, so an unchanged label reuses its block as it is.
    if (!(block.Style() == style)) block.SetStyle(style);
    if (block.Text() != text.text) block.SetText(text.text);
    // A label wholly off the screen is not rasterised: a list of thousands of rows keeps textures
    // for the rows shown, not for every one.
    const Vec2 size = block.TextureSize();
    if (!OnScreen(Renderer::TextPlacement(box, size.x * scale, size.y * scale, style))) return;
    renderer.DrawText(block, box, scale);
}

// Counts the blocks that hold a texture now, which can be fewer than the entries: a label that has
// stayed off the screen has an entry too.
std::size_t UiRenderPass::RasterisedLabels() const {
    return static_cast<std::size_t>(std::count_if(
        labels_.begin(), labels_.end(), [](const auto& entry) { return entry.second.second.HasTexture(); }));
}

// Touching an edge is not enough: a rectangle that starts at x = width_ or ends at x = 0 shows no
// pixel.
bool UiRenderPass::OnScreen(const SDL_FRect& rect) const {
    return rect.x < static_cast<float>(width_) && rect.y < static_cast<float>(height_) &&
           rect.x + rect.w > 0 && rect.y + rect.h > 0;
}

// A reference to a destroyed label tests false. Without this step labels_ would go on holding the
// blocks of labels that no longer exist.
void UiRenderPass::ForgetDestroyedLabels() {
    std::erase_if(labels_, [](const auto& entry) { return !entry.second.first; });
}

} // namespace engine
