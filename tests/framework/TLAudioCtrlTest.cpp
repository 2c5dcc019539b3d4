/*
 * Exercises the per-object sound component KHAudioCtrl and the scene component TLAudioSource
 * against a real TLAudioManager on silent audio output. The tests play through a component, then
 * look at the manager's effect list and loop lookup, and at the component's own record of the
 * loops it started. The manager is reached through the static SP, so the fixture sets SP before a
 * test plays anything and clears it before the manager dies. No director runs here, so the fixture
 * calls the manager's Update() itself after each world frame.
 */
#include "framework/FrameworkTypes.h"
#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioManager.h"
#include "framework/audio/TLAudioSource.h"

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Variant.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::Ref;

constexpr float kFrame = 1.0f / 60.0f;

class TLAudioCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Audio::UseSilent();
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/audio");
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        world_ = std::make_unique<engine::World>();
        manager_ = std::make_unique<TLAudioManager>(world_->CreateGameObject("AudioRoot"));
        TLAudioManager::SP = manager_.get();
        object_ = &world_->CreateGameObject("Machine");
        ctrl_ = object_->AddComponent<KHAudioCtrl>();
        // Only warnings are kept, so a test can count them without other log output getting in.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    // SP is cleared before the manager goes, so it never dangles, and the manager goes before the
    // world that owns its AudioRoot object. The audio root path is static and one test changes it,
    // so it is put back for the tests that follow.
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        TLAudioManager::SP = nullptr;
        manager_.reset();
        world_.reset();
        KHAudioCtrl::SetAudioRootPath("Audio/");
        engine::Resources::SetRoot("content");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world_->Frame(kFrame);
            manager_->Update();
        }
    }
    // Takes the bare sound name, not the path: a loop started as "Door/Creak" is found as "Creak".
    bool LoopPlaying(const char* name) const {
        const TLBaseAudio* loop = manager_->FindLoop(name);
        return loop && loop->Source() && loop->Source()->IsPlaying();
    }
    // Counts list entries, not audible sounds. A stopped loop still counts until the manager's
    // next Update() removes it.
    int Effects() const {
        int n = 0;
        for (const TLBaseAudio* s = manager_->Lists(); s; s = s->Next.get())
            ++n;
        return n;
    }
    static Ref<AudioClip> Clip(const char* path) { return Ref<AudioClip>(AudioClip::Load(path)); }

    std::unique_ptr<engine::World> world_;
    std::unique_ptr<TLAudioManager> manager_;
    engine::GameObject* object_ = nullptr;
    KHAudioCtrl* ctrl_ = nullptr;
    std::vector<std::string> warnings_;
    int sink_ = 0;
};

TEST_F(TLAudioCtrlTest, SwitchingOffStopsExactlyTheLoopsItStarted) {
    manager_->PlaySound("Audio/Beep", true); // someone else's loop
    ctrl_->PlayLoopSFX("Hum");
    ctrl_->PlayLoopSound(Clip("Audio/Door/Creak"));
    ctrl_->PlaySFX("Beep"); // a one-shot, not recorded
    // Only Hum and Creak are recorded. The Beep loop was started on the manager directly, so
    // switching the object off must leave it playing.
    EXPECT_EQ(ctrl_->Sounds().size(), 2u);
    object_->SetActive(false);
    EXPECT_FALSE(LoopPlaying("Hum"));
    EXPECT_FALSE(LoopPlaying("Creak"));
    EXPECT_TRUE(LoopPlaying("Beep"));
    EXPECT_TRUE(ctrl_->Sounds().empty());

    object_->SetActive(true);
    ctrl_->PlayLoopSFX("Hum");
    EXPECT_TRUE(LoopPlaying("Hum")) << "after a switch off and on the loop can start again";
}

TEST_F(TLAudioCtrlTest, ALoopStartsOnceAndItsOwnStopEndsIt) {
    ctrl_->PlayLoopSFX("Door/Creak");
    // A delay of 0 plays at once, and the loop is already recorded under this id, so no second
    // entry joins the list.
    ctrl_->PlaySFXFSMAction("Door/Creak", 0, true);
    EXPECT_EQ(Effects(), 1);
    ctrl_->StopLoopSFX("Door/Creak");
    EXPECT_FALSE(LoopPlaying("Creak"));
    EXPECT_TRUE(ctrl_->Sounds().empty());

    ctrl_->PlayLoopSound(Clip("Audio/Hum"));
    ctrl_->StopLoopSound(Clip("Audio/Beep")); // not one of its loops
    EXPECT_TRUE(LoopPlaying("Hum"));
    ctrl_->StopLoopSound(Clip("Audio/Hum"));
    EXPECT_FALSE(LoopPlaying("Hum"));
}

