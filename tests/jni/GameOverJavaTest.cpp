/*
 * Runs the real game content against Java test doubles and checks what the start-up, the agreement
 * panel and the back key tell the SDK. Boot starts the host on the Welcome scene, Frames moves
 * time on in sixtieths of a second, and TakeCalls returns the Java calls made since it was last
 * asked. Tests therefore empty it after the start-up when they care about a later step. A sink set
 * before the boot also collects the log, to check that secrets stay out of it.
 */
#include "jni/JniTest.h"

#include "app/GameHost.h"
#include "app/Options.h"

#include "channels/consent/UserXY.h"
#include "game/launch/Welcome.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* kRemote = "com.tellar.tlpluginsdk.TLPluginSDKRemote";
// Searched for in the log and not used to decrypt here, so it has to equal the game's key for that
// check to mean anything.
constexpr const char* kKey = "Plum407DoorMint";

// Reads the plain configuration from the tools folder beside the content. The SDK has to receive
// exactly this text, so the comparison also proves the decryption.
std::string PlainConfig(const char* name) {
    const auto file =
        std::filesystem::path(LOCKROOM_CONTENT_DIR).parent_path() / "tools/sdkcfg/desktop" / name;
    std::string text;
    EXPECT_TRUE(engine::AtomicFile::Read(file, text)) << file;
    return text;
}

// The shipped game as a phone runs it: the host finds a Java VM, so the start-up talks to the
// plugin SDK's Java classes (here the test doubles) and no desktop stand-in is set.
class GameOverJavaTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        // Set before the host exists, so that the boot needs neither a window nor a sound device.
        engine::Application::SetHeadless(true);
        engine::Audio::UseSilent();
        dir_ = std::filesystem::temp_directory_path() / ("lockroom-jni-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        // The line is a view, so it is copied into the collected text. The returned number is what
        // removes the sink again.
        everything_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { allLogs_ += std::string(line) + "\n"; });
    }
    void TearDown() override {
        // The host goes first, while its folder and the log sink are still there. The preferences
        // are reloaded after the folder is deleted, so that no stored id or consent carries over
        // into the next test.
        host_.reset();
        engine::Log::RemoveSink(everything_);
        std::filesystem::remove_all(dir_);
        engine::PlayerPrefs::Reload();
        JniTest::TearDown();
    }

    void Boot() {
        app::Options options;
        options.content = LOCKROOM_CONTENT_DIR;
        // Keeps what the game saves in the test's own folder.
        options.dataDir = dir_.string();
        options.scene = "Welcome";
        host_ = std::make_unique<app::GameHost>(options);
        std::string error;
        bool badFlag = false;
        ASSERT_TRUE(host_->Boot(error, badFlag)) << error;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            host_->Frame(1.0f / 60);
    }
    // Finds the button by its path in the scene and presses it directly, without a pointer event.
    void Press(const char* path) {
        engine::GameObject* object = host_->World().FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    // The line expected when the SDK is asked about a player: the id is the one element of the
    // string array.
    static std::string RealNameCall(const std::string& uuid) {
        return "other.CustomMethod(\"Tap\", \"CheckRealNameInfoByUUID\", String[]{\"" + uuid + "\"})";
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::GameHost> host_;
    int everything_ = 0;
    std::string allLogs_;
};

} // namespace

TEST_F(GameOverJavaTest, StartUpHandsTheDecryptedConfigurationsToTheSdkInOrder) {
    Boot();
    // These calls are made during Boot, before a frame has run. The listener comes first, so it is
    // in place when the SDK parts are initialised.
    EXPECT_EQ(TakeCalls(),
              "TLPluginSDK.InitTLPluginListener(proxy(com.tellar.tlpluginsdk.TLPluginListener))\n"
              "TLPluginSDK.InitOtherSDK(\"" +
                  PlainConfig("TLOtherSDKCfg.json") +
                  "\")\n"
                  "TLPluginSDK.InitAnalysis(\"" +
                  PlainConfig("TLAnalyticsCfg.json") +
                  "\")\n"
                  "TLPluginSDK.GetChannelName()");
    Frames(3);
    const std::string uuid = engine::PlayerPrefs::GetString(Welcome::UserUUIDKey);
    // The written form of a UUID has 32 hex digits and 4 hyphens, 36 characters.
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_EQ(TakeCalls(), RealNameCall(uuid));
    // Together with the three frames above this makes 7 frames, about 0.117 seconds. Six would
    // land right on 0.1, where rounding could decide.
    Frames(4); // a tenth of a second after start-up
    const std::string calls = TakeCalls();
    // Checked in two parts, which leaves the number between the configuration and the listener
    // open. After that, each of the four ads is created and then loaded.
    EXPECT_THAT(calls, StartsWith("TLPluginSDK.InitAds(\"" + PlainConfig("TLADSCfg.json") + "\", "));
    EXPECT_THAT(calls, HasSubstr("f, proxy(com.tellar.tlpluginsdk.TLADSListener))\nads.Create(\"banner\")\n"
                                 "ads.LoadAds(\"banner\")\nads.Create(\"rect\")\nads.LoadAds(\"rect\")\n"
                                 "ads.Create(\"interstitial\")\nads.LoadAds(\"interstitial\")\n"
                                 "ads.Create(\"rewardedvideo\")\nads.LoadAds(\"rewardedvideo\")"));
    // A call that fails has no value and counts as false.
    EXPECT_TRUE(Class(kRemote).CallStaticBool("hasAdsListener", "()Z").value_or(false));

    // Neither the key, nor a decrypted configuration, nor the player's id reaches the log.
    for (const std::string& secret :
         {std::string(kKey), std::string("desktop-tap-client"), std::string("desktop-analytics-key"),
          std::string("desktop-rewarded"), uuid})
        EXPECT_EQ(allLogs_.find(secret), std::string::npos) << secret << " in\n" << allLogs_;
}

TEST_F(GameOverJavaTest, TheSdkAsksForANewIdFromItsOwnThread) {
    Boot();
    Frames(3);
    const std::string first = engine::PlayerPrefs::GetString(Welcome::UserUUIDKey);
    TakeCalls();
    // Both requests arrive from a Java thread before the next frame, and the id is read again
    // after that frame. The single real-name call carries the new id.
    Class(kRemote).CallStaticVoid("callFunc", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                  {"ChangeUserUUID", "", true});
    Class(kRemote).CallStaticVoid("callFunc", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                  {"ChangeUserUUID", "again", true});
    Frames(1);
    const std::string second = engine::PlayerPrefs::GetString(Welcome::UserUUIDKey);
    EXPECT_NE(second, first);
    EXPECT_EQ(TakeCalls(), RealNameCall(second)) << "two notifications in a frame make one new id";
}

TEST_F(GameOverJavaTest, AcceptingTellsTheSdkAndTheBackKeyLeavesThroughIt) {
    Boot();
    Frames(3);
    TakeCalls();
    // Refusing is pressed first and leaves no call behind: the transcript holds just the one made
    // by Accept.
    Press("Canvas/AgreementPanel/Refuse");
    Press("Canvas/AgreementPanel/Accept");
    EXPECT_EQ(TakeCalls(), "TLPluginSDK.AgreeUserAgreement()");
    // Press and release get a frame each. The single exit call over both frames shows that the
    // release does not ask a second time.
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(TakeCalls(), "TLPluginSDK.ExiteGame()");
}
