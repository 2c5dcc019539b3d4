/*
 * Turns quads, meshes, clips and target changes into SDL calls. DrawQuad picks an uploaded variant
 * of the texture and builds a command; Submit then records it, adds it to the current batch or
 * executes it at once, depending on the mode. Recorded commands run later, in order, through
 * Rasterise, which may swap a scaled copy for a kept stretch. Commands hold raw SDL textures owned
 * by uploads_, so a recording must be replayed or cleared before uploads are freed, and a waiting
 * batch must be drawn before anything else touches the target.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/VisibleRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps first, then rounds to nearest by adding a half: 0.5 gives 127.5 + 0.5, so 128, and values
// above 1 stay at 255.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

constexpr int kPurgeEveryFrames = 120;

// Whole-pixel edges: a 64-pixel sprite that lands at 63.9999 wide would otherwise be truncated
// to 63 and go through the scaling blit, and neighbouring tiles would leave seams.
SDL_FRect SnapToPixels(const SDL_FRect& r) {
    // The edges are rounded, not the size. A tile at x 10.4 and 20.3 wide spans 10 to 31, so it
    // becomes 21 wide, and its neighbour starting at 30.7 also begins at 31.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// Upload variants: 4 is grey, 1 colour-modulated, 2 alpha-modulated, 8 drawn as a mesh. SDL's software
// blitter rebuilds a surface's blit, allocating, whenever modulation is switched on or off on it, so the
// software renderer gives each combination its own copy and no draw switches one. 16 samples the
// nearest pixel: through a graphics driver, a linear texture drawn at its own size at whole pixels
// samples every pixel at its centre, where both filters give that pixel, and nearest costs a
// software rasteriser less.
constexpr int kGreyVariant = 4;
constexpr int kColourModVariant = 1;
constexpr int kAlphaModVariant = 2;
constexpr int kMeshVariant = 8;
constexpr int kNearestVariant = 16;

int VariantOf(bool grey, SDL_Color mods, bool perModulation) {
    int variant = grey ? kGreyVariant : 0;
    // Without a copy per modulation, tinted and plain draws share one texture, and only grey needs
    // its own pixels.
    if (!perModulation) return variant;
    if (mods.r != 255 || mods.g != 255 || mods.b != 255) variant |= kColourModVariant;
    if (mods.a != 255) variant |= kAlphaModVariant;
    return variant;
}

bool EveryPixelOpaque(const SDL_Surface& surface) {
    // Other formats, and surfaces that need locking, count as not opaque. That answer only forgoes
    // the plain copy; it cannot change the picture.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&surface)) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

bool Inside(const SDL_FRect& r, const SDL_Rect& bounds) {
    return r.x >= static_cast<float>(bounds.x) && r.y >= static_cast<float>(bounds.y) &&
           r.x + r.w <= static_cast<float>(bounds.x + bounds.w) &&
           r.y + r.h <= static_cast<float>(bounds.y + bounds.h);
}

bool Covers(const SDL_FRect& r, int width, int height) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(width) &&
           r.y + r.h >= static_cast<float>(height);
}

} // namespace

// A software renderer both defers its drawing and takes the shortcuts. The draw blend mode set
// here is the one untextured meshes use, and it belongs to the SDL renderer, so ReplaceNative has
// to set it again.
SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr target, bool software)
    : target_(std::move(target)), renderer_(std::move(renderer)), deferred_(software), shortcuts_(software) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    last_ = nullptr;
    uploads_.clear();
}

void SdlRenderer::BatchCopies() {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, batching stays off and copies are drawn one by one.
    batching_ = !deferred_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

// What is still waiting is drawn on the old renderer first, because those commands point at its
// textures. The textures are then released before the assignment to renderer_ destroys the
// renderer they belong to. The new one starts unclipped, so clipped_ is reset to match.
void SdlRenderer::ReplaceNative(RendererPtr renderer) {
    DrawBatch();
    Rasterise();
    last_ = nullptr;
    uploads_.clear();
    stretches_ = ScaledCopyCache();
    for (ImageTarget& image : images_)
        image = ImageTarget();
    clipped_ = false;
    renderer_ = std::move(renderer);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    BatchCopies();
}

void SdlRenderer::DrawEachCallAtOnce() {
    Rasterise();
    deferred_ = false;
    shortcuts_ = false;
    batching_ = false;
    last_ = nullptr;
    // The kept uploads carry opacity flags and blend modes chosen while the shortcuts were on, so
    // they are made afresh.
    uploads_.clear();
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_.get(), &w, &h);
    // SDL answers a logical size of 0 when none is set; the real output size is used then.
    if (w == 0) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_.get(), &w, &h);
    if (h == 0) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

// The recording is emptied before dead uploads and old stretches are freed, since its commands may
// still point at them. A frame that was recorded but never read is dropped here without having
// been rasterised.
void SdlRenderer::BeginFrame(Color clear) {
    recorded_.Clear();
    replayed_ = 0;
    if (purgeDue_) DropDeadUploads();
    stretches_.NextFrame();
    ClearTarget(clear);
}

void SdlRenderer::ClearTarget(Color clear) {
    // Lifting the clip first makes each new frame or camera image start unclipped, in clipped_ as
    // well as in SDL.
    SetClipRect(nullptr);
    RecordedFrame::Command c;
    c.kind = RecordedFrame::Kind::Clear;
    c.color = {Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a)};
    Submit(c);
}

// Paint order is kept by drawing the batch before anything that cannot join it. For copies of A,
// A, B and then a clip, the two of A are drawn when B arrives, and B is drawn before the clip
// takes effect.
void SdlRenderer::Submit(const RecordedFrame::Command& command) {
    if (deferred_) {
        recorded_.Add(command);
        return;
    }
    if (batching_ && command.kind == RecordedFrame::Kind::Copy && !command.turned) {
        if (batch_.Texture() != command.texture) DrawBatch();
        batch_.Add(command.texture, command.textureWidth, command.textureHeight, command.source, command.dest,
                   command.color);
        return;
    }
    DrawBatch();
    Execute(command);
}

void SdlRenderer::DrawBatch() {
    if (!batch_.Empty()) batch_.Draw(*renderer_);
}

void SdlRenderer::Execute(const RecordedFrame::Command& c) {
    SDL_Renderer* r = renderer_.get();
    switch (c.kind) {
    case RecordedFrame::Kind::Clear:
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(r);
        break;
    case RecordedFrame::Kind::Copy:
        // Modulation sticks to an SDL texture, so each copy sets its own and does not inherit the
        // tint of the draw before.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (c.turned)
            SDL_RenderCopyExF(r, c.texture, &c.source, &c.dest, c.angle, &c.pivot, c.flip);
        else
            SDL_RenderCopyF(r, c.texture, &c.source, &c.dest);
        break;
    case RecordedFrame::Kind::Geometry:
        // Meshes reach this point only from a recording, so their vertices are looked up in
        // recorded_; DrawGeometry calls DrawMesh itself when drawing at once.
        DrawMesh(c.texture, recorded_.Vertices(c), c.vertexCount, recorded_.Indices(c), c.indexCount);
        break;
    case RecordedFrame::Kind::Clip:
        SDL_RenderSetClipRect(r, c.clipped ? &c.clip : nullptr);
        break;
    case RecordedFrame::Kind::IntoImage:
        SDL_SetRenderTarget(r, images_[c.slot].texture.get());
        break;
    case RecordedFrame::Kind::IntoFrame:
        SDL_SetRenderTarget(r, nullptr);
        break;
    case RecordedFrame::Kind::Image:
        if (SDL_Texture* image = images_[c.slot].texture.get()) SDL_RenderCopy(r, image, nullptr, nullptr);
        break;
    }
}

void SdlRenderer::DrawMesh(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    // The vertices carry the tint. Where meshes and copies share a variant, a copy may have left
    // its modulation on the texture, so it is reset to neutral.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices, vertexCount, indices, indices ? indexCount : 0);
}

// Continues from replayed_, so reading twice does not draw twice: after 10 commands are drawn and
// 2 more recorded, only those 2 run. A clear that is the last command so far is executed, since
// nothing is known to cover it.
void SdlRenderer::Rasterise() {
    const auto commands = recorded_.Commands();
    if (replayed_ == commands.size()) return;
    for (; replayed_ < commands.size(); ++replayed_) {
        const RecordedFrame::Command& c = commands[replayed_];
        const bool hidden = c.kind == RecordedFrame::Kind::Clear && replayed_ + 1 < commands.size() &&
                            HidesWholeTarget(commands[replayed_ + 1]);
        if (hidden) continue;
        if (c.stretchOf == 0) {
            Execute(c);
            continue;
        }
        // The stretch is put into a copy of the command, so the recording itself stays as it was
        // made.
        RecordedFrame::Command stretched = c;
        UsePrestretched(stretched);
        Execute(stretched);
    }
    Flush();
}

// A clear right before an opaque copy over the whole target changes no pixel. (Clears clip nothing.)
bool SdlRenderer::HidesWholeTarget(const RecordedFrame::Command& next) const {
    // An opaque copy has no alpha modulation either, because BlendOf gives such a variant the
    // blending mode.
    return next.kind == RecordedFrame::Kind::Copy && next.opaque && !next.turned &&
           Covers(next.dest, Width(), Height());
}

SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface& surface, TextureFilter filter) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), &surface);
    if (!texture) {
        Log::Error("Could not upload a texture: " + std::string(SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture,
                            filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

// Runs of draws from one texture skip the map lookup through last_. Pointers to the map's elements
// survive growth but not erasure, so whoever erases from uploads_ must reset last_ too.
SdlRenderer::Upload* SdlRenderer::UploadOf(const Texture& texture) {
    const std::int64_t id = texture.InstanceId();
    if (last_ && lastId_ == id) return last_;
    auto it = uploads_.find(id);
    if (it == uploads_.end()) {
        Upload fresh;
        fresh.source = Ref<Texture>(const_cast<Texture*>(&texture));
        fresh.opaque = shortcuts_ && EveryPixelOpaque(texture.Surface());
        it = uploads_.emplace(id, std::move(fresh)).first;
    }
    last_ = &it->second;
    lastId_ = id;
    return last_;
}

// Colour modulation alone keeps the plain copy, but an opaque texture drawn at alpha 128 has to
// blend with what lies beneath.
SDL_BlendMode SdlRenderer::BlendOf(const Upload& upload, int variant) {
    // Opaque pixels blend to themselves: the blitter's plain copy gives the same frame, faster.
    return upload.opaque && !(variant & (kAlphaModVariant | kMeshVariant)) ? SDL_BLENDMODE_NONE
                                                                           : SDL_BLENDMODE_BLEND;
}

// Makes each variant on its first use. The flags add up to at most 31, within the 32 slots. A
// failed upload leaves its slot empty, so the next draw tries again.
SDL_Texture* SdlRenderer::Uploaded(const Texture& texture, int variant) {
    Upload& upload = *UploadOf(texture);
    TexturePtr& slot = upload.variants[variant];
    if (!slot) {
        slot.reset(MakeTexture(variant & kGreyVariant ? texture.GreySurface() : texture.Surface(),
                               variant & kNearestVariant ? TextureFilter::Nearest : texture.Filter()));
        if (slot) SDL_SetTextureBlendMode(slot.get(), BlendOf(upload, variant));
    }
    return slot.get();
}

// On an 800 x 600 target, a 64-pixel sprite drawn 128 wide at x 700 ends at 828 and qualifies with
// either filter. At x 100, well inside, it qualifies only with the linear filter and only if the
// current clip does not cut it. Copies at their source's size need no stretch.
bool SdlRenderer::StretchGivesSamePixels(const Texture& texture, const RecordedFrame::Command& c) const {
    const int w = static_cast<int>(c.dest.w), h = static_cast<int>(c.dest.h);
    if (w <= 0 || h <= 0 || (w == c.source.w && h == c.source.h)) return false;
    const SDL_Rect bounds{0, 0, texture.Width(), texture.Height()};
    const SDL_FRect source{static_cast<float>(c.source.x), static_cast<float>(c.source.y),
                           static_cast<float>(c.source.w), static_cast<float>(c.source.h)};
    if (c.source.w <= 0 || c.source.h <= 0 || !Inside(source, bounds)) return false;
    // SDL stretches a scaled copy that crosses the target's edge whole into a temporary surface
    // first. One inside the target it first cuts to the clip rectangle, which samples differently,
    // and with the nearest filter it samples through the general blitter, differently again.
    const bool linear = texture.Filter() == TextureFilter::Linear;
    return !Inside(c.dest, SDL_Rect{0, 0, Width(), Height()}) ||
           (linear && !(clipped_ && !Inside(c.dest, clip_)));
}

// Each early return leaves the command on its ordinary upload, which still draws the scaled copy.
// The texture is reached through the upload's reference, because it may have died between
// recording and rasterising.
void SdlRenderer::UsePrestretched(RecordedFrame::Command& c) {
    const auto found = uploads_.find(c.stretchOf);
    if (found == uploads_.end()) return;
    const Texture* texture = found->second.source.Get();
    if (!texture) return;
    const int w = static_cast<int>(c.dest.w), h = static_cast<int>(c.dest.h);
    const ScaledCopyCache::Key key{c.stretchOf, c.source.x, c.source.y, c.source.w,
                                   c.source.h,  w,          h,          c.variant};
    SDL_Surface& pixels = c.variant & kGreyVariant ? texture->GreySurface() : texture->Surface();
    const bool linear = texture->Filter() == TextureFilter::Linear;
    SDL_Texture* stretched =
        stretches_.Get(*renderer_, key, *texture, pixels, linear, BlendOf(found->second, c.variant));
    if (!stretched) return;
    c.texture = stretched;
    // The stretch already has the drawn size, so its whole area is copied one pixel to one.
    c.source = {0, 0, w, h};
    c.textureWidth = w;
    c.textureHeight = h;
}

bool SdlRenderer::DrawnAtSourceSize(const RecordedFrame::Command& c) const {
    if (c.dest.w != static_cast<float>(c.source.w) || c.dest.h != static_cast<float>(c.source.h))
        return false;
    // A logical size can make SDL scale everything: at a scale of 1.5 a 64-pixel copy covers 96
    // output pixels, where nearest and linear sampling differ.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_.get(), &scaleX, &scaleY);
    return scaleX == 1.0f && scaleY == 1.0f;
}

const SDL_Rect& SdlRenderer::VisibleOf(const Texture& texture) {
    Upload& upload = *UploadOf(texture);
    // The pixels are scanned once per texture and the result is kept with its upload.
    if (!upload.visibleKnown) {
        upload.visible = VisibleRect::Of(texture.Surface());
        upload.visibleKnown = true;
    }
    return upload.visible;
}

// The order matters: the tint is turned into bytes first because the variant depends on it, and
// trimming comes before the upload so that a copy Trim rejects creates no SDL texture.
void SdlRenderer::DrawQuad(const Texture& texture, const SDL_Rect& source, const QuadPlacement& q) {
    RecordedFrame::Command c;
    c.kind = RecordedFrame::Kind::Copy;
    if (q.grey) {
        // The tint is greyed too, so that grey mode stays grey whatever the tint.
        const Uint8 luma = Channel(q.color.r * 0.299f + q.color.g * 0.587f + q.color.b * 0.114f);
        c.color = {luma, luma, luma, Channel(q.color.a)};
    } else {
        c.color = {Channel(q.color.r), Channel(q.color.g), Channel(q.color.b), Channel(q.color.a)};
    }
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    c.source = source;
    c.dest = SnapToPixels(q.dest);
    if (q.angle != 0 || flip != 0) {
        c.turned = true;
        c.angle = q.angle;
        c.flip = static_cast<SDL_RendererFlip>(flip);
        // The pivot is relative to the corner, which snapping may have moved. With x 10.4 snapped
        // to 10, a pivot of 32 becomes 32.4, so the rotation centre stays at 42.4.
        c.pivot = {q.pivot.x + q.dest.x - c.dest.x, q.pivot.y + q.dest.y - c.dest.y};
    }
    int variant = VariantOf(q.grey, c.color, shortcuts_);
    if (batching_ && !c.turned && DrawnAtSourceSize(c)) {
        if (!VisibleRect::Trim(VisibleOf(texture), c.source, c.dest)) return;
        if (texture.Filter() == TextureFilter::Linear) variant |= kNearestVariant;
    }
    // The ordinary upload is made even for a copy that may use a stretch, as the fallback when no
    // stretch can be had.
    c.texture = Uploaded(texture, variant);
    if (!c.texture) return;
    c.textureWidth = texture.Width();
    c.textureHeight = texture.Height();
    c.opaque = BlendOf(*UploadOf(texture), variant) == SDL_BLENDMODE_NONE;
    if (shortcuts_ && deferred_ && !c.turned && StretchGivesSamePixels(texture, c)) {
        c.stretchOf = texture.InstanceId();
        c.variant = variant;
    }
    Submit(c);
}

void SdlRenderer::DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, bool grey) {
    if (!vertices || vertexCount <= 0) return;
    // Meshes blend by their vertices' alpha, so they never take an opaque texture's plain copy.
    const int variant = (grey ? kGreyVariant : 0) | (shortcuts_ ? kMeshVariant : 0);
    SDL_Texture* native = texture ? Uploaded(*texture, variant) : nullptr;
    // Passing null on would fill the mesh with bare vertex colours, so a mesh whose texture failed
    // to upload is skipped.
    if (texture && !native) return;
    if (deferred_) {
        recorded_.AddGeometry(native, vertices, vertexCount, indices, indexCount);
        return;
    }
    // The waiting copies were called for earlier, so they must land beneath the mesh.
    DrawBatch();
    DrawMesh(native, vertices, vertexCount, indices, indexCount);
}

void SdlRenderer::SetClipRect(const SDL_Rect* rect) {
    RecordedFrame::Command c;
    c.kind = RecordedFrame::Kind::Clip;
    c.clipped = rect != nullptr;
    if (rect) c.clip = *rect;
    // While recording, SDL's own clip lags behind the calls, so the current one is tracked here
    // for StretchGivesSamePixels.
    clipped_ = c.clipped;
    clip_ = c.clip;
    Submit(c);
}

void SdlRenderer::Flush() {
    SDL_RenderFlush(renderer_.get());
}

// A deferred frame draws nothing here; Rasterise draws and flushes it when its pixels are wanted.
void SdlRenderer::EndFrame() {
    DrawBatch();
    if (!deferred_) Flush();
    // Purged as the next frame begins: the recorded frame may still draw a texture that died since.
    if (++framesSincePurge_ >= kPurgeEveryFrames) {
        framesSincePurge_ = 0;
        purgeDue_ = true;
    }
}

void SdlRenderer::DropDeadUploads() {
    purgeDue_ = false;
    // last_ may point at an entry about to be erased.
    last_ = nullptr;
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.source; });
}

// Reuses the slot's picture while the size matches and makes a new one after a resize. On failure
// the slot stays empty, so each later call tries again, though the warning is logged only once per
// run.
SDL_Texture* SdlRenderer::ImageTexture(int slot, int width, int height) {
    ImageTarget& image = images_[slot];
    if (image.texture && image.width == width && image.height == height) return image.texture.get();
    image.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          width, height));
    image.width = image.texture ? width : 0;
    image.height = image.texture ? height : 0;
    if (!image.texture) {
        static bool warned = false;
        if (!warned)
            Log::Warning("No camera image (image effects are skipped): " + std::string(SDL_GetError()));
        warned = true;
        return nullptr;
    }
    // A camera image is opaque and replaces what it covers.
    SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_NONE);
    return image.texture.get();
}

RenderImage SdlRenderer::DrawIntoImage(int slot, Color clear) {
    if (slot < 0 || slot >= kImageSlots) return {};
    const int w = Width(), h = Height();
    SDL_Texture* texture = ImageTexture(slot, w, h);
    if (!texture) return {};
    // Waiting copies belong to the target in use until now, so they are drawn before it changes.
    DrawBatch();
    // Drawing at once switches targets here, so a failure can be answered with an invalid handle.
    // A deferred renderer records the switch instead, and in both cases the clear comes after it
    // and lands in the image.
    if (!deferred_ && SDL_SetRenderTarget(renderer_.get(), texture) != 0) return {};
    RecordedFrame::Command c;
    c.kind = RecordedFrame::Kind::IntoImage;
    c.slot = slot;
    if (deferred_) recorded_.Add(c);
    ClearTarget(clear);
    return {slot, w, h};
}

void SdlRenderer::DrawIntoFrame() {
    RecordedFrame::Command c;
    c.kind = RecordedFrame::Kind::IntoFrame;
    Submit(c);
}

void SdlRenderer::DrawImage(const RenderImage& image) {
    if (!image.Valid() || image.slot >= kImageSlots) return;
    RecordedFrame::Command c;
    c.kind = RecordedFrame::Kind::Image;
    // The command keeps the slot and not the texture, so a replay uses whatever picture the slot
    // holds then.
    c.slot = image.slot;
    Submit(c);
}

// Brings the target up to date first, whether its drawing is batched or recorded, then copies it
// out at the real output size. Null means the surface could not be made or SDL could not read the
// pixels.
SurfacePtr SdlRenderer::ReadPixels() {
    DrawBatch();
    Rasterise();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) return nullptr;
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                             pixels->pitch) != 0)
        return nullptr;
    return pixels;
}

} // namespace engine
