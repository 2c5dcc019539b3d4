/*
 * Feeds small JSON tables to the configuration managers and checks what can be looked up
 * afterwards: sorted lists, rows by id, groups by level and texts by language. Each table test
 * builds its own manager, so no rows pass from one test to another, whereas UIConfig fills a
 * static map in Init and has to be initialised before it is read. Many rows are out of order or
 * lack fields, which puts the sorting and the defaults to the test.
 */
#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/KHUIConfig.h"
#include "game/core/LevelToInt.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/core/TipVoCfgMgr.h"
#include "game/core/UIConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LevelVoCfgMgr, ListsLevelsByOrderAndClonesDeeply) {
    LevelVoCfgMgr levels;
    // The rows arrive with Order 2, 0, 1 and have to be listed as 0, 1, 2, so keeping the table's
    // own order would fail.
    ASSERT_TRUE(levels.Init(R"([
        {"ID": "s3", "Path": "Level3", "Order": 2, "NextID": ""},
        {"ID": "s1", "Path": "Level1", "Order": 0, "NextID": "s2", "AnswerID": 11},
        {"ID": "s2", "Path": "Level2", "Order": 1, "NextID": "s3"}
    ])"));
    std::vector<std::string> order;
    for (const auto& level : levels.LevelVoLists) order.push_back(level->ID);
    EXPECT_EQ(order, (std::vector<std::string>{"s1", "s2", "s3"}));

    auto copy = levels.GetConfig("s1")->Clone();
    copy->Path = "Changed";
    // A change to the clone must not show in the row that the manager hands out on the next
    // lookup.
    EXPECT_EQ(levels.GetConfig("s1")->Path, "Level1");
    EXPECT_EQ(copy->AnswerID, 11);
}

TEST(LevelVoCfgMgr, FailedLoadBuildsNoList) {
    LevelVoCfgMgr levels;
    // An absent text makes Init return false, and the list stays empty instead of holding part of
    // a table.
    EXPECT_FALSE(levels.Init(std::nullopt));
    EXPECT_TRUE(levels.LevelVoLists.empty());
}

TEST(BagItemVo, ReadsEveryFieldAndCloneCopiesTheArrays) {
    BagItemVoCfgMgr items;
    ASSERT_TRUE(items.Init(R"([{"ID": 7, "IconUrl": "key", "UseTarget": ["door", "box"], "IsPile": true,
                                "NumPile": 3, "IsCanCombine": true, "CombineItemID": 2, "Triggers": ["t"]},
                               {"ID": 8, "UseTarget": []}])"));
    auto key = items.GetConfig(7);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->UseTarget, (std::vector<std::string>{"door", "box"}));
    EXPECT_TRUE(key->IsPile);
    EXPECT_EQ(key->NumPile, 3);
    EXPECT_EQ(key->CombineItemID, 2);
    auto clone = key->Clone();
    // Growing the clone's array leaves the original at two entries; a shared array would show
    // three.
    clone->UseTarget.push_back("window");
    EXPECT_EQ(key->UseTarget.size(), 2u);
    // Row 8 has no Triggers field at all, which reads as an empty list.
    EXPECT_TRUE(items.GetConfig(8)->Triggers.empty());
}

TEST(LangText, FallsBackToEnglishAndNeverFails) {
    TipVoCfgMgr tips;
    ASSERT_TRUE(tips.Init(R"([{"LevelID": 1, "LangTxt": {"zh-cn": "提示", "en": "Hint"}},
                              {"LevelID": 2, "LangTxt": {"jp": "ヒント"}}])"));
    // The first row has no "ko" text, so its English one is returned; "zh-cn" is present and is
    // preferred to the fallback.
    EXPECT_EQ(tips.GetConfig(1)->GetLang("ko"), "Hint");
    EXPECT_EQ(tips.GetConfig(1)->GetLang("zh-cn"), "提示");
    // A row without English answers nothing instead of failing.
    EXPECT_EQ(tips.GetConfig(2)->GetLang("en"), "");

    AnswerVoCfgMgr answers;
    ASSERT_TRUE(answers.Init(R"([{"LevelID": 1, "TipImg": "a", "LangTxt": {"en": "one"}},
                                 {"LevelID": 2, "TipImg": "x", "LangTxt": {"en": "other"}},
                                 {"LevelID": 1, "TipImg": "b", "LangTxt": {"en": "two"}}])"));
    // The two rows of level 1 are separated by one of level 2. The group joins them in table
    // order, a before b.
    const auto* pages = answers.GetGroup(1);
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->size(), 2u);
    EXPECT_EQ((*pages)[0]->TipImg, "a");
    EXPECT_EQ((*pages)[1]->GetLang("jp"), "two");
}

TEST(AchievementVoCfgMgr, GroupsByLevelInAscendingId) {
    AchievementVoCfgMgr achievements;
    ASSERT_TRUE(achievements.Init(R"([{"ID": 5, "Level": "s3"}, {"ID": 2, "Level": "s3"},
                                      {"ID": 4, "Level": "s1"}])"));
    std::vector<int> all;
    for (const auto& a : achievements.AchievementVoLists) all.push_back(a->ID);
    // Sorted by ID across all levels, and the same order holds inside a group: s3 gives 2 before 5
    // although the table lists 5 first.
    EXPECT_EQ(all, (std::vector<int>{2, 4, 5}));
    const auto* s3 = achievements.GetGroup("s3");
    ASSERT_NE(s3, nullptr);
    ASSERT_EQ(s3->size(), 2u);
    EXPECT_EQ((*s3)[0]->ID, 2);
    EXPECT_EQ((*s3)[1]->ID, 5);
    // An unknown level gives null and not an empty group, so callers have to check before
    // iterating.
    EXPECT_EQ(achievements.GetGroup("s9"), nullptr);
}

TEST(LevelToInt, ParsesTheNumberAfterTheLetter) {
    struct Case {
        const char* id;
        int number;
    };
    // Everything after the first character has to be a number: "s45" gives 45, but "s7b" gives 0
    // and not 7. A result of 0 therefore stands for an id without a usable number.
    for (const Case& c : {Case{"s9", 9}, Case{"s45", 45}, Case{"s", 0}, Case{"", 0}, Case{"sx", 0}, Case{"s7b", 0}})
        EXPECT_EQ(LevelToInt::onLevelToInt(c.id), c.number) << c.id;
}

TEST(UIConfig, DescribesTheTenPanels) {
    UIConfig::Init();
    EXPECT_EQ(UIConfig::m_UIMaps.size(), 10u);
    const TLUIVo* bag = UIConfig::GetTLUIVo(KHUIConfig::BagPanel);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Url, "Templates/BagPanel");
    EXPECT_TRUE(bag->IsLink);
    EXPECT_EQ(UIConfig::GetTLUIVo(KHUIConfig::GameWinPanel)->Order, 10);
    EXPECT_EQ(UIConfig::GetTLUIVo(KHUIConfig::GuidePanel)->Order, 1);
    // An id without a panel gives null, like an unknown group above.
    EXPECT_EQ(UIConfig::GetTLUIVo(99), nullptr);
}

} // namespace
