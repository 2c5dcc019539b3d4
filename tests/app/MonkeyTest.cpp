/*
 * Checks generated play sessions and the judge that decides whether a session broke the game.
 * Sessions are built from seeds and their text goes through the real script parser, so generator
 * and parser must agree on the grammar. Pairs of player records are compared directly through
 * ProgressLost, then the folder tests reach such rules through encrypted saves on disk. There the
 * order matters: Before() notes the folder's state, the test alters the files as a session would,
 * and Verdict() compares the two, returning an empty string when nothing is wrong.
 */
#include "app/MonkeyJudge.h"
#include "app/MonkeySession.h"
#include "app/Script.h"

#include "game/core/UserData.h"

#include "framework/core/TLEncrypt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds each session twice from the same seed and screen size. Equal scripts show that no clock
// or shared generator state gets into the text, so a failing session can be played again from its
// seed.
TEST(MonkeySessionTest, EverySessionIsAValidScriptDrawnFromItsSeedAlone) {
    int killedByScript = 0, killedFromOutside = 0;
    for (int index = 0; index < 300; ++index) {
        const std::uint32_t seed = app::MonkeySession::SeedOf(7, index);
        const app::MonkeySession session(seed, 720, 1280);
        SCOPED_TRACE(session.Script());
        EXPECT_EQ(session.Script(), app::MonkeySession(seed, 720, 1280).Script());

        app::Script script;
        std::string error;
        ASSERT_TRUE(script.Parse(session.Script(), "session", error)) << error;
        const auto& commands = script.Commands();
        // The emptiness test has to come first, because back() on an empty vector is undefined.
        const bool endsInKill = !commands.empty() && commands.back().words[0] == "kill";
        EXPECT_EQ(endsInKill, session.KilledByScript());
        // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty
        // script. With four commands it checks 0, 1 and 2 and leaves the last, which may be the
        // kill.
        for (std::size_t i = 0; i + 1 < commands.size(); ++i)
            EXPECT_NE(commands[i].words[0], "kill") << "nothing runs after a kill";
        // The optional counts as true when it holds a value, so an outside kill after 0 ms would
        // still clash with a kill in the script.
        EXPECT_FALSE(session.KilledByScript() && session.OutsideKillAfterMs()) << "one kill at most";
        killedByScript += session.KilledByScript();
        killedFromOutside += session.OutsideKillAfterMs().has_value();
    }
    // Both kinds of ending come up in a short run.
    EXPECT_GT(killedByScript, 30);
    // Without these floors the checks above could pass on 300 sessions that never end in a kill.
    EXPECT_GT(killedFromOutside, 10);
    EXPECT_NE(app::MonkeySession::SeedOf(7, 0), app::MonkeySession::SeedOf(8, 0));
    EXPECT_NE(app::MonkeySession::SeedOf(7, 0), app::MonkeySession::SeedOf(7, 1));
}

// A 36 by 64 screen is a twentieth of 720 by 1280 each way, so a margin or offset that fits the
// large screen would push points off this one.
TEST(MonkeySessionTest, PointsStayOnTheScreenItWasDrawnFor) {
    for (int index = 0; index < 100; ++index) {
        const app::MonkeySession session(app::MonkeySession::SeedOf(3, index), 36, 64);
        app::Script script;
        std::string error;
        ASSERT_TRUE(script.Parse(session.Script(), "session", error)) << error;
        for (const auto& command : script.Commands()) {
            const std::string& verb = command.words[0];
            if (verb != "tap" && verb != "press" && verb != "drag") continue;
            const std::size_t points = verb == "drag" ? 2 : 1;
            for (std::size_t p = 0; p < points; ++p) {
                // Coordinates follow the verb in pairs: p = 0 reads words 1 and 2, and p = 1, the
                // end of a drag, reads words 3 and 4. The limit is strict, since the last column
                // of a screen 36 wide is 35.
                EXPECT_LT(std::stoi(command.words[1 + 2 * p]), 36) << command.text;
                EXPECT_LT(std::stoi(command.words[2 + 2 * p]), 64) << command.text;
            }
        }
    }
}

