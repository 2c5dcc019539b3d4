/*
 * Runs the command line in-process through app::RunCli and checks its exit codes, error text,
 * trace and save. Tests pass words to Escape, write scripts with WriteScript and take folders from
 * TempDir. Expected codes are 0 for success, 1 for a failed expectation or unusable content, and 2
 * for a command or script refused as written. Streams are captured for the whole process, so one
 * capture must be closed before the next on that stream opens.
 */
#include "app/Cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

// Runs the executable's entry point in-process with the given words after "escape".
int Escape(std::vector<std::string> words) {
    words.insert(words.begin(), "escape");
    // The pointers lead into the strings of `words`. They are taken after the insert above, which
    // may move those strings, and `words` must stay unchanged until RunCli returns.
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    return app::RunCli(static_cast<int>(argv.size()), argv.data());
}

// Per process, so that test runs of other build folders on the same machine never share a save;
// removed when the process ends.
struct ProcessTempRoot {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lockroom-cli-" + std::to_string(::getpid()));
    ~ProcessTempRoot() {
        // This overload reports file system errors through the code and does not throw them; an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::string TempDir(const std::string& name) {
    // Made at the first call and destroyed at normal process exit, which is when the folders go.
    static const ProcessTempRoot root;
    const auto dir = root.path / name;
    // Asking for a name again empties the folder, including what an earlier caller put there. A
    // test whose save must survive from run to run therefore calls TempDir once and keeps the
    // string.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string WriteScript(const std::string& name, const std::string& text) {
    // The script gets the folder `name` from TempDir, so reusing a name replaces the earlier
    // script, and sharing a name with a data folder would delete that data. The file name is fixed
    // because expected messages quote it, as in "script.txt:2:".
    const auto path = std::filesystem::path(TempDir(name)) / "script.txt";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a run opens the file.
    std::ofstream(path) << text;
    return path.string();
}

TEST(Cli, ExitCodesTellBadFlagsFailedExpectationsAndSuccessApart) {
    const std::string content = LOCKROOM_CONTENT_DIR;
    const std::string data = TempDir("data");
    struct Case {
        const char* what;
        std::vector<std::string> words;
        int exit;
    };
    // A refusal gives 2 and a run that fails gives 1. For example, `expect scene Elsewhere` is a
    // valid line that does not hold, so it gives 1, while `expect weather sunny` is no known
    // expectation and gives 2.
    const Case cases[] = {
        {"plain run", {"run", "--frames", "2", "--content", content, "--data-dir", data}, 0},
        {"unknown verb", {"dance"}, 2},
        {"unknown option", {"run", "--speed", "9"}, 2},
        {"option without value", {"run", "--frames"}, 2},
        {"bad frame count", {"run", "--frames", "many"}, 2},
        {"bad screen", {"run", "--screen", "720by1280"}, 2},
        {"channel name with a space", {"run", "--channel", "my store"}, 2},
        {"channel name with a slash", {"run", "--channel", "../oppo"}, 2},
        {"unknown start scene", {"run", "--content", content, "--data-dir", data, "--scene", "Nowhere"}, 2},
        {"missing script", {"run", "--script", "/nonexistent/script.txt"}, 2},
        {"content without settings", {"run", "--content", TempDir("empty"), "--data-dir", data}, 1},
        {"script that holds",
         {"run", "--content", content, "--data-dir", data, "--script",
          WriteScript("ok", "frames 1\nexpect scene Boot\n")},
         0},
        {"script that fails",
         {"run", "--content", content, "--data-dir", data, "--script",
          WriteScript("fail", "frames 1\nexpect scene Elsewhere\n")},
         1},
        {"script with an unknown expectation",
         {"run", "--content", content, "--data-dir", data, "--script",
          WriteScript("bad", "expect weather sunny\n")},
         2},
        {"a window given a script, which only headless runs play",
         {"play", "--content", content, "--script", WriteScript("ok", "frames 1\n")},
         2},
        {"vsync for a headless run", {"run", "--vsync", "off", "--content", content, "--data-dir", data}, 2},
        {"bad vsync", {"play", "--vsync", "sometimes"}, 2},
    };
    // EXPECT lets the loop go on after a failure, so one broken row does not hide the others;
    // `what` tells them apart.
    for (const Case& c : cases)
        EXPECT_EQ(Escape(c.words), c.exit) << c.what;
}

TEST(Cli, MissingEngineSettingsReportsTheBootMessage) {
    const std::string content = TempDir("no-config");
    // Project settings that parse and list a scene, with nothing else in the folder: the run has
    // to get as far as the missing engine configuration, not stop at this file.
    std::ofstream(std::filesystem::path(content) / "ProjectSettings.json") << R"({"scenes": ["Boot"]})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Escape({"run", "--content", content, "--data-dir", TempDir("data2")}), 1);
    // Compared byte for byte, so the literal must keep the same characters and encoding as the
    // message printed by the program.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Resources文件夹下没有引擎配置文件!"),
              std::string::npos);
}

