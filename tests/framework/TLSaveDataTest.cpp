#include "framework/core/TLSaveData.h"
#include "framework/core/TLEncrypt.h"

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "com.lockroom.escape";
constexpr const char* kName = "UserData.tellar";

class TLSaveDataTest : public testing::Test {
protected:
    void SetUp() override {
        previousDataPath_ = engine::Platform::PersistentDataPath();
        dir_ = fs::temp_directory_path() / ("lockroom-savedata-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Platform::SetPersistentDataPath(dir_);
        TLSaveData::SP().Init(kKey);
    }
    void TearDown() override {
        engine::Platform::SetPersistentDataPath(previousDataPath_);
        fs::remove_all(dir_);
    }

    std::string FileBytes(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void PutFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TLSaveData& store_ = TLSaveData::SP();
    fs::path dir_;
    fs::path previousDataPath_;
};

TEST_F(TLSaveDataTest, KeepsTheKeyUnfitted) {
    store_.Init("a key longer than sixteen bytes");
    EXPECT_EQ(TLEncrypt::ToText(store_.Key()), "a key longer than sixteen bytes");
}

TEST_F(TLSaveDataTest, AMissingFileReadsAsEmptyText) {
    EXPECT_FALSE(store_.isExists(kName));
    EXPECT_EQ(store_.ReadData(kName), "");
}

TEST_F(TLSaveDataTest, TheFileIsExactlyTheCiphertextOfTheText) {
    const std::string record = R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60})";
    store_.WriteData(kName, record);
    EXPECT_TRUE(store_.isExists(kName));
    EXPECT_EQ(FileBytes(kName), TLEncrypt::ToText(TLEncrypt::Encrypt(record, kKey)));
    EXPECT_EQ(store_.ReadData(kName), record);
    EXPECT_EQ(Entries(), std::vector<std::string>{kName}) << "no temporary file is left beside the save";
}

TEST_F(TLSaveDataTest, AShorterTextLeavesNoTrailingBytesOfTheOldFile) {
    store_.WriteData(kName, std::string(100, 'x'));
    store_.WriteData(kName, "abc");
    EXPECT_EQ(FileBytes(kName).size(), 8u);
    EXPECT_EQ(store_.ReadData(kName), "abc");
}

TEST_F(TLSaveDataTest, AFailedWriteLeavesTheOldFileIntact) {
    store_.WriteData(kName, "old record");
    const std::string before = FileBytes(kName);
    // A folder where the temporary file would go makes the write fail before anything is renamed.
    const std::string blocker = std::string(kName) + ".tmp-" + std::to_string(::getpid());
    fs::create_directory(dir_ / blocker);
    try {
        store_.WriteData(kName, "new record");
        FAIL() << "the write should have failed";
    } catch (const TLSaveError& e) {
        EXPECT_NE(std::string(e.what()).find(kName), std::string::npos) << e.what();
    }
    EXPECT_EQ(FileBytes(kName), before);
    EXPECT_EQ(store_.ReadData(kName), "old record");
    EXPECT_EQ(Entries(), (std::vector<std::string>{kName, blocker}));
}

TEST_F(TLSaveDataTest, AFailedReplaceLeavesNoTemporaryFile) {
    // A non-empty folder under the save's name cannot be replaced by a file.
    fs::create_directory(dir_ / kName);
    PutFile(std::string(kName) + "/inside", "x");
    EXPECT_THROW(store_.WriteData(kName, "record"), TLSaveError);
    EXPECT_EQ(Entries(), std::vector<std::string>{kName});
    EXPECT_THROW(store_.ReadData(kName), TLSaveError);
}

TEST_F(TLSaveDataTest, AnUndecryptableFileIsReportedNotReadAsEmpty) {
    store_.WriteData(kName, R"({"IsFirst":false})");
    const std::string good = FileBytes(kName);
    const std::string otherKey =
        TLEncrypt::ToText(TLEncrypt::Encrypt(std::string(R"({"IsFirst":false})"), "com.lockroom.other"));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 3)},
        {"cut to a word", good.substr(0, 4)},
        {"random bytes", "\x13\x57\x9b\xdf\x02\x46\x8a\xce\xf1\xe2\xd3\xc4"},
        {"written with another key", otherKey},
    };
    for (const Case& c : cases) {
        PutFile(kName, c.bytes);
        try {
            store_.ReadData(kName);
            ADD_FAILURE() << c.what << " read without error";
        } catch (const TLSaveError& e) {
            EXPECT_NE(std::string(e.what()).find(kName), std::string::npos) << e.what();
        }
    }
}

TEST_F(TLSaveDataTest, AnEmptyFileHoldsTheEmptyText) {
    PutFile(kName, "");
    EXPECT_TRUE(store_.isExists(kName));
    EXPECT_EQ(store_.ReadData(kName), "");
}

TEST_F(TLSaveDataTest, NamesArePlainFileNames) {
    for (const char* name : {"", ".", "..", "../escape", "sub/UserData.tellar", "/etc/passwd"}) {
        EXPECT_THROW(store_.WriteData(name, "x"), TLSaveError) << name;
        EXPECT_THROW(store_.ReadData(name), TLSaveError) << name;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{});
}

} // namespace
