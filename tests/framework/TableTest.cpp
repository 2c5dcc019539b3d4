/*
 * Feeds small JSON texts to the four table manager templates and checks what Init returns, what
 * the table then holds and which lines are logged. The row types name their members through
 * TabFields and supply their keys through GetKey1 and GetKey2, while the manager classes add only
 * the table name that appears in the error lines. The fixture listens to the log during each test,
 * so a test can demand an exact line or silence. Apart from the list test, which uses the shared
 * SP instance, each test builds its own managers and so starts with empty tables.
 */
#include "engine/core/Log.h"
#include "framework/core/CCfg1GroupMgrTemplate.h"
#include "framework/core/CCfg1KeyMgrTemplate.h"
#include "framework/core/CCfg2KeyMgrTemplate.h"
#include "framework/core/CCfgListMgrTemplate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Has one field for each kind of value the tests read: integer, string, flag, two sorts of array
// and an object of strings. The initialisers are what a row keeps when its JSON lacks the member.
struct PropVo : ITabItemWith1Key<std::int32_t> {
    std::int32_t ID = 0;
    std::string Name;
    bool IsUse = false;
    std::vector<std::int32_t> Ids;
    std::vector<std::string> Targets;
    std::map<std::string, std::string> LangTxt;

    std::int32_t GetKey1() const override { return ID; }
    // Pairs each JSON member name with a pointer to the field it fills. A field left out of this
    // list would keep its default, as members are matched by these names alone.
    static constexpr auto TabFields() {
        return std::to_array<TabField<PropVo>>({{"ID", &PropVo::ID},
                                                {"Name", &PropVo::Name},
                                                {"IsUse", &PropVo::IsUse},
                                                {"Ids", &PropVo::Ids},
                                                {"Targets", &PropVo::Targets},
                                                {"LangTxt", &PropVo::LangTxt}});
    }
};

// A row found by two keys: Level picks the group and Step the row inside it, so s1 may hold steps
// 1 and 2 but not step 1 twice.
struct StepVo : ITabItemWith2Key<std::string, std::int32_t> {
    std::string Level;
    std::int32_t Step = 0;
    std::string Text;

    std::string GetKey1() const override { return Level; }
    std::int32_t GetKey2() const override { return Step; }
    static constexpr auto TabFields() {
        return std::to_array<TabField<StepVo>>(
            {{"Level", &StepVo::Level}, {"Step", &StepVo::Step}, {"Text", &StepVo::Text}});
    }
};

// The class passes itself to its base, which is how the template can reach the TableName declared
// here.
class PropCfgMgr : public CCfg1KeyMgrTemplate<PropCfgMgr, std::int32_t, PropVo> {
public:
    static constexpr std::string_view TableName = "PropCfg";
};
// Uses the same row type as the one-key table, but here several rows may share an ID and form one
// group.
class PropGroupCfgMgr : public CCfg1GroupMgrTemplate<PropGroupCfgMgr, std::int32_t, PropVo> {
public:
    static constexpr std::string_view TableName = "PropGroupCfg";
};
class StepCfgMgr : public CCfg2KeyMgrTemplate<StepCfgMgr, std::string, std::int32_t, StepVo> {
public:
    static constexpr std::string_view TableName = "StepCfg";
};
// Takes no key type, since rows are reached by their position; repeated IDs are therefore no
// error.
class PropListCfgMgr : public CCfgListMgrTemplate<PropListCfgMgr, PropVo> {
public:
    static constexpr std::string_view TableName = "PropListCfg";
};

// Collects every log line written while a test runs.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so it must be removed by its token in
        // TearDown; left in place, it would write into a destroyed object on the next log line.
        m_Token = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            m_Lines.emplace_back(line);
            m_Levels.push_back(level);
        });
    }
    void TearDown() override { engine::Log::RemoveSink(m_Token); }

    // Filled together with m_Levels, one entry in each per log line, so the same index describes
    // the same line until a test clears one of them.
    std::vector<std::string> m_Lines;
    std::vector<engine::LogLevel> m_Levels;

private:
    int m_Token = 0;
};

// Returns the keys in the table's own iteration order, which lets a test check the order as well
// as the content: rows 5, 3, 5 must give 3, 5.
std::vector<std::int32_t> Keys(const PropCfgMgr::Table& table) {
    std::vector<std::int32_t> keys;
    for (const auto& [key, item] : table)
        keys.push_back(key);
    return keys;
}