TEST(Cli, InputCommandsRefuseWhatTheScreenAndSceneCannotGive) {
    const std::string content = std::string(LOCKROOM_FIXTURES_DIR) + "/input";
    const std::string data = TempDir("input-data");
    struct Case {
        const char* what;
        const char* script;
        int exit;
        const char* message; // expected on standard error, with the line it names
    };
    const Case cases[] = {
        {"a pixel past the right edge", "frames 1\ntap 720 100\n", 2,
         "script.txt:2: `tap 720 100` (720, 100) is outside the 720x1280 screen"},
        {"a pixel above the top", "press 5 -1\n", 2, "script.txt:1: `press 5 -1` (5, -1) is outside"},
        {"a drag that ends below the bottom", "frames 1\ndrag 10 10 10 1280 5\n", 2, "(10, 1280) is outside"},
        {"an object that does not exist", "frames 1\ntap @Room/Nothing\n", 2,
         "script.txt:2: `tap @Room/Nothing` @Room/Nothing names no object"},
        {"a drag onto an object that does not exist", "frames 1\ndrag @Room/Key @Room/Nothing 4\n", 2,
         "@Room/Nothing names no object"},
        // Validation comes first: the failing expectation on line 2 never runs.
        {"one number where a point belongs", "frames 1\nexpect scene Elsewhere\ntap 10\n", 2,
         "script.txt:3:"},
        {"a fraction of a pixel", "move 10.5 20\n", 2, "whole pixel coordinates"},
        {"a finger beyond the tenth", "release finger 10\n", 2, "finger N"},
        {"a drag of no frames", "drag 1 1 2 2 0\n", 2, "at least 1"},
        {"words after the point", "press 10 10 now\n", 2, "script.txt:1:"},
        {"an expectation on a missing object fails", "frames 1\nexpect active @Room/Nothing\n", 1,
         "saw no object Room/Nothing"},
        {"an expectation that holds", "frames 1\nexpect inactive @Canvas/Panel\nexpect active @Room/Key\n", 0,
         ""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        // The rows share one script name. That works because WriteScript replaces the file just
        // before the run that reads it.
        const int exit = Escape(
            {"run", "--content", content, "--data-dir", data, "--script", WriteScript("input", c.script)});
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exit, c.exit) << c.what << "\n" << err;
        // An empty message is found at position 0, so the row that expects no error text passes
        // this check.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << "\n" << err;
    }
}

