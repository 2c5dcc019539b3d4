/*
 * Tests the player's progress record from first run to reload: which levels open, which changes
 * ask for a save, and how damaged or unreadable files are handled. The fixture gives each test a
 * temporary data folder and restores the global settings afterwards. Start() builds a manager that
 * loads the record or creates one. Changes stay in memory until Tick() runs the scheduled save, so
 * tests compare the file, the memory and the pending flag at different moments.
 */
#include "game/core/KHUserDataManager.h"
#include "game/core/KHConfig.h"
#include "game/core/KHEvent.h"
#include "game/core/KHExecuteTag.h"
#include "game/core/LevelVoCfgMgr.h"

#include "sdk/KHAnalysis.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLEncrypt.h"
#include "framework/core/TLExecuteMgr.h"
#include "framework/core/TLSaveData.h"
#include "framework/support/ScopedServices.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Serves as both the package identifier and the save key, so tests can encrypt and decrypt save
// files on their own.
constexpr const char* kKey = "com.lockroom.progress-test";
constexpr const char* kFile = "UserData.tellar";

// Rows out of order on purpose: the sequence follows Order, not the table.
constexpr const char* kLevelTable = R"([
    {"ID": "s3", "Order": 3, "NextID": "s4"},
    {"ID": "s1", "Order": 1, "NextID": "s2"},
    {"ID": "s5", "Order": 5, "NextID": ""},
    {"ID": "s2", "Order": 2, "NextID": "s3"},
    {"ID": "s4", "Order": 4, "NextID": "s5"}
])";

// Writes event IDs into a vector owned by the fixture. It keeps only a reference, so TearDown
// replaces the adapter before that vector goes away.
class RecordingAnalysis : public IAnalysisAdapter {
public:
    explicit RecordingAnalysis(std::vector<std::string>& events) : m_events(events) {}
    void CustomEvent(const std::string& eventID,
                     const std::optional<AnalysisParameters>& parameters) override {
        // The suffix makes a comparison with the bare ID fail if parameters were passed.
        m_events.push_back(eventID + (parameters ? " with parameters" : ""));
    }

private:
    std::vector<std::string>& m_events;
};

