/*
 * Checks how an AudioSource component turns its settings and its object's state into calls on the
 * audio backend. The fixture installs a recording backend that keeps time by the game clock, so
 * sounds run out by frames stepped rather than by real waiting. A test sets up source_, steps
 * world_ and then asks the source or the backend what is playing. The field tests at the end reach
 * the same source through the type registry, by name, as scene files do.
 */
#include "engine/audio/AudioSource.h"
#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

// At this step the 0.25 s clip lasts 0.25 * 60 = 15 frames.
constexpr float kFrame = 1.0f / 60.0f;

// The silent clock, plus a record of what sources asked of the backend.
class RecordingBackend : public engine::SilentAudioBackend {
public:
    // Holds the last volume asked for per voice. Entries stay after a sound ends, so the map also
    // serves as a list of the voices the source has used.
    std::map<engine::VoiceId, float> volumes;
    int starts = 0;
    bool Start(engine::VoiceId voice, const AudioClip& clip, bool loop, float volume) override {
        ++starts;
        volumes[voice] = volume;
        return SilentAudioBackend::Start(voice, clip, loop, volume);
    }
    // Only recorded, not passed on to the silent backend; the tests read the volume from the map.
    void SetVolume(engine::VoiceId voice, float volume) override { volumes[voice] = volume; }
};

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/audio");
        engine::RegisterEngineTypes();
        auto backend = std::make_unique<RecordingBackend>();
        // The raw pointer is taken before the move, because Install takes over the ownership. It
        // is good only as long as this backend stays installed.
        backend_ = backend.get();
        engine::Audio::Install(std::move(backend));
        world_ = std::make_unique<engine::World>();
        object_ = &world_->CreateGameObject("Speaker");
        source_ = object_->AddComponent<AudioSource>();
        // Switched off so that a sound starts only when a test asks for it.
        source_->SetPlayOnAwake(false);
    }
    void TearDown() override {
        // The world goes while the recording backend is still installed, so sources that stop
        // their sounds on the way out talk to the backend they started on.
        world_.reset();
        engine::Audio::UseSilent();
        engine::Resources::SetRoot("content");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world_->Frame(kFrame);
    }
    static Ref<AudioClip> Clip(const char* path) { return Ref<AudioClip>(AudioClip::Load(path)); }

    RecordingBackend* backend_ = nullptr;
    std::unique_ptr<engine::World> world_;
    engine::GameObject* object_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, OneShotPlaysForTheClipsLengthInGameTime) {
    source_->SetClip(Clip("Audio/Beep")); // 0.25 s: 15 frames
    source_->Play();
    // 14 frames are 0.233 s, just short of the end. The 30 frames at time scale 0 add nothing, and
    // 2 more make 16 frames or 0.267 s. Staying a frame clear of 15 on both sides keeps rounding
    // from deciding the result.
    Frames(14);
    EXPECT_TRUE(source_->IsPlaying());
    engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(source_->IsPlaying()) << "paused game time holds the sound";
    engine::Time::SetTimeScale(1);
    Frames(2);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source_->SetClip(Clip("Audio/Beep"));
    source_->Play();
    Frames(10);
    source_->Play();
    // 20 frames are 0.333 s, past the clip's 0.25 s, so the sound can still be playing only if the
    // second Play reset its position; 10 frames are 0.167 s.
    Frames(10);
    EXPECT_TRUE(source_->IsPlaying()) << "20 frames after the first start, 10 after the second";
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    source_->SetClip(Clip("Audio/Beep"));
    source_->SetLoop(true);
    source_->Play();
    // 120 frames are 2 s, eight times the length of the clip.
    Frames(120);
    EXPECT_TRUE(source_->IsPlaying());
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, NewClipStopsTheOldSound) {
    source_->SetClip(Clip("Audio/Hum"));
    source_->Play();
    // Changing the clip ends the current sound and does not start the new one; that takes another
    // Play.
    source_->SetClip(Clip("Audio/Beep"));
    EXPECT_FALSE(source_->IsPlaying());
    source_->SetClip(nullptr);
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying()) << "nothing to play without a clip";
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndPlayOnAwakeStartsOnEnable) {
    source_->SetClip(Clip("Audio/Hum"));
    source_->SetLoop(true);
    source_->Play();
    object_->SetActive(false);
    EXPECT_FALSE(source_->IsPlaying());
    // This request is dropped, not kept for later: the source is still quiet once the object is
    // active again below.
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying()) << "a switched-off source plays nothing";

    object_->SetActive(true);
    EXPECT_FALSE(source_->IsPlaying()) << "playOnAwake is off";
    source_->SetPlayOnAwake(true);
    // Switching off and on makes the source go through being enabled again, which is the moment
    // playOnAwake acts on.
    source_->SetEnabled(false);
    source_->SetEnabled(true);
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingSound) {
    source_->SetClip(Clip("Audio/Hum"));
    source_->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
    source_->Play();
    // The source does not give out its voice id, so the test takes it from the record; exactly one
    // entry proves it is the right one.
    ASSERT_EQ(backend_->volumes.size(), 1u);
    const engine::VoiceId voice = backend_->volumes.begin()->first;
    EXPECT_FLOAT_EQ(backend_->volumes[voice], 1.0f);
    // Clamped to 0, and sent on to the sound already playing instead of waiting for the next Play.
    source_->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(backend_->volumes[voice], 0.0f);
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsSound) {
    source_->SetClip(Clip("Audio/Hum"));
    source_->SetLoop(true);
    source_->Play();
    engine::AudioSource* other = object_->AddComponent<AudioSource>();
    other->SetClip(Clip("Audio/Hum"));
    world_->Destroy(*object_);
    // One frame passes so that a destruction put off until the frame is done before the voices are
    // checked.
    Frames(1);
    // Nothing reads the sources now; the backend must have no voice left playing.
    for (const auto& [voice, volume] : backend_->volumes)
        EXPECT_FALSE(backend_->IsPlaying(voice));
}

