/*
 * Checks the TLUtility helpers: plane geometry, colour and time text, random picks, small number
 * tests, files, the clock and the system language. Most cases compare a result with a value worked
 * out by hand, while time and random seeds are checked by tolerance or spread. The JPEG cases use
 * a folder of their own and capture the log, because a failed save must report itself once and
 * leave no file behind.
 */
#include "framework/core/TLUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

// Float sines and cosines of multiples of pi are not exact, so geometry results are compared
// within this margin.
constexpr float kEps = 1e-4f;
constexpr float kPi = std::numbers::pi_v<float>;

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

TEST(TLUtility, RotationsAreCounterClockwise) {
    engine::Vec2 v{1, 0};
    TLUtility::RotateSelf(kPi / 2, v);
    ExpectNear(v, {0, 1});
    // The point comes second and the centre third: (3, 1) lies at offset (1, 0) from (2, 1), half
    // a turn makes it (-1, 0), which gives (1, 1).
    ExpectNear(TLUtility::RotatePos(kPi, {3, 1}, {2, 1}), {1, 1});
}

TEST(TLUtility, AnglesAndProjections) {
    // The first argument is the corner. From (1, 1) the two directions are (1, 0) and (0, 2),
    // which stand at 90 degrees.
    EXPECT_NEAR(TLUtility::Angle({1, 1}, {2, 1}, {1, 3}), 90.0f, kEps);
    EXPECT_NEAR(TLUtility::Angle({0, 0}, {1, 0}, {-1, 0}), 180.0f, kEps);
    // A target on the corner itself gives a direction of zero length; the answer is 0 and not a
    // NaN from a division by zero.
    EXPECT_EQ(TLUtility::Angle({0, 0}, {0, 0}, {1, 0}), 0.0f);

    // The line is given by a point and a slope. On y = x the foot of (2, 0) is (1, 1); with slope
    // 0 through (0, 2), the point (5, 7) drops to (5, 2).
    ExpectNear(TLUtility::GetProjectivePoint({0, 0}, 1.0f, {2, 0}), {1, 1});
    ExpectNear(TLUtility::GetProjectivePoint({0, 2}, 0.0f, {5, 7}), {5, 2});

    // Turning up towards a target on the right is clockwise, a negative angle about z.
    EXPECT_NEAR(TLUtility::GetTargetAngle({0, 0}, {1, 0}), -90.0f, kEps);
    EXPECT_NEAR(TLUtility::GetTargetAngle({0, 0}, {-1, 0}), 90.0f, kEps);
    // Straight down is half a turn either way, and the result is fixed as +180 rather than -180.
    EXPECT_NEAR(TLUtility::GetTargetAngle({0, 0}, {0, -1}), 180.0f, kEps);
}

