/*
 * Exercises sprite lookup by name through a KHAtlasManager, with and without an atlas name, and
 * the lifetime of the atlases it holds. The fixture points the engine's resources at the test
 * fixtures and collects log lines, so a lookup that should be quiet can be checked for silence.
 */
#include "game/core/KHAtlasManager.h"

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/render");
        // The sink captures this, so TearDown must remove it before the fixture is destroyed.
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Resources::SetRoot("content");
    }
    KHAtlasManager atlases_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(AtlasTest, FindsSpritesByNameInTheRegisteredAtlases) {
    atlases_.LoadAtlas("SpriteAtlas/Shapes");
    atlases_.LoadAtlas("SpriteAtlas/Missing"); // ignored
    EXPECT_EQ(atlases_.Count(), 1u);
    EXPECT_NE(atlases_.GetSprite("Disc"), nullptr);
    EXPECT_NE(atlases_.GetSprite("Arrow", "Shapes"), nullptr);
    // Arrow does exist in Shapes, so the null result comes from the atlas name alone.
    EXPECT_EQ(atlases_.GetSprite("Arrow", "ItemAtlas"), nullptr);
    EXPECT_EQ(atlases_.GetSprite("Nothing"), nullptr);
    // The streamed front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    atlases_.RemoveAtlas("SpriteAtlas/Shapes");
    EXPECT_EQ(atlases_.GetSprite("Disc"), nullptr);
}

// A new content root clears the cache while the game's atlas stays registered; the run under
// AddressSanitizer is what catches a manager left reading a freed atlas.
TEST_F(AtlasTest, AHeldAtlasOutlivesAClearOfTheResourceCache) {
    atlases_.LoadAtlas("SpriteAtlas/Shapes");
    const engine::Sprite* disc = atlases_.GetSprite("Disc");
    ASSERT_NE(disc, nullptr);
    engine::Resources::ClearCache();

    EXPECT_EQ(atlases_.GetSprite("Disc"), disc);
    EXPECT_EQ(disc->Rect().w, 64);
    // Arrow was not asked for before the clear, so this lookup needs the atlas itself, not just a
    // sprite found earlier.
    const engine::Sprite* arrow = atlases_.GetSprite("Arrow", "Shapes");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Rect().w, 100);
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

} // namespace