// Each would once have run for days, crashed, or passed without playing anything.
TEST(Cli, RunsThatCannotBePlayedAsWrittenAreRefusedNamingTheLine) {
    const std::string content = LOCKROOM_CONTENT_DIR;
    const std::string data = TempDir("refused-data");
    struct Case {
        const char* what;
        std::vector<std::string> words; // after "run --content C --data-dir D"
        const char* message;
    };
    // The bound is 10000000 frames, and the same limit is checked for the option and for a script
    // line. The drag count 2147483647 is the largest 32-bit signed integer, so it tests the bound
    // with a number that still fits an int. In the last row the byte 0xFF, which UTF-8 does not
    // use, must come back as the four characters \xFF.
    const Case cases[] = {
        {"a frame count beyond the bound", {"--frames", "1000000000"}, "at most 10000000"},
        {"a frames line beyond the bound",
         {"--script", WriteScript("frames", "frames 1000000000\n")},
         "script.txt:1: expects a number of frames of at least 0 and at most 10000000"},
        {"a drag beyond the bound",
         {"--script", WriteScript("drag", "frames 1\ndrag 1 1 2 2 2147483647\n")},
         "script.txt:2:"},
        {"a folder given as the script", {"--script", TempDir("script-folder")}, "cannot read the script"},
        {"an expected save value that is not UTF-8",
         {"--script", WriteScript("utf8", "frames 1\nexpect save /IsFirst \xff\n")},
         "script.txt:2: '/IsFirst \\xFF' holds bytes that are not UTF-8 text"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"run", "--content", content, "--data-dir", data};
        // The row's own options follow the common ones, so a row lists just what makes it fail.
        words.insert(words.end(), c.words.begin(), c.words.end());
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int exit = Escape(words);
        // Closes the capture and drops the text, which keeps trace output out of the test's own.
        // Both captures have to end here, because the next row opens them again.
        testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exit, 2) << c.what << "\n" << err;
        // The exit code alone would not show that the intended rule refused the run; the message
        // does.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << "\n" << err;
    }
}

// A log line may hold any bytes, here a data folder's name; a failed `expect log` reports it.
TEST(Cli, AFailedLogExpectationShowsBytesThatAreNotUtf8Escaped) {
    // The hex escape ends at the hyphen. A hex digit right after \xff would be read as part of the
    // same escape.
    const std::string data = TempDir("odd-\xff-name");
    std::ofstream(std::filesystem::path(data) / "UserData.tellar")
        << "not a save"; // kept aside, with a warning
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // No log line is meant to hold the expected text, so the expectation fails with 1 and its
    // report has to show the log, including the odd folder name.
    const int exit = Escape({"run", "--content", LOCKROOM_CONTENT_DIR, "--data-dir", data, "--script",
                             WriteScript("odd-log", "frames 1\nexpect log nothing of the kind\n")});
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, 1) << err;
    // The source "\\xFF" is a backslash followed by xFF: the report must spell the byte out, not
    // pass it through raw.
    EXPECT_NE(err.find("odd-\\xFF-name"), std::string::npos) << err;
}

// The id names the desktop's data folder when no --data-dir is given: "../x" put the save elsewhere.
TEST(Cli, APackageIdentifierThatIsNotReverseDomainIsRefusedWithOneLine) {
    // The data path belongs to the whole process and the loop below clears it, so it is kept here
    // and put back at the end for the tests that follow.
    const auto previousData = engine::Platform::PersistentDataPath();
    const auto home = std::filesystem::path(TempDir("xdg")) / "data";
    // Moves the default data folder under the temporary root, so the accepted row saves there and
    // not in the home of whoever runs the tests.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    // A copy, because each row rewrites ProjectSettings.json and the fixture has to stay as it is.
    const auto content = std::filesystem::path(TempDir("package-id"));
    std::filesystem::copy(std::string(LOCKROOM_FIXTURES_DIR) + "/input", content,
                          std::filesystem::copy_options::recursive);
    struct Case {
        const char* id; // as JSON
        int exit;
    };
    // The refused ids hold a slash, an empty part, a leading digit or no string at all. The
    // accepted one shows that capitals, digits and underscores may appear in a part.
    const Case cases[] = {
        {R"("../../escaped")", 1},         {R"("/tmp/escaped")", 1},  {R"("com/lockroom")", 1},  {R"("")", 1},
        {R"("com..lockroom")", 1},         {R"("com.lockroom.")", 1}, {R"("1com.lockroom")", 1}, {"5", 1},
        {R"("com.Lockroom.escape_2")", 0},
    };
    for (const Case& c : cases) {
        std::ofstream(content / "ProjectSettings.json")
            << R"({"packageIdentifier": )" << c.id << R"(, "scenes": ["InputRoom"]})";
        // Cleared for each row, so a path left by the row before cannot stand in for the folder
        // that the id names.
        engine::Platform::SetPersistentDataPath({});
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int exit = Escape({"run", "--content", content.string(), "--frames", "1"});
        testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exit, c.exit) << c.id << "\n" << err;
        if (c.exit != 0) {
            EXPECT_NE(
                err.find("ProjectSettings.json: \"packageIdentifier\" " + std::string(c.id) + " is not"),
                std::string::npos)
                << err;
        }
    }
    // Where "../../escaped" would lead: with R as the temporary root, `home` is R/xdg/data, and
    // two steps up from there give R/escaped.
    EXPECT_FALSE(std::filesystem::exists(home.parent_path().parent_path() / "escaped"));
    unsetenv("XDG_DATA_HOME");
    engine::Platform::SetPersistentDataPath(previousData);
    engine::Platform::SetPackageIdentifier("com.lockroom.escape");
}

