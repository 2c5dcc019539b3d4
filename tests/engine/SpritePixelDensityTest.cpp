/*
 * Checks how sprite settings (pixels per unit, pivot, texture filter) written in JSON beside PNGs
 * or inside an atlas reach loaded sprites, UI sizes and rendered pixels. A test writes its files
 * into a temporary folder that the fixture has made the resource root, then looks sprites up by
 * path and compares numbers. The files have to be in place before the lookup that reads them.
 * Loops whose cases reuse the same paths either call TearDown and SetUp by hand to move to a new
 * folder or clear the resource cache.
 */
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Collects log lines above Info level for as long as the object lives. The sink holds a pointer to
// this object, so an instance must stay where it was constructed.
class WarningCapture {
public:
    WarningCapture() {
        token_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that can be read after the
            // log call has returned.
            if (level != engine::LogLevel::Info) lines.emplace_back(line);
        });
    }
    // Without this the log would keep calling a lambda whose object is gone.
    ~WarningCapture() { engine::Log::RemoveSink(token_); }
    std::vector<std::string> lines;

private:
    int token_;
};

// A content folder of its own per test, so files written by one case never leak into another.
class SpritePixelDensityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name separates tests, the process id separates test runs going on at once, and
        // the counter separates repeated SetUp calls within one test. The third SetUp of a test
        // gives a folder ending in "-3".
        root_ = fs::temp_directory_path() / ("lockroom-density-" + std::string(info->name()) + "-" +
                                             std::to_string(::getpid()) + "-" + std::to_string(++folders_));
        // A crashed run may have left a folder of the same name, and its settings files would
        // change the results.
        fs::remove_all(root_);
        fs::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    // The root moves away first, so it does not point at a folder that is being deleted. Tests
    // also call this between cases.
    void TearDown() override {
        engine::Resources::SetRoot("content");
        fs::remove_all(root_);
    }

    void Put(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read straight away.
        std::ofstream(root_ / file) << text;
    }
    // A PNG whose left half is black and right half white (opaque), for filtering checks.
    void PutPng(const std::string& file, int w, int h) {
        fs::create_directories((root_ / file).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // ASSERT in a helper returns from the helper alone. The calling test carries on and fails
        // later, when its sprite is not found.
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
        // An odd width gives the extra column to the white half: for w = 5 the rectangle starts at
        // 2 and is 3 wide.
        SDL_Rect right{w / 2, 0, w - w / 2, h};
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, (root_ / file).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    fs::path root_;
    // Counts SetUp calls. It restarts with each test, since gtest builds a new fixture object for
    // every one.
    int folders_ = 0;
};

TEST_F(SpritePixelDensityTest, WholePngSettingsCascadeFromFoldersToTheFile) {
    // One set of settings files and the values the door sprite should end up with.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // besides the PNG Sprites/Rooms/Door.png
        float pixelsPerUnit;
        engine::Vec2 pivot;
        engine::TextureFilter filter;
    };
    // The cases build on each other: built-in defaults (100, centre, nearest), a default at the
    // root, a nearer folder that changes the density but inherits the filter, a file that changes
    // pivot and filter but inherits the density, and a sibling folder that must have no effect.
    const std::vector<Case> cases = {
        {"no settings at all", {}, 100, {0.5f, 0.5f}, engine::TextureFilter::Nearest},
        {"the content root's default",
         {{"sprites.json", R"({"pixelsPerUnit": 200})"}},
         200,
         {0.5f, 0.5f},
         engine::TextureFilter::Nearest},
        {"a nearer folder overrides only what it names",
         {{"Sprites/sprites.json", R"({"pixelsPerUnit": 200, "filter": "linear"})"},
          {"Sprites/Rooms/sprites.json", R"({"pixelsPerUnit": 50})"}},
         50,
         {0.5f, 0.5f},
         engine::TextureFilter::Linear},
        {"the file's own settings have the last word",
         {{"Sprites/Rooms/sprites.json", R"({"pixelsPerUnit": 200, "filter": "linear"})"},
          {"Sprites/Rooms/Door.sprite.json", R"({"pivot": [0.5, 0], "filter": "nearest"})"}},
         200,
         {0.5f, 0.0f},
         engine::TextureFilter::Nearest},
        {"a folder beside the PNG's does not count",
         {{"Sprites/Items/sprites.json", R"({"pixelsPerUnit": 200})"}},
         100,
         {0.5f, 0.5f},
         engine::TextureFilter::Nearest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, and it runs TearDown once more after the body, so
        // calling the pair in this order keeps them balanced.
        TearDown();
        SetUp();
        PutPng("Sprites/Rooms/Door.png", 40, 80);
        for (const auto& [file, text] : c.files)
            Put(file, text);
        // Capturing starts before the lookup because loading the sprite is what reads the settings
        // and would warn about them.
        WarningCapture log;
        engine::Sprite* door = engine::Sprite::Find("Sprites/Rooms/Door");
        ASSERT_NE(door, nullptr);
        EXPECT_FLOAT_EQ(door->PixelsPerUnit(), c.pixelsPerUnit);
        // The size is in world units: at 200 pixels per unit the 40 by 80 door measures 0.2 by
        // 0.4.
        EXPECT_FLOAT_EQ(door->Size().x, 40 / c.pixelsPerUnit);
        EXPECT_FLOAT_EQ(door->Size().y, 80 / c.pixelsPerUnit);
        EXPECT_FLOAT_EQ(door->Pivot().x, c.pivot.x);
        EXPECT_FLOAT_EQ(door->Pivot().y, c.pivot.y);
        EXPECT_EQ(door->GetTexture()->Filter(), c.filter);
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
}

TEST_F(SpritePixelDensityTest, BadSettingsFileWarnsOnceNamingItselfAndIsIgnoredWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::string mentions; // besides the file's name
    };
    // The first four cases pair a bad member with a valid one, such as a density of 300 beside an
    // unknown filter. Applying the valid half would show up as 300 or as a linear filter.
    const std::vector<Case> cases = {
        {"zero density", R"({"pixelsPerUnit": 0, "filter": "linear"})", "'pixelsPerUnit'"},
        {"density as text", R"({"filter": "linear", "pixelsPerUnit": "200"})", "above 0"},
        {"unknown filter", R"({"pixelsPerUnit": 300, "filter": "smooth"})", "'filter'"},
        {"unknown member", R"({"pixelsPerUnit": 300, "ppu": 2})", "'ppu': unknown member"},
        {"not an object", R"([200])", "expected an object"},
        {"not JSON", R"({"pixelsPerUnit": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PutPng("Sprites/Rooms/Door.png", 40, 80);
        // A second PNG in the same folder reads the same bad file, which is what could repeat the
        // warning.
        PutPng("Sprites/Rooms/Table.png", 40, 80);
        // The outer folder's 200 differs from the default of 100, so the checks can tell skipping
        // one bad file from dropping the whole cascade.
        Put("Sprites/sprites.json", R"({"pixelsPerUnit": 200})");
        Put("Sprites/Rooms/sprites.json", c.text);
        WarningCapture log;
        engine::Sprite* door = engine::Sprite::Find("Sprites/Rooms/Door");
        engine::Sprite* table = engine::Sprite::Find("Sprites/Rooms/Table");
        ASSERT_NE(door, nullptr);
        ASSERT_NE(table, nullptr);
        // The bad file changes nothing, not even the members it got right; the good one above holds.
        EXPECT_FLOAT_EQ(door->PixelsPerUnit(), 200);
        EXPECT_EQ(door->GetTexture()->Filter(), engine::TextureFilter::Nearest);
        // ASSERT, because the next checks index lines[0].
        ASSERT_EQ(log.lines.size(), 1u) << "one warning for the file, not one per PNG";
        EXPECT_NE(log.lines[0].find("Sprites/Rooms/sprites.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.mentions), std::string::npos) << log.lines[0];
    }
}

TEST_F(SpritePixelDensityTest, AtlasEntriesTakeTheAtlasDensityUnlessTheyHaveTheirOwn) {
    PutPng("SpriteAtlas/Items.png", 512, 256);
    Put("SpriteAtlas/Items.json", R"({"type": "SpriteAtlas", "texture": "SpriteAtlas/Items",
        "pixelsPerUnit": 200, "filter": "linear", "sprites": [
        {"name": "Key", "rect": [0, 0, 256, 256]},
        {"name": "Coin", "rect": [256, 0, 128, 128], "pixelsPerUnit": 64}]})");
    // The plain atlas gets a PNG of its own. The filter is read from the texture, so sharing one
    // would mix the settings of both atlases.
    PutPng("SpriteAtlas/Others.png", 512, 256);
    Put("SpriteAtlas/Plain.json", R"({"type": "SpriteAtlas", "texture": "SpriteAtlas/Others",
        "sprites": [{"name": "Key", "rect": [0, 0, 256, 256]}]})");
    engine::Sprite* key = engine::Sprite::Find("SpriteAtlas/Items/Key");
    engine::Sprite* coin = engine::Sprite::Find("SpriteAtlas/Items/Coin");
    engine::Sprite* plain = engine::Sprite::Find("SpriteAtlas/Plain/Key");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(plain, nullptr);
    // Key inherits the atlas density, 256 / 200 = 1.28. Coin has its own, 128 / 64 = 2, where the
    // atlas density would give 0.64.
    EXPECT_FLOAT_EQ(key->Size().x, 1.28f);
    EXPECT_FLOAT_EQ(coin->Size().x, 2.0f);
    EXPECT_FLOAT_EQ(plain->Size().x, 2.56f) << "an atlas that says nothing keeps 100";
    EXPECT_EQ(key->GetTexture()->Filter(), engine::TextureFilter::Linear);
}

TEST_F(SpritePixelDensityTest, AtlasWithBadDensityFailsToLoadNamingTheEntry) {
    PutPng("SpriteAtlas/Items.png", 64, 64);
    // Each pair holds the atlas members to insert and the text a warning must contain. The bad
    // density sits on the atlas itself in the first case and on an entry in the second.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("pixelsPerUnit": -5, "sprites": [{"name": "Key", "rect": [0, 0, 32, 32]}])", "'pixelsPerUnit'"},
        {R"("sprites": [{"name": "Key", "rect": [0, 0, 32, 32], "pixelsPerUnit": 0}])", "above 0"},
    };
    for (const auto& [members, mentions] : cases) {
        SCOPED_TRACE(members);
        // Both cases write to the same path, so nothing remembered from the first may answer for
        // the second.
        engine::Resources::ClearCache();
        Put("SpriteAtlas/Bad.json",
            R"({"type": "SpriteAtlas", "texture": "SpriteAtlas/Items", )" + members + "}");
        WarningCapture log;
        EXPECT_EQ(engine::Sprite::Find("SpriteAtlas/Bad/Key"), nullptr);
        // The lines are joined because the file name and the complaint may stand in different
        // warnings; their number and order are left open.
        std::string all;
        for (const auto& line : log.lines)
            all += line + "\n";
        EXPECT_NE(all.find("SpriteAtlas/Bad.json"), std::string::npos) << all;
        EXPECT_NE(all.find(mentions), std::string::npos) << all;
    }
}

TEST_F(SpritePixelDensityTest, NativeUiSizeIsTheWorldSizeInHundredthsOfAUnit) {
    PutPng("Sprites/UI/Button.png", 400, 160);
    PutPng("Sprites/Old.png", 400, 160);
    // This covers Sprites/UI alone, so the PNG one level up keeps the default density.
    Put("Sprites/UI/sprites.json", R"({"pixelsPerUnit": 200})");
    engine::World world(engine::AssetLoader::Sources());
    const std::vector<std::pair<std::string, engine::Vec2>> cases = {
        {"Sprites/UI/Button", {200, 80}}, // drawn at twice the canvas's pixels
        {"Sprites/Old", {400, 160}},      // 100 pixels a unit: one canvas pixel each
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        engine::GameObject& object = world.CreateGameObject("Button");
        // The cast relies on ReplaceTransform returning the transform it was just handed. The
        // reference is kept because SetNativeSize reports its result through sizeDelta.
        auto& rt = static_cast<engine::RectTransform&>(
            object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
        auto* image = object.AddComponent<engine::Image>();
        image->sprite = engine::Ref<engine::Sprite>(engine::Sprite::Find(path));
        ASSERT_TRUE(image->sprite);
        image->SetNativeSize();
        // Button is 400 / 200 = 2 units wide, which is 200 hundredths; its height is 160 / 200 =
        // 0.8 units, or 80.
        EXPECT_FLOAT_EQ(rt.sizeDelta.x, expected.x);
        EXPECT_FLOAT_EQ(rt.sizeDelta.y, expected.y);
    }
}

// A black-and-white texture stretched 8 times: nearest sampling keeps only black and white, linear
// sampling puts greys at the seam.
TEST_F(SpritePixelDensityTest, LinearFilterBlendsWhenStretchedAndNearestDoesNot) {
    for (const engine::TextureFilter filter :
         {engine::TextureFilter::Nearest, engine::TextureFilter::Linear}) {
        SCOPED_TRACE(filter == engine::TextureFilter::Linear ? "linear" : "nearest");
        // Both passes use the same sprite path with a different filter, so each needs a new root.
        TearDown();
        SetUp();
        // Two black and two white columns, so the seam falls in the middle of the 32 pixel wide
        // target.
        PutPng("Sprites/Seam.png", 4, 4);
        Put("Sprites/Seam.sprite.json",
            filter == engine::TextureFilter::Linear ? R"({"filter": "linear"})" : R"({"filter": "nearest"})");
        engine::Sprite* seam = engine::Sprite::Find("Sprites/Seam");
        ASSERT_NE(seam, nullptr);
        auto renderer = engine::SoftwareRenderer::Create(32, 32);
        ASSERT_NE(renderer, nullptr);
        // The clear colour has no green, and greys are judged by green, so a pixel the quad missed
        // cannot count as one.
        renderer->BeginFrame({1, 0, 0, 1});
        engine::QuadPlacement q;
        q.dest = {0, 0, 32, 32};
        q.color = {1, 1, 1, 1};
        renderer->DrawQuad(*seam->GetTexture(), seam->Rect(), q);
        renderer->EndFrame();
        engine::SurfacePtr pixels = renderer->ReadPixels();
        ASSERT_NE(pixels, nullptr);
        int greys = 0;
        for (int x = 0; x < 32; ++x) {
            Uint8 r = 0, g = 0, b = 0;
            // Row 16 is half-way down. Stepping by pitch rather than by width allows for padding
            // at the end of rows.
            const auto* row = static_cast<const Uint8*>(pixels->pixels) + 16 * pixels->pitch;
            Uint32 value = 0;
            // Copying the bytes into a zeroed value works for pixel sizes up to four bytes and
            // needs no alignment.
            std::memcpy(&value, row + x * pixels->format->BytesPerPixel, pixels->format->BytesPerPixel);
            SDL_GetRGB(value, pixels->format, &r, &g, &b);
            // The margin of 10 at both ends keeps slightly inexact black or white from counting as
            // grey.
            if (g > 10 && g < 245) ++greys;
        }
        if (filter == engine::TextureFilter::Linear)
            EXPECT_GT(greys, 0);
        else
            EXPECT_EQ(greys, 0);
    }
}

} // namespace
