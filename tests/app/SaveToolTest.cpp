/*
 * Runs the save and sdkcfg verbs in process, with options filled in as a command line would fill
 * them, and checks exit code, printed text and file bytes against TLEncrypt used directly. Exit
 * code 0 means done, 1 a file or key that could not be used, and 2 wrong arguments. The two verbs
 * find their key in different settings of the content folder, and a key given in the options
 * replaces the save verb's default. Failed commands must name the file at fault and leave no
 * output or temporary behind.
 */
#include "app/SaveTool.h"

#include "framework/core/TLEncrypt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Has to equal the package identifier in the shipped content's project settings, because Words()
// points the tool there and the expected bytes are made with this key.
constexpr const char* kPackageKey = "com.lockroom.escape";
// The shipped content's launcher setting, which SDK configuration resources are encrypted with.
constexpr const char* kLauncherKey = "Plum407DoorMint";
// The exact text encode has to store: no spaces between members and no newline at the end.
constexpr const char* kRecord =
    R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"Levels":{"s1":{"Type":2}}})";

class SaveToolTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lockroom-savetool-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Creates no folders: a name such as content/x.json needs its folder made first, or the stream
    // fails to open and nothing is written.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // A file that can't be opened reads as an empty string, so a missing output shows up as a
    // mismatch with the expected bytes.
    std::string Get(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Sorted because directory iteration has no fixed order. Subfolders are listed by name but not
    // entered.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Leaving out the key makes the tool look it up in the content folder, here the shipped one
    // unless the test changes options.content.
    static app::Options Words(const std::string& verb, std::vector<std::string> words,
                              std::optional<std::string> key = std::nullopt) {
        app::Options options;
        options.verb = verb;
        options.content = LOCKROOM_CONTENT_DIR;
        options.positional = std::move(words);
        options.key = std::move(key);
        return options;
    }
    // Runs a verb, keeping what it printed.
    int Run(const app::Options& options) {
        // Both streams are captured for one command at a time and released before returning, as
        // GoogleTest allows no second capture while one is open. The next Run replaces out_ and
        // err_, so tests check them in between.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = options.verb == "save" ? app::RunSaveTool(options) : app::RunSdkCfgTool(options);
        out_ = testing::internal::GetCapturedStdout();
        err_ = testing::internal::GetCapturedStderr();
        return code;
    }

    fs::path dir_;
    std::string out_;
    std::string err_;
};

