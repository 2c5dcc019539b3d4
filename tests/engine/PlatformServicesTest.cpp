/*
 * Exercises the services that touch the disk and the desktop: content files read by resource path,
 * whole-file writes, stored preferences and language codes. Each test gets its own data folder and
 * starts with preferences read from there, while log lines above info level are collected for the
 * tests to inspect. Reloading the preferences stands in for a restart, since values then have to
 * come from the file. Several tests also write that file directly to see how damaged or unusual
 * contents are read.
 */
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::PlayerPrefs;

// A fresh data folder per test, removed afterwards; log warnings are captured.
class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/engine");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        data = fs::temp_directory_path() /
               ("lockroom-engine-" + std::to_string(::getpid()) + "-" + info->name());
        // A run that was cut short may have left a folder of the same name behind.
        fs::remove_all(data);
        fs::create_directories(data);
        engine::Platform::SetPersistentDataPath(data);
        // Preferences are kept in memory between calls, so after the folder changes they must be
        // reloaded or the previous test's values would still answer.
        PlayerPrefs::Reload();
        // The sink captures this fixture and has to be removed before the fixture goes away. The
        // line is a view, so it is copied to outlast the call.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        PlayerPrefs::Reload();
        fs::remove_all(data);
    }

    std::vector<std::string> FolderListing(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives entries in no fixed order, so they are sorted to be
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string ReadFile(const fs::path& path) const {
        std::string text;
        EXPECT_TRUE(AtomicFile::Read(path, text)) << path;
        return text;
    }

    fs::path data;
    std::vector<std::string> logged;
    int sink = 0;
};

// ---------------------------------------------------------------- resources

TEST_F(PlatformServicesTest, TextAndBytesAreReadByResourcePath) {
    EXPECT_EQ(engine::Resources::LoadText("Text/hello"), "hello, content\n");
    const auto bytes = engine::Resources::LoadBytes("Text/blob");
    ASSERT_TRUE(bytes);
    // The length is passed because the bytes include a zero, where a plain C string would end
    // after "A".
    EXPECT_EQ(*bytes, std::string("A\0B\xff", 4));
    EXPECT_TRUE(engine::Resources::Exists("Text/hello"));
    EXPECT_FALSE(engine::Resources::LoadText("Text/missing"));
    EXPECT_FALSE(engine::Resources::LoadText("Text")); // a folder is no resource
}

TEST_F(PlatformServicesTest, PathsThatLeaveTheContentFolderNameNothing) {
    // Each of these would reach an existing file if the path were taken as it stands.
    const std::string escapes[] = {
        "../engine/Text/hello",
        "Text/../../engine/Text/hello",
        "..",
        std::string(LOCKROOM_FIXTURES_DIR) + "/engine/Text/hello",
        "Text\\..\\Text\\hello",
    };
    // Every way into the resources is tried with each path, as refusing it in one of them would
    // not cover the others.
    for (const std::string& path : escapes) {
        EXPECT_FALSE(engine::Resources::LoadText(path)) << path;
        EXPECT_FALSE(engine::Resources::LoadBytes(path)) << path;
        EXPECT_FALSE(engine::Resources::Exists(path)) << path;
        EXPECT_TRUE(engine::Resources::Locate(path, {".txt", ""}).empty()) << path;
    }
    EXPECT_TRUE(engine::Resources::LoadText("Text/./hello")); // staying inside is fine
}

// ---------------------------------------------------------------- atomic file