// The game runs on without a table or a settings file, but says so once, naming the file: these
// lines once went only to the trace, or nowhere.
TEST(Cli, AMissingOrDamagedTableOrSettingsFileIsOneLineOnTheConsoleAndTheGameRunsOn) {
    struct Case {
        const char* file;
        const char* text; // null: the file is removed
        const char* line; // what the line starts with, after the level and any folder
    };
    // The TipCfg text breaks off inside a record, so parsing fails. The LevelCfg text is valid
    // JSON but an object where an array is needed, which has a message of its own.
    // LaunchSettings.json appears twice, once removed and once cut short.
    const Case cases[] = {
        {"Configs/TipCfg.json", R"([{"ID": 1,)",
         "error: [ERROR] Failed to init TabManager:Configs/TipCfg, invalid JSON at byte"},
        {"Configs/AnswerCfg.json", nullptr,
         "error: [ERROR] Failed to init TabManager:Configs/AnswerCfg, text is null"},
        {"Configs/LevelCfg.json", R"({"ID": "s1"})",
         "error: [ERROR] Failed to init TabManager:Configs/LevelCfg, the text is not a JSON array of "
         "records"},
        {"LaunchSettings.json", nullptr, "error: LaunchSettings.json: missing"},
        {"LaunchSettings.json", R"({"type": "LaunchSettings", "m_Key": )",
         "LaunchSettings.json: not valid JSON"},
        {"KHConfig.json", nullptr, "warning: KHConfig.json: missing"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so one row's damage does not reach the next.
        const auto content = std::filesystem::path(TempDir("damaged-content"));
        std::filesystem::copy(std::string(LOCKROOM_FIXTURES_DIR) + "/bag", content,
                              std::filesystem::copy_options::recursive);
        if (c.text)
            std::ofstream(content / c.file) << c.text;
        else
            std::filesystem::remove(content / c.file);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int exit = Escape(
            {"run", "--content", content.string(), "--data-dir", TempDir("damaged-data"), "--frames", "2"});
        testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exit, 0) << c.file << "\n" << err;
        std::vector<std::string> naming; // the lines that name the file
        // The stem matches both ways of naming a file: table messages say "Configs/TipCfg" without
        // the extension, settings messages say "LaunchSettings.json".
        const std::string name = std::filesystem::path(c.file).stem().string();
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (line.find(name) != std::string::npos) naming.push_back(line);
        // Exactly one line: none would mean silence, two a repeated report. ASSERT is needed
        // because naming[0] is read next.
        ASSERT_EQ(naming.size(), 1u) << c.file << "\n" << err;
        // The text may start the line or follow a slash, so a message that begins with the file's
        // full path passes too.
        EXPECT_TRUE(naming[0].starts_with(c.line) ||
                    naming[0].find("/" + std::string(c.line)) != std::string::npos)
            << c.file << "\n"
            << err;
    }
}

TEST(Cli, ScriptCoordinatesFollowTheScreenSizeGiven) {
    const std::string content = std::string(LOCKROOM_FIXTURES_DIR) + "/input";
    // x 400 lies inside a screen 720 wide and outside one 360 wide, so the same script passes in
    // the first run and is refused in the second.
    const std::string script = WriteScript("small-screen", "frames 1\ntap 400 100\n");
    const std::string data = TempDir("small-screen-data");
    EXPECT_EQ(Escape({"run", "--content", content, "--data-dir", data, "--script", script}), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        Escape({"run", "--screen", "360x640", "--content", content, "--data-dir", data, "--script", script}),
        2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("outside the 360x640 screen"), std::string::npos);
}

