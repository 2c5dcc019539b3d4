/*
 * Checks the audio manager inside a booted application, where the director creates, ticks and
 * shuts it down instead of the test. Booting runs the launch class, whose start-up music gives the
 * first audio trace entry; the tests then follow playback through those entries and through
 * TLAudioManager::SP. The launch class and the trace listener must both be in place before Boot(),
 * or the start-up music would be missed.
 */
#include "framework/FrameworkTypes.h"
#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioManager.h"
#include "framework/audio/TLAudioSource.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLDirectorGo.h"
#include "framework/core/TLLaunchApp.h"

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include "support/BootedWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Starts the background music during start-up, as the game's launcher does.
class AudioTestLaunch : public TLLaunchApp {
public:
    // Uses SP without a check, so the manager must already exist when the launch class starts up.
    void StartUp() override { TLAudioManager::SP->PlayMusic("Music/S121bj000"); }
};

class TLAudioDirectorTest : public test_support::BootedWorld {
protected:
    // Set in the constructor so that the size is in place before SetUp() starts the world and
    // boots.
    TLAudioDirectorTest() {
        screen_[0] = 1080;
        screen_[1] = 1920;
    }
    void SetUp() override {
        StartWorld();
        engine::Audio::UseSilent();
        engine::TypeRegistry::Instance().AddClass<AudioTestLaunch, TLLaunchApp>("Tests", "AudioTestLaunch");
        trace_ = engine::Trace::AddListener([this](const nlohmann::json& e) {
            if (e["type"] == "audio") entries_.push_back(e);
        });
        Boot(std::string(LOCKROOM_FIXTURES_DIR) + "/audio");
    }
    // The listener captures the fixture, so it is removed first and nothing raised while the world
    // ends reaches entries_.
    void TearDown() override {
        engine::Trace::RemoveListener(trace_);
        EndWorld();
    }

    std::vector<nlohmann::json> entries_;
    int trace_ = 0;
};

TEST_F(TLAudioDirectorTest, BootCreatesTheManagerOnTheDirectorsPersistentObject) {
    ASSERT_NE(TLAudioManager::SP, nullptr);
    // Music plays from a source on the director's own root object, which is why a scene change
    // does not take it away.
    EXPECT_EQ(TLAudioManager::SP->AudioRoot(), &TLDirector::SP->Root()->gameObject());
    const TLBaseAudio* music = TLAudioManager::SP->Music();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Source()->gameObject().Name(), TLDirectorGo::ObjectName);
    ASSERT_EQ(entries_.size(), 1u);
    EXPECT_EQ(entries_[0]["action"], "play");
    EXPECT_EQ(entries_[0]["kind"], "music");
    EXPECT_EQ(entries_[0]["name"], "S121bj000");
    EXPECT_EQ(entries_[0]["file"], "Music/S121bj000");
    EXPECT_EQ(entries_[0]["loop"], true);
}

TEST_F(TLAudioDirectorTest, TheLateTickCleansUpAndMusicCrossesScenes) {
    world_->LoadScene("Room");
    Frames(1);
    engine::GameObject* fan = world_->FindByPath("Fan");
    ASSERT_NE(fan, nullptr);
    fan->GetComponent<TLAudioSource>()->Play();
    TLAudioManager::SP->PlaySound("Audio/Beep", false);
    fan->GetComponent<KHAudioCtrl>()->PlayLoopSFX("Door/Creak");
    // Long enough for the Beep one-shot to end. The checks below read the last trace entry, so the
    // two loops must add none after it.
    Frames(20);
    ASSERT_NE(TLAudioManager::SP->Lists(), nullptr);
    EXPECT_EQ(entries_.back()["action"], "stop") << "the one-shot ended and the tick removed it";
    EXPECT_EQ(entries_.back()["name"], "Beep");
    EXPECT_EQ(entries_.back()["reason"], "finished");

    // Both loops were started from Fan, but they end differently: KHAudioCtrl stops the loops it
    // recorded when its object goes, while TLAudioSource leaves its loop to the manager, so Hum
    // plays on.
    world_->LoadScene("Hall");
    Frames(2);
    EXPECT_TRUE(TLAudioManager::SP->Music()->Source()->IsPlaying());
    EXPECT_EQ(TLAudioManager::SP->FindLoop("Creak"), nullptr) << "the unloaded object switched its loop off";
    ASSERT_NE(TLAudioManager::SP->FindLoop("Hum"), nullptr) << "a scene source's loop is the manager's";
    EXPECT_TRUE(TLAudioManager::SP->FindLoop("Hum")->Source()->IsPlaying());
}

TEST_F(TLAudioDirectorTest, ShutdownClearsTheManager) {
    TLDirector::Shutdown();
    EXPECT_EQ(TLAudioManager::SP, nullptr);
    // Runs one more frame without a manager, so anything still ticking must cope with SP being
    // null.
    world_->Frame(kFrame);
}

} // namespace