// Redirects the save folder, package identifier, level configuration, analytics and logging for
// one test. Several of these are process-wide, so whatever SetUp changes must be put back in
// TearDown or later tests would see it.
class KHUserDataManagerTest : public testing::Test {
protected:
    void SetUp() override {
        previousDataPath_ = engine::Platform::PersistentDataPath();
        previousPackage_ = engine::Platform::PackageIdentifier();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Leftovers from an earlier process with the same id are deleted first.
        dir_ = fs::temp_directory_path() / ("lockroom-progress-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Platform::SetPersistentDataPath(dir_);
        engine::Platform::SetPackageIdentifier(kKey);
        TLSaveData::SP().Init(kKey);
        TLExecuteMgr::SP().Init(KHExecuteTag::TagMaxNum);
        ASSERT_TRUE(levels_.Init(kLevelTable));
        previousType_ = KHConfig::SP().m_Type;
        previousOpenNum_ = KHConfig::SP().m_OpenLevelNum;
        SetMode(KHLevelAddType::NextLevel);
        KHAnalysis::Init(std::make_unique<RecordingAnalysis>(analytics_));
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // Info lines are ignored, so an empty problems_ means that nothing at another level
            // was logged.
            if (level != engine::LogLevel::Info) problems_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The manager goes first, while the folder, key and configuration it was started with are
        // still in place.
        manager_.reset();
        // The sink captures this and must not outlive the fixture.
        engine::Log::RemoveSink(sink_);
        KHAnalysis::Init(nullptr);
        KHConfig::SP().m_Type = previousType_;
        KHConfig::SP().m_OpenLevelNum = previousOpenNum_;
        engine::Platform::SetPackageIdentifier(previousPackage_);
        engine::Platform::SetPersistentDataPath(previousDataPath_);
        fs::remove_all(dir_);
    }

    static void SetMode(KHLevelAddType type, std::int32_t openNum = 3) {
        KHConfig::SP().m_Type = type;
        KHConfig::SP().m_OpenLevelNum = openNum;
    }

    // A fresh start of the game, as a new process would do it.
    KHUserDataManager& Start() {
        // The old manager is destroyed before the new one is built, so nothing carries over in
        // memory. References returned by an earlier Start() are invalid from here on.
        manager_.reset();
        manager_ = std::make_unique<KHUserDataManager>();
        // The table has to be set before Init, because a first run chooses its opening levels from
        // it.
        manager_->SetLevelTable(levels_);
        manager_->Init();
        return *manager_;
    }
    // Advances the schedule by one frame at 60 frames per second, which is enough for a pending
    // save to run.
    void Tick() { sched_->Update(1.0f / 60); }
    static bool SavePending() { return TLExecuteMgr::SP().IsPending(KHExecuteTag::SaveUserData); }

    // Goes through TLSaveData, so the record is encrypted as the game would do it. PutBytes writes
    // the file raw, for contents that are meant to be broken.
    static void PutRecord(const std::string& json) { TLSaveData::SP().WriteData(kFile, json); }
    static std::string SavedJson() { return TLSaveData::SP().ReadData(kFile); }
    void PutBytes(const std::string& bytes) const { std::ofstream(dir_ / kFile, std::ios::binary) << bytes; }
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Collects the files set aside for the main save. Directory order is unspecified, so the paths
    // are sorted to give a stable result.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with(std::string(kFile) + ".damaged-"))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Keeps the order in which Levels is iterated, because the tests check the opening order as
    // well as the set of IDs.
    std::vector<std::string> LevelIds() const {
        std::vector<std::string> ids;
        for (const auto& [id, level] : manager_->Data().Levels)
            ids.push_back(id);
        return ids;
    }

    // Builds a complete record with its members in the order ToJsonText writes them, so saved
    // files can be compared as plain text. The levels argument is the inside of the Levels object,
    // usually Level() results joined by commas.
    static std::string Record(const std::string& levels, bool isSound = false, int volume = 60) {
        return std::string(R"({"IsFirst":false,"IsGuide":false,"SoundVolume":)") + std::to_string(volume) +
               R"(,"IsSound":)" + (isSound ? "true" : "false") + R"(,"Levels":{)" + levels +
               R"(},"Achievements":[]})";
    }
    // Type 1 reads back as Open and 2 as Passed.
    static std::string Level(const std::string& id, int type) {
        return "\"" + id + R"(":{"ID":")" + id + R"(","Type":)" + std::to_string(type) +
               R"(,"IsTip":false,"IsAnswer":false})";
    }

    // The exact text of a new record in NextLevel mode: only s1 is open and the volume is 60.
    static constexpr const char* kFirstRun =
        R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
        R"("Levels":{"s1":{"ID":"s1","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[]})";

    LevelVoCfgMgr levels_;
    ScopedSchedule sched_;
    ScopedEventManager events_;
    TLIdentity listener_;
    std::unique_ptr<KHUserDataManager> manager_;
    std::vector<std::string> analytics_;
    std::vector<std::string> problems_;
    fs::path dir_;

private:
    fs::path previousDataPath_;
    std::string previousPackage_;
    // These starting values matter only if the assertion in SetUp stops it early: TearDown still
    // runs then and writes them to the configuration.
    KHLevelAddType previousType_ = KHLevelAddType::NextLevel;
    std::int32_t previousOpenNum_ = 3;
    int sink_ = 0;
};

// s1 is the second row of the table but has the lowest Order. The new record is written during
// Init itself, so the file exists without a tick and no save is pending.
TEST_F(KHUserDataManagerTest, FirstRunOpensTheLowestOrderLevelAndWritesTheRecordAtOnce) {
    auto& manager = Start();
    EXPECT_EQ(manager.DataName(), kFile);
    EXPECT_EQ(SavedJson(), kFirstRun);
    EXPECT_FALSE(SavePending());
    // The file is encrypted under the package identifier, not plain JSON.
    EXPECT_EQ(TLEncrypt::DecryptToString(TLEncrypt::AsBytes(Bytes(dir_ / kFile)), kKey), kFirstRun);
    EXPECT_TRUE(problems_.empty());
}

