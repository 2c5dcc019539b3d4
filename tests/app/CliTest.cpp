#include "app/Cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the executable's entry point in-process with the given words after "escape".
int Escape(std::vector<std::string> words) {
    words.insert(words.begin(), "escape");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return app::RunCli(static_cast<int>(argv.size()), argv.data());
}

std::string TempDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("lockroom-cli-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string WriteScript(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::path(TempDir(name)) / "script.txt";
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
    const Case cases[] = {
        {"plain run", {"run", "--frames", "2", "--content", content, "--data-dir", data}, 0},
        {"unknown verb", {"dance"}, 2},
        {"unknown option", {"run", "--speed", "9"}, 2},
        {"option without value", {"run", "--frames"}, 2},
        {"bad frame count", {"run", "--frames", "many"}, 2},
        {"bad screen", {"run", "--screen", "720by1280"}, 2},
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
         {"run", "--content", content, "--data-dir", data, "--script", WriteScript("bad", "expect weather sunny\n")},
         2},
    };
    for (const Case& c : cases) EXPECT_EQ(Escape(c.words), c.exit) << c.what;
}

TEST(Cli, MissingEngineSettingsReportsTheBootMessage) {
    const std::string content = TempDir("no-config");
    std::ofstream(std::filesystem::path(content) / "ProjectSettings.json") << R"({"scenes": ["Boot"]})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Escape({"run", "--content", content, "--data-dir", TempDir("data2")}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Resources文件夹下没有引擎配置文件!"), std::string::npos);
}

} // namespace
