/*
 * Checks that the device's language code is mapped to the code the tables use, and that the two
 * stage box masks can be combined without overlapping.
 */
#include "framework/core/KHHelpUtils.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class SystemLanguageOnDevice : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    // The language code is shared by the whole process, so it is put back for the tests that run
    // later.
    void TearDown() override { engine::Platform::SetSystemLanguageCode("en"); }
};

TEST_P(SystemLanguageOnDevice, IsTheTablesLanguageCode) {
    const auto& [deviceCode, tableCode] = GetParam();
    engine::Platform::SetSystemLanguageCode(deviceCode);
    EXPECT_EQ(KHHelpUtils::SystemLanguage(), tableCode);
}

// Traditional Chinese (zh-TW, zh-Hant) gives zh-hk while plain zh gives zh-cn, ja becomes jp, and
// en-GB loses its region; fr and xx fall back to en.
INSTANTIATE_TEST_SUITE_P(KHHelpUtils, SystemLanguageOnDevice,
                         ::testing::Values(std::pair{"fr", "en"}, std::pair{"zh-TW", "zh-hk"},
                                           std::pair{"zh-Hant", "zh-hk"}, std::pair{"zh", "zh-cn"},
                                           std::pair{"zh-CN", "zh-cn"}, std::pair{"ja", "jp"},
                                           std::pair{"ko", "ko"}, std::pair{"en-GB", "en"},
                                           std::pair{"xx", "en"}));

TEST(KHHelpUtils, StageBoxMasksAreSeparateBits) {
    EXPECT_EQ(KHHelpUtils::StageVisbleBox_Switch_Mask, 1);
    EXPECT_EQ(KHHelpUtils::StageVisbleBox_Camera_Mask, 2);
}

} // namespace