TEST(Cli, AFirstRunOpensTheOpeningLevelALaterOneTheTitleAndAWinOfS1OpensS2InTheSave) {
    const std::string content = LOCKROOM_CONTENT_DIR;
    const std::string data = TempDir("progress");
    // The runs share `data`, so each starts from the save the one before left. Their order is part
    // of the test.
    const auto run = [&](const std::string& name, const std::string& script) {
        testing::internal::CaptureStdout();
        const int code =
            Escape({"run", "--content", content, "--data-dir", data, "--script", WriteScript(name, script)});
        testing::internal::GetCapturedStdout();
        return code;
    };
    EXPECT_EQ(run("first", "frames 2\nexpect scene Level0\n"), 0);
    ASSERT_EQ(run("second", "frames 2\nexpect scene Welcome\n"), 0);
    // Goes from the title to s1 the way a player does, then wins. The frames after each tap give
    // the game time to act on it before the next line looks for a scene or an object.
    ASSERT_EQ(run("win", "frames 2\nexpect scene Welcome\n"
                         "tap @Canvas/AgreementPanel/Accept\nframes 1\n"
                         "tap @Canvas/StartButton\nframes 2\nexpect scene StageScene\n"
                         "tap @Canvas/Book/Content/Page1/Bookmark1\nframes 2\nexpect scene s1\n"
                         "win\nframes 1\n"),
              0);

    testing::internal::CaptureStdout();
    const int code = Escape(
        {"save", "decode", (std::filesystem::path(data) / "UserData.tellar").string(), "--content", content});
    const std::string json = testing::internal::GetCapturedStdout();
    // Stops here on a failed decode, since parsing output that is not JSON would throw.
    ASSERT_EQ(code, 0);
    const auto record = nlohmann::json::parse(json);
    EXPECT_EQ(record["IsFirst"], false);
    EXPECT_EQ(record["Levels"]["s1"]["Type"], 2);
    EXPECT_EQ(record["Levels"]["s2"]["Type"], 1);
}

TEST(Cli, TheTraceOfARunAndTheLogInItNeverShowTheKeyADecryptedConfigurationOrThePlayersId) {
    const std::string content = LOCKROOM_CONTENT_DIR;
    const std::string data = TempDir("secrets");
    testing::internal::CaptureStdout();
    // Accepting the agreement is the step that leads to the calls looked for below, so the script
    // has to tap it and then play further frames.
    const int code =
        Escape({"run", "--content", content, "--data-dir", data, "--scene", "Welcome", "--script",
                WriteScript("secrets", "frames 10\ntap @Canvas/AgreementPanel/Accept\nframes 2\n")});
    const std::string trace = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    // The player's id is not known beforehand, so it is read from the preferences this run saved.
    std::ifstream in(std::filesystem::path(data) / "prefs.json");
    const std::string prefs{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch found;
    // Finds a version 4 UUID, whose third group starts with 4. ASSERT matters because without a
    // match the id would be an empty string, which is found in any text. `found` refers into
    // `prefs`, so that string must outlive it.
    ASSERT_TRUE(std::regex_search(
        prefs, found, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << prefs;
    const std::string uuid = found.str();
    // Shows that the call concerned was traced. Without this and the next check, an empty trace
    // would pass the search for secrets.
    EXPECT_NE(trace.find("\"method\":\"CheckRealNameInfoByUUID\""), std::string::npos) << "the id went out";
    EXPECT_NE(trace.find("\"call\":\"AgreeUserAgreement\""), std::string::npos);
    for (const std::string& secret : {uuid, std::string("Plum407DoorMint"), std::string("desktop-tap-client"),
                                      std::string("desktop-analytics-key"), std::string("desktop-rewarded")})
        EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
    // The run's log lines are trace entries: the search above covered them.
    EXPECT_NE(trace.find("\"text\":\"TLADSCfg ("), std::string::npos)
        << "the resource is named, its text is not";
}

} // namespace