// The block is the first three levels by Order, although the table lists s3 first. A level that is
// not open has no entry at all, so looking up s4 gives nothing.
TEST_F(KHUserDataManagerTest, FirstRunInFixedNumModeOpensTheFirstBlockOfLevels) {
    SetMode(KHLevelAddType::FixedNum, 3);
    Start();
    EXPECT_EQ(LevelIds(), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(manager_->GetLevelData("s3")->Type, UserLevelData::Open);
    EXPECT_FALSE(manager_->GetLevelData("s4"));
}

TEST_F(KHUserDataManagerTest, NamedDataFileGetsTheSaveExtension) {
    manager_ = std::make_unique<KHUserDataManager>();
    manager_->SetLevelTable(levels_);
    manager_->Init("Other");
    EXPECT_EQ(manager_->DataName(), "Other.tellar");
    EXPECT_TRUE(fs::exists(dir_ / "Other.tellar"));
    EXPECT_FALSE(fs::exists(dir_ / kFile));
}

// Winning marks the level as passed, opens at most one more, reports one analytics event and
// schedules a save. Each row starts from a stored record, so the opening rule is tested on loaded
// data.
TEST_F(KHUserDataManagerTest, WinsOpenLevelsByTheConfiguredMode) {
    struct Case {
        const char* name;
        KHLevelAddType mode;
        std::string levels;
        const char* won;
        std::vector<std::string> expectedIds;
    };
    // In the third row s1 and s3 have entries and s3 is won. The search by Order passes 1, stops
    // at 2 and opens s2, which goes to the end: s1, s3, s2.
    const std::vector<Case> cases = {
        {"next level opens the won level's NextID",
         KHLevelAddType::NextLevel,
         Level("s1", 1),
         "s1",
         {"s1", "s2"}},
        {"the last level opens nothing",
         KHLevelAddType::NextLevel,
         Level("s4", 2) + "," + Level("s5", 1),
         "s5",
         {"s4", "s5"}},
        // s2 is the first level in Order without an entry, though s4 follows the level won.
        {"fixed num opens the first level without an entry",
         KHLevelAddType::FixedNum,
         Level("s1", 1) + "," + Level("s3", 1),
         "s3",
         {"s1", "s3", "s2"}},
        {"fixed num with every level open opens nothing",
         KHLevelAddType::FixedNum,
         Level("s1", 2) + "," + Level("s2", 2) + "," + Level("s3", 2) + "," + Level("s4", 2) + "," +
             Level("s5", 1),
         "s5",
         {"s1", "s2", "s3", "s4", "s5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(c.mode);
        PutRecord(Record(c.levels));
        analytics_.clear();
        auto& manager = Start();
        manager.ChangeLevelDataType(c.won);
        EXPECT_EQ(manager.GetLevelData(c.won)->Type, UserLevelData::Passed);
        EXPECT_EQ(LevelIds(), c.expectedIds);
        const std::string original = Record(c.levels);
        for (const auto& id : c.expectedIds) {
            // An ID missing from the starting record was opened by this win and must be Open. The
            // quotes make the search match a whole ID.
            if (original.find("\"" + id + "\"") == std::string::npos) {
                EXPECT_EQ(manager.GetLevelData(id)->Type, UserLevelData::Open) << id;
            }
        }
        EXPECT_EQ(analytics_, (std::vector<std::string>{std::string("解锁关卡 ") + c.won}));
        // The save is only scheduled at this point. After the tick the file must equal the record
        // in memory.
        EXPECT_TRUE(SavePending());
        Tick();
        EXPECT_EQ(SavedJson(), manager.Data().ToJsonText());
    }
}

// A win counts only for an open level. s1 has already been passed and s4 has no entry, so neither
// call may change the record, schedule a save, report to analytics or raise the button event.
TEST_F(KHUserDataManagerTest, PassedOrLockedLevelsIgnoreWinsHintsAndAnswers) {
    PutRecord(Record(Level("s1", 2) + "," + Level("s2", 1)));
    auto& manager = Start();
    const std::string before = manager.Data().ToJsonText();
    int tipEvents = 0;
    // The handler refers to the local counter, so no such event may be raised after the test body
    // ends.
    events_->AddEvent(
        KHEvent::KHUI_GameUI_UpdateTipBtn, [&](const std::string&, TLEventArgs) { ++tipEvents; }, &listener_);

    manager.ChangeLevelDataType("s1"); // already passed
    manager.ChangeLevelDataType("s4"); // locked
    manager.ChangeLevelDataTip("s4");
    manager.ChangeLevelDataAnswer("s4");

    EXPECT_EQ(manager.Data().ToJsonText(), before);
    EXPECT_FALSE(SavePending());
    EXPECT_TRUE(analytics_.empty());
    EXPECT_EQ(tipEvents, 0);
}

TEST_F(KHUserDataManagerTest, TwoHintUnlocksInOneFrameAreWrittenOnce) {
    // Opens s1 and s2, so the two unlocks touch different levels and both must survive the single
    // write.
    SetMode(KHLevelAddType::FixedNum, 2);
    auto& manager = Start();
    int tipEvents = 0;
    events_->AddEvent(
        KHEvent::KHUI_GameUI_UpdateTipBtn, [&](const std::string&, TLEventArgs) { ++tipEvents; }, &listener_);
    const std::string firstRun = SavedJson();

    manager.ChangeLevelDataTip("s1");
    manager.ChangeLevelDataAnswer("s2");
    // The button event is raised inside each call and does not wait for the save.
    EXPECT_EQ(tipEvents, 2);
    EXPECT_EQ(SavedJson(), firstRun); // deferred to the tick

    Tick();
    const std::string saved = SavedJson();
    EXPECT_NE(saved.find(R"("s1":{"ID":"s1","Type":1,"IsTip":true,"IsAnswer":false})"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find(R"("s2":{"ID":"s2","Type":1,"IsTip":false,"IsAnswer":true})"), std::string::npos)
        << saved;

    // Nothing is left over for a second write.
    fs::remove(dir_ / kFile);
    // A leftover save would create the deleted file again, so its absence shows that the first
    // tick used up the request.
    Tick();
    EXPECT_FALSE(fs::exists(dir_ / kFile));
}

// IsFrist can only go from true to false, and IsGuide only from false to true. An attempt to go
// back is ignored and schedules no save.
TEST_F(KHUserDataManagerTest, FlagsChangeOnlyOneWay) {
    auto& manager = Start();
    manager.SetIsFrist(false);
    EXPECT_FALSE(manager.IsFrist());
    EXPECT_TRUE(SavePending());
    // Runs the save now; otherwise the pending check after the refused change would still see the
    // earlier request.
    Tick();
    manager.SetIsFrist(true);
    EXPECT_FALSE(manager.IsFrist());
    EXPECT_FALSE(SavePending());

    manager.SetIsGuide(true);
    EXPECT_TRUE(manager.IsGuide());
    EXPECT_TRUE(SavePending());
    Tick();
    manager.SetIsGuide(false);
    EXPECT_TRUE(manager.IsGuide());
    EXPECT_FALSE(SavePending());
}

TEST_F(KHUserDataManagerTest, VolumeZeroOrLessSwitchesSoundOffWithoutASave) {
    auto& manager = Start();
    // IsSound is true while sound is off: 0 and -5 give true, 45 gives false. The volume is stored
    // as given, so -5 stays -5.
    for (const auto& [volume, off] : std::vector<std::pair<int, bool>>{{0, true}, {45, false}, {-5, true}}) {
        manager.SetSoundVolume(volume);
        EXPECT_EQ(manager.SoundVolume(), volume);
        EXPECT_EQ(manager.IsSound(), off) << volume;
    }
    // The last row left the flag true, so this call really changes it, and still no save is
    // scheduled.
    manager.SetIsSound(false);
    EXPECT_FALSE(manager.IsSound());
    EXPECT_FALSE(SavePending());
}

// A loaded record sets music and sound to the same level: 0 when IsSound is true, whatever the
// stored volume, otherwise the stored volume. {true, 80} gives 0 and {false, 35} gives 35.
TEST_F(KHUserDataManagerTest, LoadingAppliesTheSoundSettingToTheAudioManager) {
    engine::Audio::UseSilent();
    engine::World world;
    TLAudioManager audio(world.CreateGameObject("AudioRoot"));
    // SP is a plain pointer to a local object here, so it has to be reset before the test returns.
    TLAudioManager::SP = &audio;
    struct Case {
        bool isSound;
        int volume;
        int expected;
    };
    for (const Case& c : {Case{true, 80, 0}, Case{false, 35, 35}, Case{false, 0, 0}}) {
        PutRecord(Record(Level("s1", 1), c.isSound, c.volume));
        Start();
        EXPECT_EQ(audio.MusicVolume(), c.expected) << c.isSound << " " << c.volume;
        EXPECT_EQ(audio.SoundVolume(), c.expected) << c.isSound << " " << c.volume;
    }
    // A first run leaves the audio manager's own defaults.
    TLAudioManager fresh(world.CreateGameObject("FreshRoot"));
    TLAudioManager::SP = &fresh;
    // Without a file the next Start() is a first run. Its record holds volume 60, yet the audio
    // manager must stay at 100.
    fs::remove(dir_ / kFile);
    Start();
    EXPECT_EQ(fresh.MusicVolume(), 100);
    TLAudioManager::SP = nullptr;
}

TEST_F(KHUserDataManagerTest, RecordIsWrittenAsCompactJsonInOpeningOrderAndReadBack) {
    SetMode(KHLevelAddType::FixedNum, 3);
    auto& manager = Start();
    // s1 to s3 are open from the start. The win turns s2 into Type 2 and opens s4, the first level
    // in Order without an entry.
    manager.ChangeLevelDataType("s2"); // opens s4 after s3
    manager.ChangeLevelDataTip("s1");
    // 7 is set before 3 and the file must show [7,3], so achievements keep the order in which they
    // were earned.
    manager.SetAchievement(7);
    manager.SetAchievement(3);
    manager.SetIsFrist(false);
    // Changing the volume schedules no save of its own. The 0 reaches the file with the save that
    // the calls above asked for.
    manager.SetSoundVolume(0);
    Tick();
    const std::string expected =
        R"({"IsFirst":false,"IsGuide":false,"SoundVolume":0,"IsSound":true,"Levels":{)"
        R"("s1":{"ID":"s1","Type":1,"IsTip":true,"IsAnswer":false},)"
        R"("s2":{"ID":"s2","Type":2,"IsTip":false,"IsAnswer":false},)"
        R"("s3":{"ID":"s3","Type":1,"IsTip":false,"IsAnswer":false},)"
        R"("s4":{"ID":"s4","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[7,3]})";
    EXPECT_EQ(SavedJson(), expected);

    // A new manager must read the file back to the same text, which covers both directions of the
    // format.
    auto& reloaded = Start();
    EXPECT_EQ(reloaded.Data().ToJsonText(), expected);
    EXPECT_TRUE(reloaded.IsAchievement(3));
    EXPECT_FALSE(reloaded.IsAchievement(4));
}

// The stored members are shuffled and one is unknown. The record still loads without a complaint,
// and writing it out restores the fixed order and drops Extra.
TEST_F(KHUserDataManagerTest, ReadingMatchesMembersByNameAndIgnoresExtraOnes) {
    PutRecord(R"({"Achievements":[2],"Levels":{"s2":{"IsAnswer":true,"Type":2,"ID":"s2","IsTip":false}},)"
              R"("IsSound":false,"SoundVolume":20,"IsGuide":true,"IsFirst":false,"Extra":1})");
    auto& manager = Start();
    EXPECT_EQ(manager.Data().ToJsonText(),
              R"({"IsFirst":false,"IsGuide":true,"SoundVolume":20,"IsSound":false,)"
              R"("Levels":{"s2":{"ID":"s2","Type":2,"IsTip":false,"IsAnswer":true}},"Achievements":[2]})");
    EXPECT_TRUE(problems_.empty());
}

// Whatever makes a save unreadable, the outcome is the same: its bytes are kept under another
// name, one line is logged, and a first-run record takes its place both in memory and on disk.
TEST_F(KHUserDataManagerTest, UnreadableSavesAreKeptAsideAndAFirstRunRecordIsWritten) {
    const std::string valid = TLEncrypt::ToText(TLEncrypt::Encrypt(std::string_view(kFirstRun), kKey));
    const auto cipherOf = [](const std::string& text) {
        return TLEncrypt::ToText(TLEncrypt::Encrypt(std::string_view(text), std::string_view(kKey)));
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The rows go from bytes that do not decrypt, through text that is not a JSON object, to
    // objects with wrong members or values. The random bytes contain a zero, so their length is
    // passed explicitly; without it the string would end there.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() - 5)},
        {"random bytes", std::string("\x8f\x01\xfe\x7a\x00\x33\x91\xc4\x12\x55\xaa\x0b\x77\xe0\x3c\x19", 16)},
        {"another key",
         TLEncrypt::ToText(TLEncrypt::Encrypt(std::string_view(kFirstRun), "another.package"))},
        {"text that is not JSON", cipherOf("not a record")},
        {"JSON that is not an object", cipherOf("[1,2,3]")},
        {"an object of other members", cipherOf(R"({"levels":[],"name":"x"})")},
        {"a member of the wrong type", cipherOf(R"({"IsFirst":false,"IsGuide":false,"SoundVolume":"60",)"
                                                R"("IsSound":false,"Levels":{},"Achievements":[]})")},
        {"a level whose ID is not its key",
         cipherOf(Record(R"("s1":{"ID":"s9","Type":1,"IsTip":false,"IsAnswer":false})"))},
        {"an achievement that is not an integer",
         cipherOf(R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,)"
                  R"("IsSound":false,"Levels":{},"Achievements":[1.5]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row set aside, so that the count of one below belongs to this
        // row.
        for (const auto& old : DamagedFiles())
            fs::remove(old);
        problems_.clear();
        PutBytes(c.bytes);

        auto& manager = Start();

        const auto aside = DamagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        // The copy must be byte for byte what was found, not a decoded or repaired form.
        EXPECT_EQ(Bytes(aside[0]), c.bytes);
        ASSERT_EQ(problems_.size(), 1u);
        // The single log line has to name both the save and the place it was moved to.
        EXPECT_NE(problems_[0].find((dir_ / kFile).string()), std::string::npos) << problems_[0];
        EXPECT_NE(problems_[0].find(aside[0].string()), std::string::npos) << problems_[0];
        EXPECT_EQ(manager.Data().ToJsonText(), kFirstRun);
        EXPECT_EQ(SavedJson(), kFirstRun);
    }
}

// Levels once went through a map that searched every member on each insert: 100,000 took 25 s.
TEST_F(KHUserDataManagerTest, AHundredThousandLevelsKeepTheirOrderAndARepeatedIdItsFirstPlace) {
    std::string levels;
    // IDs run from s100000 down to s1, so a container that sorts by ID or by number would visibly
    // change the order.
    for (int i = 100000; i >= 1; --i) // opened in the reverse of the sorted order
        levels += (levels.empty() ? "" : ",") + Level("s" + std::to_string(i), 2);
    levels += "," + Level("s50000", 1); // the same id again: first place, last value
    PutRecord(Record(levels));
    Start();
    const auto ids = LevelIds();
    // The text holds 100,001 entries, but the repeated ID adds no second place.
    ASSERT_EQ(ids.size(), 100000u);
    EXPECT_EQ(ids.front(), "s100000");
    // Position k holds s(100000 - k), so position 50000 holds s50000, its first place and not the
    // end.
    EXPECT_EQ(ids[50000], "s50000");
    EXPECT_EQ(ids.back(), "s1");
    EXPECT_EQ(manager_->GetLevelData("s50000")->Type, UserLevelData::Open);
    // Saves directly, without a scheduled request or a tick. The text below expects Type 1 for
    // s50000 at its first place and 2 elsewhere.
    manager_->exeSaveUserData();
    std::string expected;
    for (int i = 100000; i >= 1; --i)
        expected += (expected.empty() ? "" : ",") + Level("s" + std::to_string(i), i == 50000 ? 1 : 2);
    EXPECT_EQ(SavedJson(), Record(expected));
}

// Temporary files are named after the save plus .tmp- and a process id. Init may delete one only
// if it belongs to this save and its writer is gone or is this very process.
TEST_F(KHUserDataManagerTest, TemporariesOfCutShortWritesAreRemovedAtStartButNotALiveWritersOne) {
    PutRecord(Record(Level("s1", 2)));
    const auto temporary = [&](long pid) {
        return dir_ / (std::string(kFile) + ".tmp-" + std::to_string(pid));
    };
    const fs::path dead = temporary(999999999);  // beyond any process id
    const fs::path mine = temporary(::getpid()); // this process writes one file at a time
    // The parent process is running during the test, so its id stands for another live writer.
    const fs::path live = temporary(::getppid());
    const fs::path other = dir_ / "Other.tellar.tmp-999999999";
    // The ending 12x is not a whole number, so the name does not match the pattern and the file
    // must stay.
    const fs::path notOne = dir_ / (std::string(kFile) + ".tmp-12x");
    for (const fs::path& file : {dead, mine, live, other, notOne})
        std::ofstream(file) << "half a save";
    Start();
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(live)) << "a running writer's file";
    EXPECT_TRUE(fs::exists(other)) << "another store's file";
    EXPECT_TRUE(fs::exists(notOne));
    EXPECT_EQ(manager_->GetLevelData("s1")->Type, UserLevelData::Passed);
}

// As root every file is readable, so the check runs in a child that gives up root first.
TEST_F(KHUserDataManagerTest, ASaveThatCannotBeReadIsNotDamageItIsLeftAloneAndNothingIsSaved) {
    // An unreadable file may still hold good progress, so it must be neither moved aside nor
    // overwritten. The record has s1 passed, which makes it easy to tell from a first-run record.
    PutRecord(Record(Level("s1", 2)));
    const fs::path file = dir_ / kFile;
    const std::string before = Bytes(file);
    fs::permissions(file, fs::perms::none);
    fs::permissions(dir_, fs::perms::all); // a rename aside would succeed: only the code can refuse it
    const pid_t child = ::fork();
    // The child leaves through _exit, so it never runs the fixture's TearDown, which would delete
    // the folder the parent still has to check.
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        Start();
        // An explicit save must be refused as well; the parent finds out by comparing the file's
        // bytes.
        manager_->exeSaveUserData();
        // The stored record says s1 is passed, so no entry or an open one shows that nothing was
        // taken from the file.
        const bool noLevels =
            !manager_->GetLevelData("s1") || manager_->GetLevelData("s1")->Type == UserLevelData::Open;
        // The exit code reports the first failed check: 11 if a file was moved aside, 12 if there
        // was not exactly one fitting log line, 13 if levels were loaded, and 0 if all held.
        const bool said = problems_.size() == 1 && problems_[0].find("cannot be read") != std::string::npos;
        ::_exit(DamagedFiles().empty() ? (said ? (noLevels ? 0 : 13) : 12) : 11);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Read permission has to come back before the parent can compare the contents.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // WEXITSTATUS has a meaning only if the child exited by itself and was not ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: could not drop root, 11: moved aside, 12: no one line, 13: levels";
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(DamagedFiles().empty());
}

// The first start leaves a valid record behind, which the second set of bad bytes overwrites. Both
// bad saves must then exist under different names.
TEST_F(KHUserDataManagerTest, ASecondDamagedSaveNeverReplacesTheFirstOneKeptAside) {
    PutBytes("first damaged save");
    Start();
    PutBytes("second damaged save");
    Start();
    const auto aside = DamagedFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept = {Bytes(aside[0]), Bytes(aside[1])};
    // The contents are sorted because the file names need not follow the order in which the saves
    // were set aside.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged save", "second damaged save"}));
}

TEST_F(KHUserDataManagerTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    // A folder where the save file belongs cannot be replaced by a file.
    fs::create_directories(dir_ / kFile / "inside");
    // The first-run write fails here, yet Init must finish with a usable record in memory and
    // exactly one logged problem.
    auto& manager = Start();
    EXPECT_EQ(manager.Data().ToJsonText(), kFirstRun);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("not saved"), std::string::npos) << problems_[0];
    manager.ChangeLevelDataTip("s1");
    // The hint scheduled another save that fails the same way, and the failure must not escape as
    // an exception into the frame update.
    EXPECT_NO_THROW(Tick());
    // The folder and its content must still be there, so a failed write does not clear the way by
    // deleting what it finds.
    EXPECT_TRUE(fs::is_directory(dir_ / kFile / "inside"));
}

} // namespace
