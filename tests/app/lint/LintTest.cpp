/*
 * Runs the content linter over small fixture folders and checks the messages and exit codes it
 * gives. Lint() lays one broken fixture over a copy of the base folder, so a fixture holds just
 * the files that differ. The copy stays in dir_ until the next call or the end of the test, which
 * lets the exit code test run the whole command on it afterwards. The base must give no messages
 * at all, or faults of its own would mix with those of the fixtures.
 */
#include "app/Options.h"
#include "app/lint/LintProgram.h"
#include "app/lint/LintReport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(LOCKROOM_FIXTURES_DIR) / "lint";

// The clean base fixture with one case's files laid over it.
class LintTest : public testing::Test {
protected:
    // Only chooses the path, with the process id keeping parallel test processes apart. Lint()
    // makes the folder.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lockroom-lint-" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Wipes the folder first, so nothing from an earlier fixture survives into this one. An empty
    // overlay name lints the base alone.
    app::LintReport Lint(const std::string& overlay) {
        fs::remove_all(dir_);
        fs::copy(kFixtures / "base", dir_, fs::copy_options::recursive);
        // Overlay files usually share a name with a base file, and without overwrite_existing the
        // copy would throw on the first of them.
        if (!overlay.empty())
            fs::copy(kFixtures / overlay, dir_,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        app::Options options;
        options.content = dir_.string();
        app::LintReport report;
        std::string error;
        // Checks that linting could run at all. Faults found in the content are no failure here;
        // they go into the report.
        EXPECT_TRUE(app::LintFolder(options, report, error)) << error;
        return report;
    }

    fs::path dir_;
};

// Joins the messages one to a line for use in failure output.
std::string Lines(const app::LintReport& report) {
    std::string lines;
    for (const auto& m : report.Messages())
        lines += m.Line() + "\n";
    return lines;
}

TEST_F(LintTest, TheBaseFixtureAndTheShippedContentAreClean) {
    // The text after << is evaluated only when the check fails, so the second lint normally
    // doesn't run.
    EXPECT_TRUE(Lint("").Messages().empty()) << Lines(Lint(""));
    app::Options shipped;
    shipped.content = LOCKROOM_CONTENT_DIR;
    app::LintReport report;
    std::string error;
    ASSERT_TRUE(app::LintFolder(shipped, report, error)) << error;
    // Counts errors alone: warnings in the shipped content do not fail this test, whereas the base
    // fixture may not have even those.
    EXPECT_EQ(report.Count(app::LintSeverity::Error), 0u) << Lines(report);
}

// Each fixture under tests/fixtures/lint breaks one thing; lint names the file, the place and the fault.
TEST_F(LintTest, EachBrokenFixtureGetsItsMessage) {
    struct Case {
        const char* fixture;
        app::LintSeverity severity;
        const char* line; // a part of the message, from the file on
    };
    using S = app::LintSeverity;
    // A fixture may appear twice when one change has two effects: AnswerID 7 lacks both a tip and
    // an answer. In next_id_loop the chain is followed from s1 to s2 and back to s1, and the
    // message belongs to row 1, where it starts.
    const Case cases[] = {
        {"missing_sprite", S::Error,
         "Scenes/s1.json: object 'Level/Door': component 'SpriteRenderer': sprite: sprite "
         "Sprites/Rooms/Nowhere does not exist"},
        {"missing_template", S::Error,
         "Scenes/s1.json: object 'Level/Door': machine 'Door': state 'Open': action 1 (SetSprite): sprite: "
         "template Templates/Nowhere does not exist"},
        {"missing_sound_id", S::Error,
         "Scenes/s1.json: object 'Level/Key': machine 'Key': state 'Taken': action 2 (KHAudioIDPlay): "
         "audioID: sound id NoSuchSound has no file Audio/NoSuchSound"},
        {"unknown_ui_id", S::Error, "component 'DVShowPanel': m_UIID: UI id 77 names no panel"},
        {"unknown_item", S::Error,
         "action 1 (KHPickUpItem): ItemID: item 9999 is not in Configs/BagItemCfg.json"},
        {"unknown_combine_item", S::Error,
         "Configs/BagItemCombineCfg.json: row 1: item 5555 is not in Configs/BagItemCfg.json"},
        {"unknown_achievement", S::Error,
         "AchievementID: achievement 9 is not in Configs/AchievementCfg.json"},
        {"missing_scene", S::Error, "ProjectSettings.json: scenes[2]: scene s9 has no file Scenes/s9.json"},
        {"missing_tip_and_answer", S::Error, "Configs/LevelCfg.json: row 2 (s2): AnswerID 7 has no tip"},
        {"missing_tip_and_answer", S::Error, "Configs/LevelCfg.json: row 2 (s2): AnswerID 7 has no answer"},
        {"next_id_unknown", S::Error, "Configs/LevelCfg.json: row 2 (s2): NextID s7 names no level"},
        {"next_id_loop", S::Error,
         "Configs/LevelCfg.json: row 1 (s1): the NextID chain loops: s1 -> s2 -> s1"},
        {"level_unreached", S::Error,
         "row 3 (s3): level s3 is not reached from the first level s1 along NextID"},
        {"unknown_action_type", S::Error,
         "machine 'Button': state 'Down': action 2 (KHTeleport): unknown action type 'KHTeleport'"},
        {"unknown_action_parameter", S::Error,
         "state 'Up': action 1 (KHClickEvent): unknown parameter 'Evnt'"},
        {"event_never_taken", S::Error, "machine 'Button': event Knock is sent but no transition takes it"},
        {"state_never_reached", S::Warning, "machine 'Button': state 'Limbo': no transition leads here"},
        {"machine_not_on_object", S::Error,
         "machine Level/Key#Lock: object 'Level/Key' has no machine 'Lock'"},
        {"drop_target_item_not_given", S::Error,
         "Scenes/s2.json: object 'Level/Door': machine 'Door': accepts Key (1001), but nothing in this level "
         "gives any of them"},
        {"combination_result_unused", S::Warning,
         "Configs/BagItemCombineCfg.json: row 1: the result, item 1003, is never used"},
        {"text_missing_language", S::Error,
         "Configs/TipCfg.json: row 1: LangTxt: the text has no ko version"},
        {"text_glyph_missing", S::Error,
         "Configs/TipCfg.json: row 2: LangTxt: the en text has U+E000, which no font the game draws with "
         "has"},
        {"text_does_not_fit", S::Error,
         "Templates/Title.json: object 'Title': component 'KHLangText': m_Texts: the en text \"A title far "
         "too long for its small box\" needs"},
        {"walkthrough_debug_verb", S::Error, "Walkthroughs/s2.script: line 2: `win` is not a player command"},
        {"walkthrough_missing", S::Error, "Walkthroughs/s3.script: file: no walkthrough for level s3"},
    };
    for (const Case& c : cases) {
        const app::LintReport report = Lint(c.fixture);
        bool found = false;
        // Severity and text must match in the same message. Further messages are allowed, since
        // one broken file can upset several checks.
        for (const auto& m : report.Messages())
            found = found || (m.severity == c.severity && m.Line().find(c.line) != std::string::npos);
        EXPECT_TRUE(found) << c.fixture << ": expected \"" << c.line << "\" among\n" << Lines(report);
    }
}

// Code 0 means no errors, 1 at least one error, and 2 a folder that could not be linted as
// content.
TEST_F(LintTest, ExitCodesAndAFolderThatIsNotContent) {
    app::Options options;
    options.content = (kFixtures / "base").string();
    EXPECT_EQ(app::RunLint(options), 0);
    // Called for the folder it leaves in dir_; the report is dropped, because RunLint below lints
    // that folder again.
    Lint("next_id_loop");
    options.content = dir_.string();
    EXPECT_EQ(app::RunLint(options), 1);
    // Replaces the looping fixture with one whose expected message is a warning, so the same path
    // now has to give 0.
    Lint("state_never_reached");
    EXPECT_EQ(app::RunLint(options), 0) << "warnings alone pass";
    options.content = (kFixtures / "missing_sprite").string(); // an overlay has no project settings
    EXPECT_EQ(app::RunLint(options), 2);
}

} // namespace
