/*
 * Tests the headless level check from its parts up to the command line. Walkthrough scripts are
 * written to a temporary folder and parsed, a plan is built from the shipped content, and a case
 * joins plan, parameters and walkthrough into a run that passes or fails. The plan must be loaded
 * before its cases are asked for, and a walkthrough before a case is made from it. The fixture's
 * folder is the shared state: it serves as script source, data folder and picture output, and is
 * emptied around each test.
 */
#include "app/Cli.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/verify/ContactSheet.h"
#include "app/verify/VerifyCase.h"
#include "app/verify/VerifyPlan.h"
#include "app/verify/Walkthrough.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class VerifyTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process share the name, so SetUp deletes what is there before
        // creating it.
        dir_ = fs::temp_directory_path() / ("lockroom-verify-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Walkthroughs");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A walkthrough of `level` in the test's own folder, which stands in for a content folder.
    void PutWalkthrough(const std::string& level, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the script is complete before a Load reads it. A second call for the same level replaces
        // the text.
        std::ofstream(dir_ / "Walkthroughs" / (level + ".script")) << text;
    }

    fs::path dir_;
};

// Builds a plan against the shipped content. An empty level list with the default language gives
// the full plan; naming a level and a language narrows it.
bool LoadPlan(const std::vector<std::string>& levels, app::VerifyPlan& plan, std::string& error,
              const std::string& lang = "") {
    app::Options options;
    options.content = LOCKROOM_CONTENT_DIR;
    options.positional = levels;
    options.lang = lang;
    return plan.Load(options, error);
}

TEST_F(VerifyTest, WalkthroughsRefuseWhatNoFingerCanDo) {
    struct Case {
        const char* line;
        bool accepted;
    };
    const Case cases[] = {
        {"tap @Level/Stage1/Safe", true},
        {"drag @A @B 20", true},
        {"key back", true},
        {"ad close", true},
        {"dialog submit", true},
        {"frames 3", true},
        {"expect scene s3", true},
        {"win", false},
        {"lose", false},
        {"confirm", false},
        {"slider @UI/Volume 0.5", false},
        {"shot room.png", false},
    };
    for (const Case& c : cases) {
        PutWalkthrough("s3", std::string("frames 1\n") + c.line + "\n");
        app::Walkthrough walkthrough;
        std::string error;
        EXPECT_EQ(walkthrough.Load(dir_, "s3", error), c.accepted) << c.line << ": " << error;
        if (!c.accepted) {
            EXPECT_NE(error.find("s3.script:2: `"), std::string::npos) << error;
        }
    }
}

TEST_F(VerifyTest, MissingOrEmptyWalkthroughNamesItsFile) {
    app::Walkthrough walkthrough;
    std::string error;
    EXPECT_FALSE(walkthrough.Load(dir_, "s9", error));
    EXPECT_NE(error.find("Walkthroughs/s9.script: no walkthrough for level s9"), std::string::npos) << error;
    // A script holding just a comment can be read but has nothing to play, so it is refused with a
    // different message from a missing file.
    PutWalkthrough("s9", "# nothing to do\n");
    EXPECT_FALSE(walkthrough.Load(dir_, "s9", error));
    EXPECT_NE(error.find("has no commands"), std::string::npos) << error;
}

TEST_F(VerifyTest, PlanCoversEveryLanguageAndScreenWithEarlierLevelsPassed) {
    app::VerifyPlan plan;
    std::string error;
    ASSERT_TRUE(LoadPlan({}, plan, error)) << error;
    EXPECT_EQ(plan.Languages(), (std::vector<std::string>{"zh-cn", "zh-hk", "jp", "ko", "en"}));
    // Asserted, not expected, because the checks below index the second level.
    ASSERT_GE(plan.Levels().size(), 2u);
    EXPECT_TRUE(plan.Levels().front().earlier.empty());
    EXPECT_EQ(plan.Levels()[1].earlier, (std::vector<std::string>{plan.Levels().front().id}));
    const auto cases = plan.Cases();
    // Each level is played in five languages on three screens, so two levels would give 2 * 5 * 3
    // = 30 cases.
    EXPECT_EQ(cases.size(), plan.Levels().size() * 5 * 3);
    // One contact sheet a level, from English on the phone screen.
    for (const auto& level : plan.Levels()) {
        int sheets = 0;
        for (const auto& c : cases)
            if (c.level.id == level.id && c.sheet) {
                ++sheets;
                EXPECT_EQ(c.Name(), level.id + "-en-720x1280");
            }
        EXPECT_EQ(sheets, 1) << level.id;
    }
}

TEST_F(VerifyTest, PlanRefusesUnknownLevelsAndLanguages) {
    app::VerifyPlan plan;
    std::string error;
    EXPECT_FALSE(LoadPlan({"s99"}, plan, error));
    EXPECT_NE(error.find("no level 's99'"), std::string::npos) << error;
    app::VerifyPlan other;
    EXPECT_FALSE(LoadPlan({}, other, error, "xx"));
    EXPECT_NE(error.find("--lang xx"), std::string::npos) << error;
}

TEST_F(VerifyTest, RecordBeforeALevelHasTheEarlierOnesPassedAndItOpen) {
    app::PlannedLevel level;
    level.id = "s3";
    level.earlier = {"s1", "s2"};
    // Earlier levels are entered with Type 2 and the level to be played with Type 1; levels after
    // it get no entry.
    const auto record = app::VerifyCase::RecordBefore(level);
    EXPECT_EQ(record["IsFirst"], false);
    EXPECT_EQ(record["Levels"]["s1"]["Type"], 2);
    EXPECT_EQ(record["Levels"]["s2"]["Type"], 2);
    EXPECT_EQ(record["Levels"]["s3"]["Type"], 1);
    // The record is const, and operator[] on a const JSON object needs an existing key, so absence
    // is tested with contains.
    EXPECT_FALSE(record["Levels"].contains("s4"));
}