TEST_F(TableTest, OneKeyKeepsTheFirstOfRepeatedKeysAndLogsTheRepeat) {
    PropCfgMgr mgr;
    EXPECT_TRUE(mgr.Init(R"([{"ID":5,"Name":"first"},{"ID":3,"Name":"three"},{"ID":5,"Name":"second"}])"));

    EXPECT_EQ(Keys(mgr.ItemTable()), (std::vector<std::int32_t>{3, 5}));
    ASSERT_NE(mgr.GetConfig(5), nullptr);
    EXPECT_EQ(mgr.GetConfig(5)->Name, "first");
    EXPECT_EQ(mgr[3]->Name, "three");
    EXPECT_TRUE(mgr.Has(3));
    EXPECT_FALSE(mgr.Has(4));
    EXPECT_EQ(mgr.GetConfig(4), nullptr);
    EXPECT_EQ(m_Lines,
              (std::vector<std::string>{"[ERROR] Failed to init TabManager:PropCfg, multi key:5, line:3"}));
    EXPECT_EQ(m_Levels, (std::vector<engine::LogLevel>{engine::LogLevel::Error}));
}

TEST_F(TableTest, MembersFillFieldsByNameAndUnknownOrAbsentOnesChangeNothing) {
    PropCfgMgr mgr;
    // Row 7 fills every field and adds two unlisted members, one of them deeply nested, which must
    // be skipped whole. Row 8 gives null for Name, which counts as absent. Row 9 names Ids twice.
    ASSERT_TRUE(mgr.Init(R"([
        {"ID": 7, "Name": "key", "IsUse": true, "Ids": [1, -2, 2147483647], "Targets": ["door", "box"],
         "LangTxt": {"en": "Key", "zh-cn": "钥匙"}, "Extra": {"deep": [1, {"x": [true, null]}]}, "More": 3},
        {"ID": 8, "Name": null},
        {"ID": 9, "Ids": [4], "Ids": []}
    ])"));

    const auto key = mgr.GetConfig(7);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Name, "key");
    EXPECT_TRUE(key->IsUse);
    // 2147483647 is the largest value a 32-bit integer holds, so the upper limit itself must be
    // accepted.
    EXPECT_EQ(key->Ids, (std::vector<std::int32_t>{1, -2, 2147483647}));
    EXPECT_EQ(key->Targets, (std::vector<std::string>{"door", "box"}));
    EXPECT_EQ(key->LangTxt, (std::map<std::string, std::string>{{"en", "Key"}, {"zh-cn", "钥匙"}}));

    const auto bare = mgr.GetConfig(8);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Name, "");
    EXPECT_FALSE(bare->IsUse);
    EXPECT_TRUE(bare->Ids.empty() && bare->Targets.empty() && bare->LangTxt.empty());

    // A repeated member replaces the earlier value instead of adding to it.
    EXPECT_TRUE(mgr.GetConfig(9)->Ids.empty());
    EXPECT_TRUE(m_Lines.empty());
}

TEST_F(TableTest, GroupsKeepRowOrderAndAMissingGroupIsNone) {
    PropGroupCfgMgr mgr;
    EXPECT_TRUE(mgr.Init(R"([{"ID":2,"Name":"a"},{"ID":1,"Name":"b"},{"ID":2,"Name":"c"}])"));

    // Rows 1 and 3 share ID 2 and must appear in the group in the order of the text, although
    // another group's row stands between them.
    const auto* group = mgr.GetGroup(2);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0]->Name, "a");
    EXPECT_EQ((*group)[1]->Name, "c");
    EXPECT_EQ(mgr[1]->size(), 1u);
    EXPECT_EQ(mgr.GetGroup(7), nullptr);
    EXPECT_TRUE(m_Lines.empty());
}

