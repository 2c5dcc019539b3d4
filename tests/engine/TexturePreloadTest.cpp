/*
 * Checks that preloading a scene's textures changes when PNGs are decoded but neither the pictures
 * nor the warnings. The fixture writes a scene and its three PNGs into a temporary resource root;
 * BuildRoom loads that scene and returns copies of its pixels and log lines, which the tests
 * compare between runs. A preloaded run sets the root, enables preloading, names the scene and
 * then builds it, in that order. The switch and the waiting pictures are static state, so the
 * fixture resets them around each test.
 */
#include "engine/render/TexturePreload.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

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

// Keeps the log lines that are not Info while it is alive. The sink captures this object's
// address, so it must not be copied or moved.
class LogCapture {
public:
    LogCapture() {
        token_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) lines.emplace_back(line);
        });
    }
    // Ends the sink's use of this object before its lines are destroyed.
    ~LogCapture() { engine::Log::RemoveSink(token_); }
    std::vector<std::string> lines;

private:
    int token_;
};

// A room of three sprites: an RGB backdrop, an RGBA door, a small RGB note.
constexpr const char* kScene = R"({"objects": [
    {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Back"}]},
    {"name": "Door", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Door"}]},
    {"name": "Note", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Note"}]}]})";

class TexturePreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::TexturePreload::SetEnabled(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("lockroom-preload-" + std::string(info->name()) + "-" +
                                             std::to_string(::getpid()) + "-" + std::to_string(++folders_));
        fs::remove_all(root_);
        // ofstream does not create folders, so Scenes must exist before the scene file is written.
        fs::create_directories(root_ / "Scenes");
        engine::Resources::SetRoot(root_);
        std::ofstream(root_ / "Scenes/Room.json") << kScene;
        // The sprites follow the scene's order, so pictures[0] is Back, [1] is Door and [2] is
        // Note. Note is 7 pixels wide, giving RGB rows of 21 bytes, which is not a multiple of
        // four and so exercises row padding.
        PutPng("Sprites/Back.png", 64, 48, false);
        PutPng("Sprites/Door.png", 20, 30, true);
        PutPng("Sprites/Note.png", 7, 5, false);
    }
    void TearDown() override {
        // This also runs after a test that stopped at a failed ASSERT with preloading still
        // switched off.
        engine::TexturePreload::SetEnabled(true);
        engine::TexturePreload::Drop();
        engine::Resources::SetRoot("content");
        fs::remove_all(root_);
    }

    // Every pixel different, half transparent where there is alpha; RGB files have no alpha channel.
    void PutPng(const std::string& file, int w, int h, bool alpha) {
        fs::create_directories((root_ / file).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
            0, w, h, alpha ? 32 : 24, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Red gives x and green gives y, so no two pixels match as long as x stays within
                // 85 and y within 51, beyond which the bytes would wrap. The last pixel of Back
                // (63, 47) becomes 189, 235, 110. The alpha is dropped for the 24-bit format.
                const Uint32 colour =
                    SDL_MapRGBA(s->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 5),
                                static_cast<Uint8>(x + y), static_cast<Uint8>(128 + x));
                // Filling a one-pixel rectangle writes both the 3-byte and the 4-byte format
                // without separate pointer arithmetic.
                SDL_Rect pixel{x, y, 1, 1};
                SDL_FillRect(s, &pixel, colour);
            }
        ASSERT_EQ(IMG_SavePNG(s, (root_ / file).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Copies row by row and leaves out the padding after each row, so two equal pictures compare
    // equal even if their pitches differ. It counts on four bytes per pixel.
    static std::vector<Uint8> Pixels(const engine::Texture& texture) {
        const SDL_Surface& s = texture.Surface();
        std::vector<Uint8> out;
        for (int y = 0; y < s.h; ++y) {
            const auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
            out.insert(out.end(), row, row + 4 * s.w);
        }
        return out;
    }

    // The pixels of each object's sprite texture, in the scene's order, and what was logged.
    struct Load {
        // An object without a sprite gets an empty entry, which keeps the indices in step with the
        // scene's objects.
        std::vector<std::vector<Uint8>> pictures;
        std::vector<std::string> log;
    };
    // Builds the scene, copies out what the tests need and lets the scene go on return. The
    // failure check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    Load BuildRoom() {
        LogCapture capture;
        Load load;
        std::string error;
        std::unique_ptr<engine::Scene> scene = engine::AssetLoader::BuildScene("Room", error);
        EXPECT_NE(scene, nullptr) << error;
        if (scene)
            for (const auto& root : scene->Roots()) {
                const auto* renderer = root->GetComponent<engine::SpriteRenderer>();
                const engine::Sprite* sprite = renderer ? renderer->sprite.Get() : nullptr;
                load.pictures.push_back(sprite ? Pixels(*sprite->GetTexture()) : std::vector<Uint8>{});
            }
        // Taken while the scene still exists, so messages from its destruction are not included.
        load.log = capture.lines;
        return load;
    }

    fs::path root_;
    int folders_ = 0;
};

TEST_F(TexturePreloadTest, ATextureIsDecodedOnceAcrossTwoLoads) {
    const Load first = BuildRoom();
    // The first scene is already destroyed here, so getting the same pointer again below shows
    // that the texture outlived the objects that used it.
    engine::Texture* door = engine::Texture::Load("Sprites/Door");
    // Damaged now: a second load that decoded again would warn and lose the picture.
    std::ofstream(root_ / "Sprites/Door.png", std::ios::trunc) << "not a picture";
    const Load second = BuildRoom();
    EXPECT_EQ(engine::Texture::Load("Sprites/Door"), door);
    EXPECT_EQ(second.pictures, first.pictures);
    EXPECT_TRUE(second.log.empty()) << second.log.front();
}

TEST_F(TexturePreloadTest, APreloadGivesTheSamePicturesAndMessagesAsDecodingOnDemand) {
    // The PNG signature is intact and what follows is not, so the file fails at decoding and both
    // runs have a warning to compare.
    std::ofstream(root_ / "Sprites/Note.png", std::ios::trunc) << "\x89PNG\r\n\x1a\n truncated";
    engine::TexturePreload::SetEnabled(false);
    const Load onDemand = BuildRoom();

    // The same files in another folder: a fresh cache, and a warning not yet given there.
    const fs::path copy = root_.string() + "-copy";
    // The copy lies beside the root and not inside it, since a recursive copy into the folder
    // being copied would include itself.
    fs::remove_all(copy);
    fs::copy(root_, copy, fs::copy_options::recursive);
    engine::Resources::SetRoot(copy);
    engine::TexturePreload::SetEnabled(true);
    // The root and the switch must be set by now, as this call starts from the scene file under
    // the current root.
    engine::TexturePreload::Scene("Room");
    const Load preloaded = BuildRoom();

    ASSERT_EQ(preloaded.pictures.size(), 3u);
    EXPECT_EQ(preloaded.pictures, onDemand.pictures);
    // Two runs that both loaded nothing would also compare equal; this rules that out.
    EXPECT_FALSE(preloaded.pictures[0].empty());
    ASSERT_EQ(onDemand.log.size(), 1u);
    ASSERT_EQ(preloaded.log.size(), 1u);
    std::string line = preloaded.log.front();
    // The warning contains the full path, so the copy's folder is swapped for the first one before
    // the texts are compared exactly.
    line.replace(line.find(copy.string()), copy.string().size(), root_.string());
    EXPECT_EQ(line, onDemand.log.front());
    EXPECT_EQ(engine::TexturePreload::Waiting(), 0u) << "the build took every picture it was given";
    // TearDown removes root_ alone, so the copy has to be deleted here, after the root has left
    // it.
    engine::Resources::SetRoot(root_);
    fs::remove_all(copy);
}

TEST_F(TexturePreloadTest, RgbFilesWidenToOpaqueRgbaWithTheirColoursKept) {
    std::string error;
    engine::SurfacePtr rgb = engine::PngDecoder::Decode(root_ / "Sprites/Back.png", error);
    ASSERT_NE(rgb, nullptr) << error;
    // The row comparison below assumes this format and its four bytes per pixel.
    ASSERT_EQ(rgb->format->format, SDL_PIXELFORMAT_RGBA32);
    // SDL_image decodes the same file independently, and the conversion to RGBA fills in an opaque
    // alpha, which gives the expected bytes.
    SDL_Surface* reference = IMG_Load((root_ / "Sprites/Back.png").string().c_str());
    ASSERT_NE(reference, nullptr);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(converted, nullptr);
    // Each surface is stepped by its own pitch and 4 * 64 = 256 bytes are compared per row, so
    // padding is ignored.
    for (int y = 0; y < rgb->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch,
                              static_cast<Uint8*>(converted->pixels) + y * converted->pitch, 4u * rgb->w),
                  0)
            << "row " << y;
    SDL_FreeSurface(converted);
    SDL_FreeSurface(reference);
}

TEST_F(TexturePreloadTest, ABadImageIsOneLineNamingTheFileAndTheRestOfTheRoomStillLoads) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case passes its length because the text contains zero bytes; without it the string
    // would end after the first 8.
    const std::vector<Case> cases{{"empty", ""},
                                  {"not a PNG", "GIF89a"},
                                  {"cut short", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}};
    for (bool preload : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (preload ? ", preloaded" : ", on demand"));
            // The warn-once memory is per content folder and path: a folder per case.
            const fs::path folder = root_.string() + "-" + std::to_string(++folders_);
            // SetUp has used number 1, so the six runs get folders ending in -2 to -7.
            fs::remove_all(folder);
            fs::copy(root_, folder, fs::copy_options::recursive);
            std::ofstream(folder / "Sprites/Door.png", std::ios::trunc | std::ios::binary) << c.bytes;
            engine::Resources::SetRoot(folder);
            engine::TexturePreload::SetEnabled(preload);
            // Called in both modes: with preloading switched off, the build must still give the
            // same single warning and the same pictures.
            engine::TexturePreload::Scene("Room");
            const Load load = BuildRoom();
            // Removed before the ASSERTs, which could leave the test early. The results are copies
            // and do not need the files.
            fs::remove_all(folder);
            ASSERT_EQ(load.log.size(), 1u);
            EXPECT_NE(load.log[0].find((folder / "Sprites/Door.png").string()), std::string::npos)
                << load.log[0];
            ASSERT_EQ(load.pictures.size(), 3u);
            // Door is the damaged one; its neighbours on both sides must still have pixels.
            EXPECT_TRUE(load.pictures[1].empty());
            EXPECT_FALSE(load.pictures[0].empty());
            EXPECT_FALSE(load.pictures[2].empty());
        }
}

} // namespace
