#pragma once

// Software-rendered frames compared with the PNGs under tests/golden/. A mismatch writes the frame
// and a diff image into golden-diff/ in the test's working folder (the build folder);
// LOCKROOM_UPDATE_GOLDEN=1 rewrites the golden files instead.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace golden {

constexpr int kTolerance = 4; // per channel, out of 255

inline std::filesystem::path Folder() {
    return std::filesystem::path(LOCKROOM_FIXTURES_DIR) / ".." / "golden";
}

inline engine::SurfacePtr LoadRgba(const std::filesystem::path& file) {
    engine::SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return nullptr;
    return engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

inline const Uint8* Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch + x * 4;
}

// Counts pixels with a channel off by more than the tolerance and paints them red in `diff`
// (matching pixels are kept, dimmed, so the picture stays readable).
inline int CountDifferences(const SDL_Surface& actual, const SDL_Surface& golden, SDL_Surface& diff) {
    int bad = 0;
    for (int y = 0; y < actual.h; ++y)
        for (int x = 0; x < actual.w; ++x) {
            const Uint8* a = Pixel(actual, x, y);
            const Uint8* g = Pixel(golden, x, y);
            auto* d = const_cast<Uint8*>(Pixel(diff, x, y));
            bool differs = false;
            for (int c = 0; c < 4; ++c)
                differs |= std::abs(a[c] - g[c]) > kTolerance;
            bad += differs ? 1 : 0;
            d[0] = differs ? 255 : static_cast<Uint8>(a[0] / 4);
            d[1] = differs ? 0 : static_cast<Uint8>(a[1] / 4);
            d[2] = differs ? 0 : static_cast<Uint8>(a[2] / 4);
            d[3] = 255;
        }
    return bad;
}

inline int CountDifferences(const SDL_Surface& actual, const SDL_Surface& expected) {
    engine::SurfacePtr diff(
        SDL_CreateRGBSurfaceWithFormat(0, actual.w, actual.h, 32, SDL_PIXELFORMAT_RGBA32));
    return CountDifferences(actual, expected, *diff);
}

inline void ExpectMatchesGolden(SDL_Surface& actual, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path golden = Folder() / (name + ".png");
    if (const char* update = std::getenv("LOCKROOM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_EQ(IMG_SavePNG(&actual, golden.string().c_str()), 0) << SDL_GetError();
        return;
    }
    const fs::path out = fs::current_path() / "golden-diff";
    fs::create_directories(out);
    const std::string actualFile = (out / (name + "_actual.png")).string();
    engine::SurfacePtr expected = LoadRgba(golden);
    if (!expected) {
        IMG_SavePNG(&actual, actualFile.c_str());
        FAIL() << "no golden image " << golden << "; this run's frame is in " << actualFile;
    }
    ASSERT_EQ(expected->w, actual.w);
    ASSERT_EQ(expected->h, actual.h);
    engine::SurfacePtr diff(
        SDL_CreateRGBSurfaceWithFormat(0, actual.w, actual.h, 32, SDL_PIXELFORMAT_RGBA32));
    const int bad = CountDifferences(actual, *expected, *diff);
    if (bad > 0) {
        const std::string diffFile = (out / (name + "_diff.png")).string();
        IMG_SavePNG(&actual, actualFile.c_str());
        IMG_SavePNG(diff.get(), diffFile.c_str());
        ADD_FAILURE() << bad << " pixels differ from " << golden << " by more than " << kTolerance << "; see "
                      << actualFile << " and " << diffFile;
    }
}

} // namespace golden