TEST_F(TableTest, TwoKeyRepeatStopsTheLoadAndKeepsTheRowsBefore) {
    StepCfgMgr mgr;
    // Unlike the one-key table, a repeated key pair fails the load. Row 3 repeats s1 and 1, so
    // reading ends there and the valid row 4 for s2 is not stored, while rows 1 and 2 stay.
    EXPECT_FALSE(mgr.Init(R"([{"Level":"s1","Step":1,"Text":"one"},{"Level":"s1","Step":2,"Text":"two"},
                              {"Level":"s1","Step":1,"Text":"again"},{"Level":"s2","Step":1}])"));

    EXPECT_EQ(m_Lines, (std::vector<std::string>{
                           "[ERROR] Failed to init TabManager:StepCfg, multi key1:s1, key2:1, line:3"}));
    ASSERT_NE(mgr.GetConfig("s1", 1), nullptr);
    EXPECT_EQ(mgr.GetConfig("s1", 1)->Text, "one");
    EXPECT_TRUE(mgr.Has("s1", 2));
    EXPECT_FALSE(mgr.Has("s2", 1));
    EXPECT_EQ(mgr.GetConfig("s1", 9), nullptr);
    EXPECT_EQ(mgr.GetGroup("s2"), nullptr);
    ASSERT_NE(mgr["s1"], nullptr);
    EXPECT_EQ(mgr["s1"]->size(), 2u);
}

TEST_F(TableTest, SecondInitOfAFilledTableIsRefused) {
    PropCfgMgr mgr;
    ASSERT_TRUE(mgr.Init(R"([{"ID":1,"Name":"old"}])"));
    // The refusal comes before any row is taken: ID 1 keeps its old name and ID 2 is not added.
    EXPECT_FALSE(mgr.Init(R"([{"ID":1,"Name":"new"},{"ID":2}])"));

    EXPECT_EQ(m_Lines,
              (std::vector<std::string>{"[ERROR] Failed to init TabManager:PropCfg, already inited"}));
    EXPECT_EQ(Keys(mgr.ItemTable()), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(mgr.GetConfig(1)->Name, "old");

    // A cleared table loads again, as in a new run.
    m_Lines.clear();
    // Clear empties the table and also lifts the refusal, so the same text that was turned away
    // above now loads.
    mgr.Clear();
    EXPECT_EQ(mgr.GetConfig(1), nullptr);
    ASSERT_TRUE(mgr.Init(R"([{"ID":1,"Name":"new"},{"ID":2}])"));
    EXPECT_TRUE(m_Lines.empty());
    EXPECT_EQ(mgr.GetConfig(1)->Name, "new");
}

TEST_F(TableTest, AnEmptyArrayCountsAsNotLoaded) {
    PropCfgMgr mgr;
    EXPECT_TRUE(mgr.Init("[]"));
    EXPECT_TRUE(mgr.ItemTable().empty());
    // The first Init succeeded but stored no row, so this one must not be met with the "already
    // inited" error.
    EXPECT_TRUE(mgr.Init(R"([{"ID":4}])"));
    EXPECT_TRUE(mgr.Has(4));
    EXPECT_TRUE(m_Lines.empty());
}

TEST_F(TableTest, MissingResourceLeavesTheTableEmpty) {
    PropCfgMgr mgr;
    // No text at all has its own message; an empty text is a parse error instead, as the rejected
    // texts further down show.
    EXPECT_FALSE(mgr.Init(std::nullopt));
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"[ERROR] Failed to init TabManager:PropCfg, text is null"}));
    EXPECT_TRUE(mgr.ItemTable().empty());
    EXPECT_EQ(mgr.GetConfig(0), nullptr);
}

TEST_F(TableTest, ListKeepsRowOrderAndRefusesAnIndexOutsideIt) {
    auto& mgr = PropListCfgMgr::SP();
    // Compares addresses, to show that SP hands out the same manager on each call.
    EXPECT_EQ(&mgr, &PropListCfgMgr::SP());
    ASSERT_TRUE(mgr.Init(R"([{"ID":3},{"ID":1},{"ID":3}])"));

    ASSERT_EQ(mgr.ItemTable().size(), 3u);
    EXPECT_EQ(mgr[0]->ID, 3);
    EXPECT_EQ(mgr[1]->ID, 1);
    EXPECT_EQ(mgr[2]->ID, 3);
    // With three rows the last valid index is 2, so 3 is the first one that must throw instead of
    // reading past the end.
    EXPECT_THROW(mgr[3], std::out_of_range);
}

// A text that Init must refuse, with the log line it must cause.
struct RejectedText {
    const char* text;
    const char* problem; // what the log line says after the table's name
    bool prefixOnly;     // parser messages carry the parser's own wording after the offset
};

void PrintTo(const RejectedText& c, std::ostream* out) {
    *out << '\'' << c.text << '\'';
}

class RejectedTableText : public TableTest, public ::testing::WithParamInterface<RejectedText> {};