// Uses EXPECT because ASSERT can't return from a function with a result. Text that doesn't parse
// fails the test, and a default record lets the remaining cases run.
UserData Record(const std::string& json) {
    auto record = UserData::FromJsonText(json);
    EXPECT_TRUE(record) << json;
    return record.value_or(UserData{});
}

TEST(MonkeyJudgeTest, ProgressLostNamesWhatWentBackwards) {
    const std::string before =
        R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"IsSound":true,"Levels":{"s1":{"ID":"s1","Type":2,"IsTip":true,"IsAnswer":true},"s2":{"ID":"s2","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[3]})";
    struct Case {
        const char* name;
        std::string after;
        const char* lost; // empty: nothing lost
    };
    // The texts must match whole. The first-run record also lacks both levels and the achievement,
    // yet only the first run is named, so that check has to win over the others. Type 2 falling to
    // 1 on s1 reads as passed going back to open, while a volume going from 60 to 0 is a setting
    // and no loss.
    const std::vector<Case> cases = {
        {"the same record", before, ""},
        {"more progress and other settings",
         R"({"IsFirst":false,"IsGuide":true,"SoundVolume":0,"IsSound":false,"Levels":{"s1":{"ID":"s1","Type":2,"IsTip":true,"IsAnswer":true},"s2":{"ID":"s2","Type":2,"IsTip":true,"IsAnswer":false},"s3":{"ID":"s3","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[3,4]})",
         ""},
        {"a first-run record",
         R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{},"Achievements":[]})",
         "the first run came back"},
        {"a level locked again",
         R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"IsSound":true,"Levels":{"s1":{"ID":"s1","Type":2,"IsTip":true,"IsAnswer":true}},"Achievements":[3]})",
         "level s2 is locked again"},
        {"a passed level open again",
         R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"IsSound":true,"Levels":{"s1":{"ID":"s1","Type":1,"IsTip":true,"IsAnswer":true},"s2":{"ID":"s2","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[3]})",
         "level s1 went back from passed to open"},
        {"a hint lost",
         R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"IsSound":true,"Levels":{"s1":{"ID":"s1","Type":2,"IsTip":false,"IsAnswer":true},"s2":{"ID":"s2","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[3]})",
         "level s1 lost its unlocked hint"},
        {"an achievement lost",
         R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"IsSound":true,"Levels":{"s1":{"ID":"s1","Type":2,"IsTip":true,"IsAnswer":true},"s2":{"ID":"s2","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[]})",
         "achievement 3 is gone"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::MonkeyJudge::ProgressLost(Record(before), Record(c.after)), c.lost) << c.name;
}

// A lane's save folder as a session leaves it, judged as the monkey judges it.
class MonkeyJudgeFolderTest : public testing::Test {
protected:
    // Clears the folder before use as well as after, since a test process that died never reached
    // TearDown and a later one may get its process id.
    void SetUp() override {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options_.content = LOCKROOM_CONTENT_DIR;
    }
    void TearDown() override { fs::remove_all(dir_); }

public: // for the cases' lambdas
    // The unnamed stream closes at the end of the statement, so the bytes are written out before
    // the judge reads the folder.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // The key has to be the one the judge decrypts with; otherwise a good save would be reported
    // as one that does not decode.
    void PutSave(const std::string& json) const {
        Put("UserData.tellar", TLEncrypt::ToText(TLEncrypt::Encrypt(json, "com.lockroom.escape")));
    }

protected:
    static constexpr const char* kOpened =
        R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":true,"Levels":{"s1":{"ID":"s1","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[]})";
    static constexpr const char* kFirstRun =
        R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":true,"Levels":{},"Achievements":[]})";

    const fs::path dir_ = fs::temp_directory_path() / ("lockroom-monkey-judge-" + std::to_string(::getpid()));
    app::Options options_;
};

TEST_F(MonkeyJudgeFolderTest, ASessionThatKeptEverythingPasses) {
    app::MonkeyJudge judge(options_, dir_);
    judge.Before(); // no save yet: a first start
    PutSave(kOpened);
    EXPECT_THAT(judge.Verdict({}), IsEmpty());
    // Takes the save just written as the new baseline. The third field of the end below says the
    // kill was asked for, which is what excuses the half-written temporary.
    judge.Before();
    Put("UserData.tellar.tmp-123", "half");
    EXPECT_THAT(judge.Verdict({app::MonkeyEnd::How::Signalled, SIGKILL, true, "", ""}), IsEmpty())
        << "a kill may leave a temporary for the next start to clear";
}

TEST_F(MonkeyJudgeFolderTest, EachBrokenInvariantIsNamed) {
    using How = app::MonkeyEnd::How;
    struct Case {
        const char* name;
        app::MonkeyEnd end;
        // Null when the session leaves the save as it was and only its end is at fault.
        std::function<void(const MonkeyJudgeFolderTest&)> leave; // what the session leaves behind
        const char* verdict;
    };
    // The number in an end is a signal for Signalled and an exit code for Exited. An empty end
    // stands for a run that finished normally, so in those cases the verdict has to come from the
    // files alone.
    const std::vector<Case> cases = {
        {"a crash",
         {How::Signalled, SIGSEGV, false, "boom", ""},
         nullptr,
         "crashed (Segmentation fault): boom"},
        {"a kill nobody sent",
         {How::Signalled, SIGKILL, false, "", ""},
         nullptr,
         "killed without being asked"},
        {"an error exit",
         {How::Exited, 2, false, "error: bad", "error: bad"},
         nullptr,
         "exited with code 2: error: bad"},
        {"a hang", {How::Hung, 0, false, "", ""}, nullptr, "the run hung"},
        {"an error logged",
         {How::Exited, 0, false, "error: Scene 'Welcome' couldn't be loaded",
          "error: Scene 'Welcome' couldn't be loaded"},
         nullptr,
         "logged an error: error: Scene 'Welcome'"},
        {"a save that does not decode",
         {},
         [](const auto& t) { t.Put("UserData.tellar", "garbage"); },
         "the save does not decode"},
        {"a save of another shape",
         {},
         [](const auto& t) { t.PutSave(R"({"IsFirst":1})"); },
         "decrypts to no player record"},
        {"progress lost",
         {},
         [](const auto& t) { t.PutSave(kFirstRun); },
         "progress went backwards: the first run came back"},
        {"a save set aside",
         {},
         [](const auto& t) { t.Put("UserData.tellar.damaged-1", "x"); },
         "set it aside as UserData.tellar.damaged-1"},
        {"a temporary after a run that ended by itself",
         {},
         [](const auto& t) { t.Put("UserData.tellar.tmp-9", "x"); },
         "temporary files left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh folder, or a damaged copy or temporary left by one case
        // would show up in the next verdict.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        PutSave(kOpened);
        app::MonkeyJudge judge(options_, dir_);
        judge.Before();
        // Calling an empty std::function throws, so cases without a change skip the call.
        if (c.leave) c.leave(*this);
        const std::string verdict = judge.Verdict(c.end);
        if (std::string(c.verdict).empty())
            EXPECT_THAT(verdict, IsEmpty());
        else
            EXPECT_THAT(verdict, HasSubstr(c.verdict));
    }
}

// Before() must see the save first: a folder that had no save to begin with is an ordinary first
// start, not a loss.
TEST_F(MonkeyJudgeFolderTest, ASaveThatDisappearsIsNamed) {
    PutSave(kOpened);
    app::MonkeyJudge judge(options_, dir_);
    judge.Before();
    fs::remove(dir_ / "UserData.tellar");
    EXPECT_THAT(judge.Verdict({}), HasSubstr("is gone"));
}

} // namespace