TEST_F(TLAudioCtrlTest, ALoopStoppedThroughTheManagerStaysRecorded) {
    ctrl_->PlayLoopSFX("Hum");
    manager_->StopSound(Clip("Audio/Hum"));
    // The stop went past the component, so its record still holds Hum and this call is skipped.
    // Stopping through the component clears the record, after which the loop can start again.
    ctrl_->PlayLoopSFX("Hum");
    EXPECT_FALSE(LoopPlaying("Hum")) << "the component still believes it plays";
    ctrl_->StopLoopSFX("Hum");
    ctrl_->PlayLoopSFX("Hum");
    EXPECT_TRUE(LoopPlaying("Hum"));
}

TEST_F(TLAudioCtrlTest, DelayedPlayWaitsGameTimeAndDiesWithTheObject) {
    ctrl_->PlaySFXFSMAction("Hum", 0.5f, true);
    // 29 frames are about 0.483 s, short of the 0.5 s delay; two more make about 0.517 s. Stepping
    // over frame 30 keeps the result independent of float rounding.
    Frames(29);
    EXPECT_FALSE(LoopPlaying("Hum"));
    Frames(2);
    EXPECT_TRUE(LoopPlaying("Hum"));
    EXPECT_EQ(ctrl_->Sounds().count("Hum"), 1u);

    ctrl_->PlaySoundFSMAction(Clip("Audio/Beep"), 0.25f, false);
    object_->SetActive(false);
    // 30 frames are 0.5 s, twice the delay, so the time passes both while the object is off and
    // again once it is back on.
    Frames(30);
    object_->SetActive(true);
    Frames(30);
    EXPECT_EQ(Effects(), 0) << "the Hum loop was stopped and freed; the delayed Beep was dropped";
}

TEST_F(TLAudioCtrlTest, TinyDelaysPlayAtOnce) {
    // The limit itself still counts as immediate, and so does a negative delay. No frame runs
    // here, so both sounds must be in the list as soon as the calls return.
    ctrl_->PlaySFXFSMAction("Beep", KHAudioCtrl::ImmediateDelay, false);
    EXPECT_EQ(Effects(), 1);
    ctrl_->PlaySoundFSMAction(Clip("Audio/Beep"), -1.0f, false);
    EXPECT_EQ(Effects(), 2);
}

TEST_F(TLAudioCtrlTest, MissingIdsPlayNothingAndTheFolderIsASetting) {
    ctrl_->PlaySFXFSMAction("Nope", 0, true);
    ctrl_->PlaySoundFSMAction(Ref<AudioClip>(), 0.5f, true);
    Frames(40);
    EXPECT_EQ(Effects(), 0);
    EXPECT_TRUE(ctrl_->Sounds().empty());
    // The one warning is for the missing path; the null clip is dropped without one, even after 40
    // frames have outlasted its 0.5 s delay.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("'Audio/Nope'"), std::string::npos);

    // The id is appended to the root path, giving "Audio/Door/Creak" here, so the path needs its
    // trailing slash.
    KHAudioCtrl::SetAudioRootPath("Audio/Door/");
    ctrl_->PlaySFX("Creak");
    EXPECT_EQ(Effects(), 1);
}

TEST_F(TLAudioCtrlTest, EffectsAreCallableByName) {
    const engine::Variant id(std::string("Hum"));
    EXPECT_TRUE(engine::TypeRegistry::Instance().Invoke(*ctrl_, "PlayLoopSFX", std::span(&id, 1)));
    EXPECT_TRUE(LoopPlaying("Hum"));
    EXPECT_TRUE(engine::TypeRegistry::Instance().Invoke(*ctrl_, "StopLoopSFX", std::span(&id, 1)));
    EXPECT_FALSE(LoopPlaying("Hum"));
}

TEST_F(TLAudioCtrlTest, SceneSourcePlaysItsClipAndStopsOnlyALoop) {
    auto* source = object_->AddComponent<TLAudioSource>();
    source->m_AudioClip = Clip("Audio/Beep");
    source->Play();
    source->Stop();
    EXPECT_EQ(Effects(), 1);
    EXPECT_TRUE(manager_->Lists()->Source()->IsPlaying()) << "a one-shot plays to its end";

    source->m_AudioClip = Clip("Audio/Hum");
    source->m_Loop = true;
    source->Play();
    EXPECT_TRUE(LoopPlaying("Hum"));
    source->Stop();
    EXPECT_FALSE(LoopPlaying("Hum"));

    source->m_AudioClip.Reset();
    // The two entries are the Beep one-shot and the stopped Hum loop, which no Update() has
    // removed yet. Playing without a clip adds nothing.
    source->Play();
    EXPECT_EQ(Effects(), 2);
}

} // namespace