TEST_F(SaveToolTest, EncodeWritesTheGamesCompactFormAndDecodePrintsIt) {
    // Pretty-printed input with members out of alphabetical order: the save keeps their order.
    Put("record.json", "{\n  \"IsFirst\": false,\n  \"IsGuide\": true,\n  \"SoundVolume\": 60,\n"
                       "  \"Levels\": {\"s1\": {\"Type\": 2}}\n}\n");
    ASSERT_EQ(Run(Words("save", {"encode", Path("record.json"), Path("UserData.tellar")})), 0) << err_;
    // Comparing whole files works because Encrypt gives the same bytes for the same text and key.
    // A random salt in the format would break this check.
    EXPECT_EQ(Get("UserData.tellar"),
              TLEncrypt::ToText(TLEncrypt::Encrypt(std::string(kRecord), kPackageKey)));
    ASSERT_EQ(Run(Words("save", {"decode", Path("UserData.tellar")})), 0) << err_;
    // The newline is added when printing and is not part of the save.
    EXPECT_EQ(out_, std::string(kRecord) + "\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"UserData.tellar", "record.json"}));
}

TEST_F(SaveToolTest, EncodeReadsStandardInputForADash) {
    std::istringstream input(kRecord);
    // Standard input reads from the string until the old buffer is put back. That happens before
    // the ASSERT, which returns at once on failure and would leave std::cin pointing at a
    // destroyed stream.
    auto* previous = std::cin.rdbuf(input.rdbuf());
    const int code = Run(Words("save", {"encode", "-", Path("UserData.tellar")}));
    std::cin.rdbuf(previous);
    ASSERT_EQ(code, 0) << err_;
    EXPECT_EQ(TLEncrypt::DecryptToString(TLEncrypt::AsBytes(Get("UserData.tellar")), kPackageKey), kRecord);
}

TEST_F(SaveToolTest, TheKeyIsTheContentsPackageIdentifierUnlessGiven) {
    fs::create_directories(dir_ / "content");
    Put("content/ProjectSettings.json", R"({"packageIdentifier": "org.example.other", "scenes": ["Boot"]})");
    auto options = Words("save", {"encode", "-", Path("other.tellar")});
    options.content = Path("content");
    std::istringstream input(kRecord);
    auto* previous = std::cin.rdbuf(input.rdbuf());
    // An EXPECT, so that a failure still reaches the line that restores std::cin.
    EXPECT_EQ(Run(options), 0) << err_;
    std::cin.rdbuf(previous);
    EXPECT_EQ(TLEncrypt::DecryptToString(TLEncrypt::AsBytes(Get("other.tellar")), "org.example.other"),
              kRecord);

    // Made with a key that no setting holds: decoding fails with 1 while the tool looks the key
    // up, and succeeds once the key is passed.
    Put("given.tellar", TLEncrypt::ToText(TLEncrypt::Encrypt(std::string(kRecord), "my own key")));
    EXPECT_EQ(Run(Words("save", {"decode", Path("given.tellar")})), 1);
    EXPECT_EQ(Run(Words("save", {"decode", Path("given.tellar")}, "my own key")), 0) << err_;
    EXPECT_EQ(out_, std::string(kRecord) + "\n");
}

TEST_F(SaveToolTest, BadInputFailsNamingTheFileAndWritesNothing) {
    const std::string good = TLEncrypt::ToText(TLEncrypt::Encrypt(std::string(kRecord), kPackageKey));
    Put("truncated.tellar", good.substr(0, good.size() - 5));
    Put("random.tellar", "\x8f\x12\x00\x77\xab\xcd\xef\x01\x23\x45\x67\x89");
    Put("otherkey.tellar", TLEncrypt::ToText(TLEncrypt::Encrypt(std::string(kRecord), "com.lockroom.other")));
    // Encrypted with the right key, so decryption succeeds and the failure has to come from the
    // JSON check after it.
    Put("notjson.tellar", TLEncrypt::ToText(TLEncrypt::Encrypt(std::string("not a record"), kPackageKey)));
    Put("empty.tellar", "");
    Put("bad.json", "{\"IsFirst\": tru");
    // A valid save that the bad JSON case names as its output. It must come through unchanged,
    // which means the input is checked before the target is replaced.
    Put("kept.tellar", good);
    Put("ok.json", "{}");
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::string named;
    };
    // In the last case the input is fine and only the output folder is missing, so the message has
    // to name the output path instead of the input.
    const Case cases[] = {
        {"missing save", {"decode", Path("absent.tellar")}, "absent.tellar"},
        {"truncated save", {"decode", Path("truncated.tellar")}, "truncated.tellar"},
        {"random bytes", {"decode", Path("random.tellar")}, "random.tellar"},
        {"another key", {"decode", Path("otherkey.tellar")}, "otherkey.tellar"},
        {"text that is not JSON", {"decode", Path("notjson.tellar")}, "notjson.tellar"},
        {"empty save", {"decode", Path("empty.tellar")}, "empty.tellar"},
        {"missing JSON", {"encode", Path("absent.json"), Path("new.tellar")}, "absent.json"},
        {"bad JSON", {"encode", Path("bad.json"), Path("kept.tellar")}, "bad.json"},
        {"folder that does not exist",
         {"encode", Path("ok.json"), Path("no/such/dir.tellar")},
         "no/such/dir.tellar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(Words("save", c.words)), 1) << c.what;
        EXPECT_NE(err_.find(c.named), std::string::npos) << c.what << ": " << err_;
        // Nothing may reach standard output on failure, so a command reading from a pipe gets no
        // partial record.
        EXPECT_EQ(out_, "") << c.what;
    }
    EXPECT_EQ(Get("kept.tellar"), good);
    EXPECT_FALSE(fs::exists(dir_ / "new.tellar"));
    for (const auto& name : Entries())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// Decode takes one path after its verb; encode, encrypt and decrypt take two. Code 2 instead of 1
// shows that the words are judged before any file is opened, as the paths here are mere letters.
TEST_F(SaveToolTest, BadArgumentsExitTwo) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"save", {}},
        {"save", {"show", "x"}},
        {"save", {"decode"}},
        {"save", {"decode", "a", "b"}},
        {"save", {"encode", "a"}},
        {"sdkcfg", {}},
        {"sdkcfg", {"scramble", "a", "b"}},
        {"sdkcfg", {"encrypt", "a"}},
        {"sdkcfg", {"decrypt", "a", "b", "c"}},
    };
    for (const auto& [verb, words] : cases) {
        EXPECT_EQ(Run(Words(verb, words)), 2) << verb << " with " << words.size() << " words";
        EXPECT_NE(err_.find("usage"), std::string::npos);
    }
}