TEST_F(AudioSourceTest, ANewBackendEndsTheOldOnesSounds) {
    source_->SetClip(Clip("Audio/Hum"));
    source_->SetLoop(true);
    source_->Play();
    engine::Audio::UseSilent();
    // The recording backend has been replaced, so the pointer must not be used from here on.
    backend_ = nullptr;
    // The source still remembers a voice from the old backend; it must not report that voice as
    // playing on the new one, and the next Play has to work there.
    EXPECT_FALSE(source_->IsPlaying());
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
}

// Scene files set a source's fields by name; a clip is a resource path.
class AudioSourceFieldTest : public AudioSourceTest {
protected:
    // Looks the field up in the registry and runs its reader on source_. A bad value leaves as a
    // ContentError, which Failure turns into text.
    void Read(const char* field, const nlohmann::json& value) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("AudioSource");
        ASSERT_NE(type, nullptr);
        const engine::FieldInfo* info = engine::TypeRegistry::Instance().FindField(*type, field);
        ASSERT_NE(info, nullptr) << field;
        engine::LoadContext ctx("Scenes/Test");
        info->read(*source_, value, ctx);
    }
    // Returns the reader's message, or an empty text if the value was accepted, so a result that
    // is not empty means a refusal.
    std::string Failure(const char* field, const nlohmann::json& value) {
        try {
            Read(field, value);
        } catch (const engine::ContentError& e) {
            return e.message;
        }
        return {};
    }
};

TEST_F(AudioSourceFieldTest, ReadsEveryFieldAndNamesAMissingSound) {
    Read("clip", "Audio/Beep");
    Read("loop", true);
    Read("playOnAwake", false);
    Read("volume", 0.5);
    ASSERT_NE(source_->Clip(), nullptr);
    EXPECT_EQ(source_->Clip()->Name(), "Beep");
    EXPECT_TRUE(source_->Loop());
    EXPECT_FALSE(source_->PlayOnAwake());
    EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
    // A JSON null clears the reference and is not an error, unlike the unknown path and the number
    // tried below.
    Read("clip", nullptr);
    EXPECT_EQ(source_->Clip(), nullptr);

    EXPECT_NE(Failure("clip", "Audio/Nope").find("Audio/Nope"), std::string::npos);
    EXPECT_NE(Failure("clip", 3), "");
}

TEST_F(AudioSourceFieldTest, PlayAndStopAreCallableByName) {
    Read("clip", "Audio/Hum");
    EXPECT_TRUE(engine::TypeRegistry::Instance().Invoke(*source_, "Play", {}));
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_TRUE(engine::TypeRegistry::Instance().Invoke(*source_, "Stop", {}));
    EXPECT_FALSE(source_->IsPlaying());
}

} // namespace
