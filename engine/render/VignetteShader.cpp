#include "engine/render/VignetteShader.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace engine {

namespace {

// The fade is the same picture for every centre and size once measured in units of the outer
// radius; only the share of it that is lit differs. So it is drawn once per share (rounded to
// kRatioSteps) as a white stamp whose alpha is the darkness, and scaled onto the image.
constexpr int kStampSize = 512;
constexpr int kRatioSteps = 128;

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

std::unique_ptr<Texture> MakeStamp(float litShare) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kStampSize, kStampSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const float half = kStampSize * 0.5f;
    for (int y = 0; y < kStampSize; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < kStampSize; ++x) {
            const float distance = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float darkness = SmoothStep((distance - litShare) / (1 - litShare));
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(darkness * 255 + 0.5f);
        }
    }
    return Texture::FromSurface(std::move(surface));
}

const Texture* Stamp(float litShare) {
    static std::map<int, std::unique_ptr<Texture>> stamps;
    const int step = std::clamp(static_cast<int>(std::lround(litShare * kRatioSteps)), 0, kRatioSteps - 1);
    auto& stamp = stamps[step];
    if (!stamp) stamp = MakeStamp(static_cast<float>(step) / kRatioSteps);
    return stamp.get();
}

void FillRect(Renderer& renderer, float x0, float y0, float x1, float y1, const SDL_Color& color) {
    if (x1 <= x0 || y1 <= y0) return;
    const std::array<SDL_Vertex, 4> corners{{
        {{x0, y0}, color, {0, 0}},
        {{x1, y0}, color, {0, 0}},
        {{x1, y1}, color, {0, 0}},
        {{x0, y1}, color, {0, 0}},
    }};
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(nullptr, corners.data(), 4, kQuad.data(), 6);
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

float VignetteShader::LitRadius(float strength) {
    return std::max(0.0f, 0.75f - 0.5f * strength);
}

float VignetteShader::Darkness(float distance, float strength, float softness) {
    if (strength <= 0) return 0;
    const float lit = LitRadius(strength);
    const float fade = std::max(softness, 1e-4f);
    return SmoothStep((distance - lit) / fade);
}

void VignetteShader::Draw(Renderer& renderer, const RenderImage& source, const Material& material) {
    renderer.DrawImage(source);
    const Color color = material.GetColor(kColor, {0, 0, 0, 1});
    const Vec4 center = material.GetVector(kCenter, {0.5f, 0.5f, 0, 0});
    const Vec4 settings = material.GetVector(kSettings, {1, 0.01f, 0, 0});
    // The lowest strength an author can set is the switch that takes the darkness away, even with
    // the centre off the picture.
    if (settings.x <= 0 || color.a <= 0 || source.width <= 0 || source.height <= 0) return;

    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    // Screen-relative y runs up; the image's pixel rows run down.
    const float cx = center.x * w, cy = (1 - center.y) * h;
    const float lit = LitRadius(settings.x) * h;
    const float outer = lit + std::max(settings.y * h, 1.0f);
    const float farthest = std::hypot(std::max(cx, w - cx), std::max(cy, h - cy));
    if (farthest <= lit) return; // the whole image is lit

    // The stamp's square on whole pixels, so that the plain fills around it meet it exactly.
    const float x0 = std::round(cx - outer), x1 = std::round(cx + outer);
    const float y0 = std::round(cy - outer), y1 = std::round(cy + outer);
    const bool stampShows = x1 > 0 && x0 < w && y1 > 0 && y0 < h;
    if (stampShows) {
        if (const Texture* stamp = Stamp(lit / outer)) {
            QuadPlacement q;
            q.dest = {x0, y0, x1 - x0, y1 - y0};
            q.color = color;
            renderer.DrawQuad(*stamp, SDL_Rect{0, 0, kStampSize, kStampSize}, q);
        }
    }
    const SDL_Color fill{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (!stampShows) {
        FillRect(renderer, 0, 0, w, h, fill);
        return;
    }
    const float top = std::clamp(y0, 0.0f, h), bottom = std::clamp(y1, 0.0f, h);
    FillRect(renderer, 0, 0, w, top, fill);
    FillRect(renderer, 0, bottom, w, h, fill);
    FillRect(renderer, 0, top, std::clamp(x0, 0.0f, w), bottom, fill);
    FillRect(renderer, std::clamp(x1, 0.0f, w), top, w, bottom, fill);
}

} // namespace engine