TEST_F(PlatformServicesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = data / "save.dat";
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ASSERT_TRUE(AtomicFile::Write(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(ReadFile(file), std::string("sec\0ond", 7));
    // Empty contents are a valid write: the file stays, with nothing in it.
    ASSERT_TRUE(AtomicFile::Write(file, ""));
    EXPECT_EQ(ReadFile(file), "");
    // Listing the folder, not just reading the file, is what would reveal a temporary left beside
    // it.
    EXPECT_EQ(FolderListing(data), std::vector<std::string>{"save.dat"});
}

TEST_F(PlatformServicesTest, FailedAtomicWriteReportsAndCreatesNothing) {
    const fs::path file = data / "missing-folder" / "save.dat";
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(file, "bytes", &error));
    EXPECT_NE(error.find("missing-folder"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(data / "missing-folder"));
    // A failed read must leave the caller's text as it was, so a fallback put there beforehand
    // survives.
    std::string text = "unchanged";
    EXPECT_FALSE(AtomicFile::Read(file, text));
    EXPECT_EQ(text, "unchanged");
}

TEST_F(PlatformServicesTest, FailedAtomicWriteKeepsTheOldFile) {
    const fs::path file = data / "save.dat";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    // The target's place is taken by a folder: the rename over it cannot happen.
    const fs::path folder = data / "folder.dat";
    // The subfolder keeps the target from being an empty folder and shows afterwards that its
    // contents were not touched.
    fs::create_directories(folder / "inside");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(folder, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(FolderListing(data), (std::vector<std::string>{"folder.dat", "save.dat"}));
}

TEST_F(PlatformServicesTest, ReadingAPrefixGivesTheFirstBytesAndTheWholeFilesSize) {
    struct Case {
        std::size_t fileSize;
        std::size_t limit;
        std::size_t expected;
    };
    // The rows cover an empty file, a file shorter than the limit, one exactly as long, one
    // longer, a limit of 0 and a limit above a larger file. The reported size is the whole file's
    // each time: 5000 even when 16 or 0 bytes are returned.
    const Case cases[] = {{0, 16, 0},     {10, 16, 10}, {16, 16, 16},
                          {5000, 16, 16}, {5000, 0, 0}, {5000, 9000, 5000}};
    for (const Case& c : cases) {
        std::string bytes(c.fileSize, 'x');
        // The letters repeat every 26 bytes, so bytes taken from a wrong offset would differ,
        // which a run of one letter could not show.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        const fs::path file = data / "head.bin";
        ASSERT_TRUE(AtomicFile::Write(file, bytes));
        // The starting values are wrong on purpose: for an empty file the call must still clear
        // the text and set the size to 0.
        std::string head = "old";
        std::uint64_t size = 1;
        ASSERT_TRUE(AtomicFile::ReadPrefix(file, c.limit, head, size)) << c.fileSize << " " << c.limit;
        EXPECT_EQ(head, bytes.substr(0, c.expected)) << c.fileSize << " " << c.limit;
        EXPECT_EQ(size, c.fileSize);
    }
    std::string head = "unchanged";
    std::uint64_t size = 0;
    std::string error;
    EXPECT_FALSE(AtomicFile::ReadPrefix(data, 16, head, size, &error)) << "a folder is not a file";
    EXPECT_EQ(head, "unchanged");
    EXPECT_FALSE(error.empty());
}

// ---------------------------------------------------------------- preferences

TEST_F(PlatformServicesTest, PreferencesSurviveANewProcess) {
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::SetInt("level", -3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    // No save call comes before this, so each set and delete must already have reached the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9); // another kind reads as the fallback
    EXPECT_EQ(PlayerPrefs::GetString("level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(FolderListing(data), std::vector<std::string>{PlayerPrefs::FileName});
    EXPECT_TRUE(logged.empty());

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlatformServicesTest, CorruptedPreferencesReadAsEmptyAndAreReplacedByTheNextSet) {
    // In turn: JSON that breaks off, valid JSON that is not an object, bytes that are not JSON,
    // and an empty file. For the last one the test makes no demand on the log.
    for (const char* damaged : {"{\"name\": \"Ad", "[1, 2]", "\x01\x02garbage", ""}) {
        ASSERT_TRUE(AtomicFile::Write(data / PlayerPrefs::FileName, damaged));
        PlayerPrefs::Reload();
        // Clearing after the reload works because the file is read at the next access, HasKey, and
        // the warning is logged there. If the reload read it at once, the warning would be lost
        // here.
        logged.clear();
        EXPECT_FALSE(PlayerPrefs::HasKey("name")) << damaged;
        if (*damaged) {
            ASSERT_EQ(logged.size(), 1u) << damaged;
            EXPECT_NE(logged[0].find(PlayerPrefs::FileName), std::string::npos) << logged[0];
        }
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1) << damaged;
        // The file is parsed on its own to show that the new value replaced the damaged contents
        // instead of being added to them.
        const auto stored = nlohmann::json::parse(ReadFile(data / PlayerPrefs::FileName));
        EXPECT_EQ(stored, (nlohmann::json{{"fresh", 1}})) << damaged;
    }
}

TEST_F(PlatformServicesTest, StoredNumbersOutsideTheIntRangeReadAsTheFallback) {
    // Ten thousand million does not fit a 32-bit int and must give the fallback, not a wrapped
    // value. 1.5 is not cut down to 1 either, whereas a stored whole number may be read as a
    // float.
    ASSERT_TRUE(AtomicFile::Write(data / PlayerPrefs::FileName,
                                  R"({"big": 10000000000, "low": -10000000000, "ok": -5, "f": 1.5})"));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("big", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("low", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("ok", 7), -5);
    EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ok"), -5.0f);
}

TEST_F(PlatformServicesTest, PreferenceStringsThatAreNotUtf8AreStoredSafely) {
    PlayerPrefs::SetString("good", "kept");
    // The last byte starts a longer UTF-8 sequence that never comes, and the JSON library by
    // default throws when asked to write such text. The test asks that the key survives and its
    // neighbour is unharmed; what the bad value reads as is left open.
    PlayerPrefs::SetString("bad", "caf\xe9");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("good"), "kept");
    EXPECT_TRUE(PlayerPrefs::HasKey("bad"));
}

TEST_F(PlatformServicesTest, PreferencesFollowTheDataFolder) {
    PlayerPrefs::SetString("where", "first");
    const fs::path other = data / "other";
    engine::Platform::SetPersistentDataPath(other); // created on first use
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetString("where", "second");
    EXPECT_TRUE(fs::exists(other / PlayerPrefs::FileName));
    // Going back shows that the second value went to its own file and the first one was not
    // overwritten.
    engine::Platform::SetPersistentDataPath(data);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("where"), "first");
}

// ---------------------------------------------------------------- language

TEST_F(PlatformServicesTest, LanguageCodesMapToLanguages) {
    using L = engine::SystemLanguage;
    // A script in the code outweighs the region: zh-HK is Traditional, but zh-Hans-HK is
    // Simplified. An underscore works like a hyphen and case is ignored, yet "english" must not
    // match merely because it begins with "en".
    const std::pair<const char*, L> cases[] = {
        {"fr", L::French},
        {"zh-TW", L::ChineseTraditional},
        {"zh-HK", L::ChineseTraditional},
        {"zh-Hant", L::ChineseTraditional},
        {"zh-Hans", L::ChineseSimplified},
        {"zh-CN", L::ChineseSimplified},
        {"zh_TW", L::ChineseTraditional},
        {"zh-Hans-HK", L::ChineseSimplified},
        {"zh", L::Chinese},
        {"ja", L::Japanese},
        {"ko", L::Korean},
        {"en-US", L::English},
        {"EN", L::English},
        {"de-AT", L::German},
        {"", L::Unknown},
        {"xx", L::Unknown},
        {"english", L::Unknown},
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(engine::Platform::LanguageFromCode(code), language) << '"' << code << '"';
}

TEST_F(PlatformServicesTest, LanguageOverrideWinsOverTheDesktop) {
    engine::Platform::SetSystemLanguageCode("ko");
    EXPECT_EQ(engine::Platform::GetSystemLanguage(), engine::SystemLanguage::Korean);
    // A second override replaces the first, so the language is not fixed by the first lookup.
    engine::Platform::SetSystemLanguageCode("zh-TW");
    EXPECT_EQ(engine::Platform::GetSystemLanguage(), engine::SystemLanguage::ChineseTraditional);
}

} // namespace