TEST(TLUtility, ColourHexRoundTrip) {
    EXPECT_EQ(TLUtility::ColorToHex({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(TLUtility::HexToColor("FF0000FF"), (engine::Color{1, 0, 0, 1}));
    // Channels are clamped to 0..1 and rounded: 0.5 * 255 = 127.5 becomes 128 (80), 0.2 becomes 51
    // (33), 1.5 becomes FF and -1 becomes 00.
    EXPECT_EQ(TLUtility::ColorToHex({0.5f, 0.2f, 1.5f, -1}), "8033FF00");
    // Lower-case digits are accepted but written back in upper case, and each byte must survive
    // the trip through float.
    EXPECT_EQ(TLUtility::ColorToHex(*TLUtility::HexToColor("0a1B2c3D")), "0A1B2C3D");
}

TEST(TLUtility, HexToColorRefusesAnythingButEightHexDigits) {
    // The last two strings, like "GG0000FF", are eight characters long, so only a check of each
    // digit can refuse them.
    for (const char* bad : {"", "FF0000", "FF0000FF00", "GG0000FF", "#FF0000F", "FF00 0FF"})
        EXPECT_EQ(TLUtility::HexToColor(bad), std::nullopt) << bad;
}

TEST(TLUtility, TimeToString) {
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(TLUtility::TimeToString(3725, true), "01:02:05");
    EXPECT_EQ(TLUtility::TimeToString(65, false), "01:05");
    // Hours wrap after a day: 25 hours and one second show as 01:00:01.
    EXPECT_EQ(TLUtility::TimeToString(25 * 3600 + 1, true), "01:00:01");
    // Without hours the minutes keep counting instead of dropping the hours.
    EXPECT_EQ(TLUtility::TimeToString(3700, false), "61:40");
    // Negative times are held at zero.
    EXPECT_EQ(TLUtility::TimeToString(-5, false), "00:00");
}

TEST(TLUtility, RandomPicks) {
    // A fixed seed makes the draws the same on each run.
    engine::Random::Seed(7);
    std::vector<int> one{42};
    const int* picked = TLUtility::GetRandomItemFromList(one);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(*picked, 42);

    // The item leaves the list, so it comes back by value in an optional, which is empty when
    // there is nothing to draw.
    EXPECT_EQ(TLUtility::GetRandomItemFromListDelete(one), 42);
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(TLUtility::GetRandomItemFromList(one), nullptr);
    EXPECT_EQ(TLUtility::GetRandomItemFromListDelete(one), std::nullopt);

    std::vector<std::string> names{"a", "b", "c"};
    std::vector<std::string> drawn;
    // The loop ends when the emptied list yields nullopt. The drawn order is random, so the names
    // are sorted before comparing; each must turn up exactly once.
    while (auto name = TLUtility::GetRandomItemFromListDelete(names))
        drawn.push_back(*name);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TLUtility, SmallNumbers) {
    EXPECT_EQ(TLUtility::Abs(-3), 3);
    // The true result, 2147483648, does not fit in 32 bits, so it saturates at 2147483647 instead
    // of overflowing.
    EXPECT_EQ(TLUtility::Abs(std::numeric_limits<std::int32_t>::min()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(TLUtility::Abs(-2.5f), 2.5f);
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(TLUtility::IsOdd(-3));
    EXPECT_FALSE(TLUtility::IsOdd(4));
    EXPECT_TRUE(TLUtility::EqualColor32({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(TLUtility::EqualColor32({1, 2, 3, 4}, {1, 2, 3, 5}));
    EXPECT_FALSE(TLUtility::Contains(1, 1));
}

TEST(TLUtility, FileExistsOnlyForFiles) {
    const auto folder = std::filesystem::temp_directory_path();
    const auto file = folder / "tlutility_test_file.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // check.
    std::ofstream(file) << "x";
    EXPECT_TRUE(TLUtility::isFileExists(file));
    EXPECT_FALSE(TLUtility::isFileExists(folder));
    std::filesystem::remove(file);
    EXPECT_FALSE(TLUtility::isFileExists(file));
}

TEST(TLUtility, TimeStampIsLocalWallClockSeconds) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the local fields as if they were UTC, which shifts the epoch value by the local
    // offset: at UTC+2 it is 7200 above now. The margin of 2 allows for a second ticking over
    // between the two readings.
    const auto expected = static_cast<std::int64_t>(timegm(&local));
    EXPECT_NEAR(static_cast<double>(TLUtility::GetTimeStamp()), static_cast<double>(expected), 2.0);
}

TEST(TLUtility, RandomSeedsVary) {
    std::set<std::int32_t> seeds;
    for (int i = 0; i < 4; ++i)
        seeds.insert(TLUtility::GetRandomSeed());
    // Two seeds may coincide by chance, so four draws need only produce two different values.
    EXPECT_GT(seeds.size(), 1u);
}

TEST(TLUtility, IsChineseForChineseAndSimplifiedChineseOnly) {
    engine::Platform::SetSystemLanguageCode("zh");
    EXPECT_TRUE(TLUtility::IsChinese());
    engine::Platform::SetSystemLanguageCode("zh-CN");
    EXPECT_TRUE(TLUtility::IsChinese());
    // Shares the "zh" prefix, so a plain prefix test would wrongly accept it.
    engine::Platform::SetSystemLanguageCode("zh-TW");
    EXPECT_FALSE(TLUtility::IsChinese());
    engine::Platform::SetSystemLanguageCode("en");
    EXPECT_FALSE(TLUtility::IsChinese());
}

// A texture of four colour blocks, 16 pixels wide: JPEG's 8 x 8 blocks never straddle two colours.
std::unique_ptr<engine::Texture> Blocks() {
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_RGBA32));
    const engine::Color32 colours[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {250, 200, 40, 255}};
    for (int i = 0; i < 4; ++i) {
        // Block i starts at x = 16 * i, so block 2 covers columns 32 to 47.
        const SDL_Rect block{i * 16, 0, 16, 16};
        const auto& c = colours[i];
        SDL_FillRect(surface.get(), &block, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }
    return engine::Texture::FromSurface(std::move(surface));
}

class SaveJpgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run in parallel out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tlutility_jpg_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        engine::Log::RemoveSink(sink_);
        std::filesystem::remove_all(folder_);
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(SaveJpgTest, WritesAJpegThatDecodesToThePicture) {
    const auto path = folder_ / "shot.jpg";
    std::ofstream(path) << std::string(100000, 'x'); // an older, longer file is replaced whole
    const auto texture = Blocks();
    ASSERT_TRUE(TLUtility::SaveJPG(path, *texture));
    // The message is evaluated only on failure, when the list has a first line to print.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    // The listing would also reveal a temporary file left beside the result.
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"shot.jpg"}));

    engine::SurfacePtr decoded(IMG_Load(path.c_str()));
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // Brings the decoded picture to the same four-byte layout as the original, so that bytes can
    // be compared directly.
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, 64);
    ASSERT_EQ(rgba->h, 16);
    const SDL_Surface& original = texture->Surface();
    // Colour is kept at half resolution and blended back, so the edges of the blocks bleed.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
            // Keeps columns 3 to 12 of each 16-pixel block, away from the bleeding edges.
            if (x % 16 < 3 || x % 16 > 12) continue;
            // Rows lie pitch bytes apart, which may be more than width * 4.
            const auto* want = static_cast<const std::uint8_t*>(original.pixels) + y * original.pitch + x * 4;
            const auto* got = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // Alpha is left out because JPEG does not store it; the margin of 12 absorbs the lossy
            // compression.
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(got[c], want[c], 12) << "pixel " << x << "," << y << " channel " << c;
        }
}

TEST_F(SaveJpgTest, APathThatCannotBeWrittenSaysSoAndLeavesNothingBehind) {
    // Prepares two ways to fail: a parent folder that does not exist, and a target name taken by a
    // folder that is not empty and so cannot simply be replaced by a file.
    std::filesystem::create_directories(folder_ / "taken" / "inside");
    for (const char* name : {"missing/shot.jpg", "taken"}) {
        lines_.clear();
        const auto path = folder_ / name;
        EXPECT_FALSE(TLUtility::SaveJPG(path, *Blocks())) << name;
        ASSERT_EQ(lines_.size(), 1u) << name;
        EXPECT_NE(lines_[0].find(path.string()), std::string::npos) << lines_[0];
        // The same listing in both rounds shows that no partial file stayed and that "missing" was
        // not created.
        EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"taken"})) << name;
        EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken" / "inside"));
    }
}

} // namespace