TEST_F(SaveToolTest, SdkConfigRoundTripsRawBytes) {
    // The zero byte is appended as a character because a literal converted to a string would end
    // there. The text after it makes the whole invalid as JSON, so sdkcfg must pass bytes through
    // without parsing them.
    const std::string config = std::string("{\"appId\":\"12345\",\"secret\":\"\x01\x02\"}\n") + '\0' + "tail";
    Put("cfg.json", config);
    ASSERT_EQ(Run(Words("sdkcfg", {"encrypt", Path("cfg.json"), Path("TLOtherSDKCfg.bytes")})), 0) << err_;
    EXPECT_EQ(Get("TLOtherSDKCfg.bytes"), TLEncrypt::ToText(TLEncrypt::Encrypt(config, kLauncherKey)));
    ASSERT_EQ(Run(Words("sdkcfg", {"decrypt", Path("TLOtherSDKCfg.bytes"), Path("back.json")})), 0) << err_;
    EXPECT_EQ(Get("back.json"), config);

    ASSERT_EQ(Run(Words("sdkcfg", {"encrypt", Path("cfg.json"), Path("keyed.bytes")}, "Plum407DoorMint")), 0);
    EXPECT_EQ(TLEncrypt::DecryptToString(TLEncrypt::AsBytes(Get("keyed.bytes")), "Plum407DoorMint"), config);
}

// Covers both directions: a wrong key on decrypt and a missing input on encrypt. The final listing
// shows that neither output nor a temporary was created.
TEST_F(SaveToolTest, SdkConfigThatDoesNotDecryptWritesNoOutput) {
    Put("cfg.bytes", TLEncrypt::ToText(TLEncrypt::Encrypt(std::string("{}"), "another key")));
    EXPECT_EQ(Run(Words("sdkcfg", {"decrypt", Path("cfg.bytes"), Path("out.json")})), 1);
    EXPECT_NE(err_.find("cfg.bytes"), std::string::npos) << err_;
    EXPECT_EQ(Run(Words("sdkcfg", {"encrypt", Path("absent"), Path("out.bytes")})), 1);
    EXPECT_NE(err_.find("absent"), std::string::npos) << err_;
    EXPECT_EQ(Entries(), std::vector<std::string>{"cfg.bytes"});
}

TEST_F(SaveToolTest, SdkConfigKeyIsTheLaunchersSettingNotThePackageIdentifier) {
    Put("cfg.json", "{\"appId\":\"1\"}");
    fs::create_directories(dir_ / "content");
    auto options = Words("sdkcfg", {"encrypt", Path("cfg.json"), Path("out.bytes")});
    // This folder never gets a ProjectSettings.json, so a tool that went by the package identifier
    // would find none.
    options.content = Path("content");

    Put("content/LaunchSettings.json", R"({"type": "LaunchSettings", "m_Key": "another launcher key"})");
    ASSERT_EQ(Run(options), 0) << err_;
    EXPECT_EQ(TLEncrypt::DecryptToString(TLEncrypt::AsBytes(Get("out.bytes")), "another launcher key"),
              "{\"appId\":\"1\"}");

    struct Case {
        const char* what;
        const char* settings; // null: no settings file
    };
    // None of these may fall back to another key: the command fails and names the settings file.
    // The number 7 is refused, not turned into the text "7".
    const Case cases[] = {
        {"no setting", nullptr},
        {"not JSON", "{\"m_Key\": "},
        {"no key", R"({"type": "LaunchSettings"})"},
        {"empty key", R"({"type": "LaunchSettings", "m_Key": ""})"},
        {"key not a string", R"({"type": "LaunchSettings", "m_Key": 7})"},
    };
    for (const Case& c : cases) {
        fs::remove(dir_ / "content/LaunchSettings.json");
        // Removes the output of the successful run above, which would otherwise make the existence
        // check below fail. Removing a file that isn't there is no error.
        fs::remove(dir_ / "out.bytes");
        if (c.settings) Put("content/LaunchSettings.json", c.settings);
        EXPECT_EQ(Run(options), 1) << c.what;
        EXPECT_NE(err_.find("LaunchSettings.json"), std::string::npos) << c.what << ": " << err_;
        EXPECT_FALSE(fs::exists(dir_ / "out.bytes")) << c.what;
    }
}

} // namespace
