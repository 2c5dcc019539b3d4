#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace app {

// Thumbnails of a run's pictures in the order they were taken, laid out left to right and top to
// bottom on one PNG, each over its caption, for a person to look over instead of reading traces.
class ContactSheet {
public:
    static constexpr int Columns = 6;
    static constexpr int ThumbnailWidth = 180;
    static constexpr int Gap = 8;
    // Room under each thumbnail for its caption (the walkthrough line it was taken before).
    static constexpr int CaptionHeight = 24;
    static constexpr int CaptionFontSize = 16;

    // Keeps a small copy of `picture` (RGBA32) with its caption; null pictures are skipped.
    void Add(const SDL_Surface* picture, std::string caption = "");
    std::size_t Size() const { return thumbnails_.size(); }
    // False with `error` when the sheet cannot be composed or written.
    bool Save(const std::string& path, std::string& error) const;

private:
    struct Thumbnail {
        engine::SurfacePtr picture;
        std::string caption;
    };
    std::vector<Thumbnail> thumbnails_;
};

} // namespace app
