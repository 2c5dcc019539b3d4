/*
 * Turns a run's pictures into one PNG. Add shrinks each picture to a common width and stores it
 * with its caption; Save, called after the last Add, sizes a grid from what was stored, copies the
 * thumbnails and captions into it and writes the file. Save leaves the stored thumbnails in place,
 * and it fails when there are none.
 */
#include "app/verify/ContactSheet.h"

#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace app {

namespace {

engine::SurfacePtr NewCanvas(int width, int height) {
    return engine::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

// White text, cut to the thumbnail's width, in the strip under it.
void DrawCaption(const std::string& caption, int x, int y, SDL_Surface& sheet) {
    if (caption.empty()) return;
    engine::TextStyle style;
    style.fontSize = ContactSheet::CaptionFontSize;
    const auto text = engine::FontLibrary::Instance().Rasterise(caption, style);
    if (!text) return;
    SDL_Surface& glyphs = text->Surface();
    SDL_Rect from{0, 0, std::min(glyphs.w, ContactSheet::ThumbnailWidth),
                  std::min(glyphs.h, ContactSheet::CaptionHeight)};
    // Centres the text in the 24-pixel strip: glyphs 18 pixels high start 3 pixels down.
    // SDL_BlitSurface takes the size from the source rectangle, so the zero width and height here
    // do not matter.
    SDL_Rect to{x, y + (ContactSheet::CaptionHeight - from.h) / 2, 0, 0};
    SDL_SetSurfaceBlendMode(&glyphs, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(&glyphs, &from, &sheet, &to);
}

} // namespace

void ContactSheet::Add(const SDL_Surface* picture, std::string caption) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return;
    // Keeps the proportions: 720x1280 becomes 180x320 and 1080x2400 becomes 180x400. The floor of
    // 1 keeps a very wide, flat picture from rounding to height 0.
    const int height = std::max(1, picture->h * ThumbnailWidth / picture->w);
    engine::SurfacePtr thumbnail = NewCanvas(ThumbnailWidth, height);
    if (!thumbnail) return;
    SDL_Rect to{0, 0, ThumbnailWidth, height};
    // The source stays untouched: scaling blits read it only (SDL takes it as non-const).
    SDL_SetSurfaceBlendMode(const_cast<SDL_Surface*>(picture), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(const_cast<SDL_Surface*>(picture), nullptr, thumbnail.get(), &to);
    thumbnails_.push_back({std::move(thumbnail), std::move(caption)});
}

bool ContactSheet::Save(const std::string& path, std::string& error) const {
    if (thumbnails_.empty()) {
        error = "cannot write " + path + ": no pictures were taken";
        return false;
    }
    // Rows share the height of the tallest thumbnail plus its caption strip, so pictures of mixed
    // shapes do not overlap.
    int rowHeight = 0;
    for (const auto& t : thumbnails_)
        rowHeight = std::max(rowHeight, t.picture->h + CaptionHeight);
    const int count = static_cast<int>(thumbnails_.size());
    const int columns = std::min(Columns, count);
    // Rounds up: 8 pictures give (8 + 5) / 6 = 2 rows. With fewer than six pictures the sheet has
    // only that many columns.
    const int rows = (count + Columns - 1) / Columns;
    engine::SurfacePtr sheet =
        NewCanvas(Gap + columns * (ThumbnailWidth + Gap), Gap + rows * (rowHeight + Gap));
    if (!sheet) {
        error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 40, 44, 255));
    for (int i = 0; i < count; ++i) {
        // Picture 7 goes to column 1 of row 1, so its x is 8 + 1 * 188 = 196.
        SDL_Rect at{Gap + (i % Columns) * (ThumbnailWidth + Gap), Gap + (i / Columns) * (rowHeight + Gap), 0,
                    0};
        const Thumbnail& thumbnail = thumbnails_[static_cast<std::size_t>(i)];
        SDL_BlitSurface(thumbnail.picture.get(), nullptr, sheet.get(), &at);
        DrawCaption(thumbnail.caption, at.x, at.y + thumbnail.picture->h, *sheet);
    }
    // Written beside and renamed, so a sheet is either the old one or the whole new one.
    const std::string part = path + ".part";
    if (IMG_SavePNG(sheet.get(), part.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace app