// The shipped s3 played in this process: its own walkthrough wins; one that stops short, or that
// loses its way, fails with the line or the reason.
TEST_F(VerifyTest, CaseRunPassesOnlyWhenTheRecordShowsTheWin) {
    app::PrepareHeadlessProcess();
    app::VerifyPlan plan;
    std::string error;
    ASSERT_TRUE(LoadPlan({"s3"}, plan, error, "en")) << error;
    // One level in one language still yields three cases, one per screen; the first will do here.
    // It is copied so that it doesn't depend on the list that Cases() returned.
    const app::VerifyCaseParams params = plan.Cases().front();
    struct Case {
        const char* what;
        std::string walkthrough; // empty: the shipped one
        bool passed;
        // Text to be found in the reported failure. An empty text is found in every string, so for
        // the winning case the passed flag is what decides.
        const char* failure;
    };
    const Case cases[] = {
        {"shipped walkthrough", "", true, ""},
        {"stops before the win", "tap @Level/Stage1/Note\nframes 2\n", false, "ended without winning s3"},
        {"taps what is not there", "tap @Level/Stage1/Nowhere\n", false, "s3.script:1:"},
    };
    for (const Case& c : cases) {
        app::Walkthrough walkthrough;
        if (c.walkthrough.empty()) {
            ASSERT_TRUE(walkthrough.Load(plan.Content(), "s3", error)) << error;
        } else {
            PutWalkthrough("s3", c.walkthrough);
            ASSERT_TRUE(walkthrough.Load(dir_, "s3", error)) << error;
        }
        // Each run starts without a data folder, so progress saved by the winning first case can't
        // carry over into the next ones.
        fs::remove_all(dir_ / "data");
        const auto result = app::VerifyCase(plan, params, walkthrough).Run(dir_ / "data", "");
        EXPECT_EQ(result.passed, c.passed) << c.what << ": " << result.failure;
        EXPECT_NE(result.failure.find(c.failure), std::string::npos) << c.what << ": " << result.failure;
        EXPECT_GT(result.frames, 0) << c.what;
        // The trace is filled for a failed run and left empty for a passed one.
        EXPECT_EQ(result.trace.empty(), c.passed) << c.what;
    }
}

TEST_F(VerifyTest, ContactSheetHasAThumbnailPerPictureInRowsOfSix) {
    app::ContactSheet sheet;
    std::string error;
    // A sheet without pictures can't be saved.
    EXPECT_FALSE(sheet.Save((dir_ / "none.png").string(), error));
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32));
    // Seven pictures are one more than a row holds, which forces a second row.
    for (int i = 0; i < 7; ++i)
        sheet.Add(picture.get());
    // A null picture is skipped without taking a slot, so the size stays at seven.
    sheet.Add(nullptr);
    EXPECT_EQ(sheet.Size(), 7u);
    const std::string file = (dir_ / "sheet.png").string();
    ASSERT_TRUE(sheet.Save(file, error)) << error;
    engine::SurfacePtr written(IMG_Load(file.c_str()));
    ASSERT_TRUE(written);
    const int gap = app::ContactSheet::Gap, width = app::ContactSheet::ThumbnailWidth;
    // One leading gap, then six columns that each bring their own gap. The height follows the same
    // pattern with two rows of thumbnail plus caption. The thumbnail height multiplies before
    // dividing to keep integer precision: a width of 180 would give 180 * 1280 / 720 = 320.
    EXPECT_EQ(written->w, gap + 6 * (width + gap));
    EXPECT_EQ(written->h, gap + 2 * (width * 1280 / 720 + app::ContactSheet::CaptionHeight + gap));
}

TEST_F(VerifyTest, BadArgumentsExitTwoBeforeAnyRun) {
    const std::string content = LOCKROOM_CONTENT_DIR;
    PutWalkthrough("s3", "frames 1\nwin\n");
    // With these two files the temporary folder can be passed as --content, so the s3 and s1 cases
    // turn on their walkthroughs.
    fs::copy_file(fs::path(content) / "ProjectSettings.json", dir_ / "ProjectSettings.json");
    fs::create_directories(dir_ / "Configs");
    fs::copy_file(fs::path(content) / "Configs/LevelCfg.json", dir_ / "Configs/LevelCfg.json");
    const std::vector<std::vector<std::string>> cases = {
        {"verify", "--jobs", "0"},
        {"verify", "--jobs", "many"},
        {"verify", "--content", content, "s99"},
        {"verify", "--content", content, "--data-dir", dir_.string()},
        {"verify", "--content", dir_.string(), "s3"}, // a walkthrough that wins by a debug verb
        {"verify", "--content", dir_.string(), "s1"}, // no walkthrough at all
    };
    // Taken by copy because the program name is inserted and argv needs writable characters.
    for (auto words : cases) {
        words.insert(words.begin(), "escape");
        std::vector<char*> argv;
        // The pointers are collected after the insertion, since inserting moves the strings and
        // would leave earlier pointers dangling.
        for (auto& w : words)
            argv.push_back(w.data());
        EXPECT_EQ(app::RunCli(static_cast<int>(argv.size()), argv.data()), 2)
            << words[2] << " " << words.back();
    }
}

} // namespace