TEST_P(RejectedTableText, IsOneLineAndAnEmptyTableNeverAnException) {
    const RejectedText& c = GetParam();
    PropCfgMgr mgr;
    // Starts as true so that the check below also fails if Init throws before assigning a result.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = mgr.Init(c.text));

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(mgr.ItemTable().empty());
    // Stops the test unless there is exactly one line, since m_Lines[0] is read next.
    ASSERT_EQ(m_Lines.size(), 1u);
    const std::string expected = std::string("[ERROR] Failed to init TabManager:PropCfg, ") + c.problem;
    if (c.prefixOnly)
        EXPECT_TRUE(m_Lines[0].starts_with(expected)) << m_Lines[0];
    else
        EXPECT_EQ(m_Lines[0], expected);

    // A refused text leaves the table loadable.
    EXPECT_TRUE(mgr.Init(R"([{"ID":1}])"));
}

// Rows and bytes are counted from 1. The unclosed text has 17 bytes, so its error is at byte 18,
// just past the end; in "[] []" the stray second array begins at byte 4. 4294967296 is 2 to the
// power 32 and would become 0 if cut to 32 bits, and -2147483649 is one below the smallest 32-bit
// value, so both must be refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Table, RejectedTableText,
    ::testing::Values(
        RejectedText{R"({"ID":1})", "the text is not a JSON array of records", false},
        RejectedText{"42", "the text is not a JSON array of records", false},
        RejectedText{"[1,2]", "row 1 is not a JSON object", false},
        RejectedText{R"([{"ID":1},[2]])", "row 2 is not a JSON object", false},
        RejectedText{R"([{"ID":1},{"ID":"x"}])", R"(row 2, member "ID": expected an integer)", false},
        RejectedText{R"([{"ID":1.5}])", R"(row 1, member "ID": expected an integer)", false},
        RejectedText{R"([{"ID":4294967296}])", R"(row 1, member "ID": integer out of the 32-bit range)",
                     false},
        RejectedText{R"([{"ID":-2147483649}])", R"(row 1, member "ID": integer out of the 32-bit range)",
                     false},
        RejectedText{R"([{"Name":5}])", R"(row 1, member "Name": expected a string)", false},
        RejectedText{R"([{"IsUse":1}])", R"(row 1, member "IsUse": expected true or false)", false},
        RejectedText{R"([{"Ids":[1,"2"]}])", R"(row 1, member "Ids": expected an array of integers)", false},
        RejectedText{R"([{"Ids":[[1]]}])", R"(row 1, member "Ids": expected an array of integers)", false},
        RejectedText{R"([{"Targets":"door"}])", R"(row 1, member "Targets": expected an array of strings)",
                     false},
        RejectedText{R"([{"LangTxt":{"en":3}}])", R"(row 1, member "LangTxt": expected an object of strings)",
                     false},
        RejectedText{R"([{"LangTxt":["en"]}])", R"(row 1, member "LangTxt": expected an object of strings)",
                     false},
        RejectedText{R"([{"ID":1},{"ID":2)", "invalid JSON at byte 18: ", true},
        RejectedText{"", "invalid JSON at byte 1: ", true},
        RejectedText{"[] []", "invalid JSON at byte 4: ", true}));

TEST_F(TableTest, EveryTemplateRefusesAHalfReadTable) {
    // One text serves both row types, as each skips the members it does not list: PropVo stumbles
    // over the ID "two" and StepVo over the Step "two". Row 1 is valid for both.
    const char* text = R"([{"ID":1,"Level":"s1","Step":1},{"ID":"two","Level":"s1","Step":"two"}])";
    PropGroupCfgMgr groups;
    StepCfgMgr steps;
    PropListCfgMgr list;

    EXPECT_FALSE(groups.Init(text));
    EXPECT_FALSE(steps.Init(text));
    EXPECT_FALSE(list.Init(text));

    // The good first row must not remain either. A value of the wrong type leaves nothing behind,
    // whereas a repeated key pair keeps the rows before it.
    EXPECT_TRUE(groups.ItemTable().empty());
    EXPECT_TRUE(steps.ItemTable().empty());
    EXPECT_TRUE(list.ItemTable().empty());
    EXPECT_EQ(
        m_Lines,
        (std::vector<std::string>{
            R"([ERROR] Failed to init TabManager:PropGroupCfg, row 2, member "ID": expected an integer)",
            R"([ERROR] Failed to init TabManager:StepCfg, row 2, member "Step": expected an integer)",
            R"([ERROR] Failed to init TabManager:PropListCfg, row 2, member "ID": expected an integer)"}));
}

} // namespace
