/*
 * Tests TLAudioManager directly: one music track on one source, and a doubly linked list of
 * effects in which loops are also registered by sound name. Stopping a loop unregisters it at
 * once, but its list entry and its source go only at the next Update(), which also clears out
 * finished one-shots. The tests watch this from several sides: the list, the loop lookup, the
 * number of live sources on the root object, the logged warnings and the audio trace. Frames()
 * runs the world before Update(), so clean-up sees the state the frame left behind.
 */
#include "framework/audio/TLAudioManager.h"
#include "framework/FrameworkTypes.h"
#include "framework/audio/TLBaseAudio.h"

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::Ref;

constexpr float kFrame = 1.0f / 60.0f;

class TLAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Audio::UseSilent();
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/audio");
        world_ = std::make_unique<engine::World>();
        root_ = &world_->CreateGameObject("AudioRoot");
        manager_ = std::make_unique<TLAudioManager>(*root_);
        TLAudioManager::SP = manager_.get();
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings_.emplace_back(line);
        });
        trace_ = engine::Trace::AddListener([this](const nlohmann::json& e) {
            // Flattens an entry into words, such as "play sound Hum" or "stop sound Hum finished".
            // The reason is added only when the entry carries one, so play entries end with the
            // name.
            if (e["type"] == "audio")
                audio_.push_back(e["action"].get<std::string>() + " " + e["kind"].get<std::string>() + " " +
                                 e["name"].get<std::string>() +
                                 (e.contains("reason") ? " " + e["reason"].get<std::string>() : ""));
        });
    }
    // The listeners capture the fixture and are removed before the manager is destroyed, so sounds
    // released here are not recorded. The manager refers to an object owned by the world and must
    // go first.
    void TearDown() override {
        engine::Trace::RemoveListener(trace_);
        engine::Log::RemoveSink(sink_);
        TLAudioManager::SP = nullptr;
        manager_.reset();
        world_.reset();
        engine::Resources::SetRoot("content");
    }
    // A frame with the director's late clean-up at its end.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world_->Frame(kFrame);
            manager_->Update();
        }
    }
    // Leaves out sources already marked for destruction, since they can stay attached to the
    // object for a while after they are given up.
    int Sources() const {
        std::vector<engine::AudioSource*> sources;
        root_->GetComponents(sources);
        int live = 0;
        for (auto* s : sources)
            live += s->IsDestroying() ? 0 : 1;
        return live;
    }
    // Returns the names newest first and checks every back link on the way, so each test that
    // lists names also checks that insertion and removal kept both directions of the list in step.
    std::vector<std::string> ListNames() const {
        std::vector<std::string> names;
        const TLBaseAudio* prev = nullptr;
        for (const TLBaseAudio* s = manager_->Lists(); s; s = s->Next.get()) {
            EXPECT_EQ(s->Prev, prev) << "back link of " << s->Name();
            names.push_back(s->Name());
            prev = s;
        }
        return names;
    }
    static Ref<AudioClip> Clip(const char* path) { return Ref<AudioClip>(AudioClip::Load(path)); }

    std::unique_ptr<engine::World> world_;
    engine::GameObject* root_ = nullptr;
    std::unique_ptr<TLAudioManager> manager_;
    std::vector<std::string> warnings_;
    std::vector<std::string> audio_;
    int sink_ = 0;
    int trace_ = 0;
};

using Names = std::vector<std::string>;

TEST_F(TLAudioManagerTest, SameMusicGoesOnAndAnotherTrackSwapsOnTheSameSource) {
    manager_->PlayMusic("Music/S121bj000");
    const TLBaseAudio* music = manager_->Music();
    ASSERT_NE(music, nullptr);
    const engine::AudioSource* source = music->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(source->PlayOnAwake());

    manager_->PlayMusic("Music/S121bj000");
    // One trace entry after two calls shows that the second returned early because that track was
    // already playing.
    EXPECT_EQ(audio_, Names{"play music S121bj000"}) << "the playing track is not restarted";

    manager_->PlayMusic("Music/Calm");
    // The pointers taken before the swap must still be valid: changing track reuses the same entry
    // and source and replaces only the clip and file. In the trace the old track's stop comes
    // before the new one's play.
    EXPECT_EQ(manager_->Music(), music);
    EXPECT_EQ(music->Source(), source) << "one music source for every track";
    EXPECT_EQ(source->Clip()->Name(), "Calm");
    EXPECT_EQ(music->File(), "Music/Calm");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Sources(), 1);
    EXPECT_EQ(audio_, (Names{"play music S121bj000", "stop music S121bj000 replaced", "play music Calm"}));
}

TEST_F(TLAudioManagerTest, MissingMusicPlaysNothingAndLeavesTheTrackOn) {
    manager_->PlayMusic("Music/Nope");
    EXPECT_EQ(manager_->Music(), nullptr);
    // The clip has to be found before anything is created or stopped, so a missing track neither
    // leaves an idle source behind nor silences the current one.
    EXPECT_EQ(Sources(), 0);
    manager_->PlayMusic("Music/Calm");
    manager_->PlayMusic("Music/Nope");
    EXPECT_EQ(manager_->Music()->File(), "Music/Calm");
    EXPECT_TRUE(manager_->Music()->Source()->IsPlaying());
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("'Music/Nope'"), std::string::npos) << warnings_[0];
    manager_->PlayMusic("");
    EXPECT_EQ(warnings_.size(), 2u) << "an empty name is not a missing sound";
}

TEST_F(TLAudioManagerTest, MusicVolumeAppliesAsPercent) {
    // The volume is kept before there is any music and applied when a track starts: 40 becomes
    // 0.4. Later changes reach the playing source directly, so 75 becomes 0.75.
    manager_->SetMusicVolume(40);
    manager_->PlayMusic("Music/Calm");
    EXPECT_FLOAT_EQ(manager_->Music()->Volume(), 0.4f);
    manager_->SetMusicVolume(75);
    EXPECT_FLOAT_EQ(manager_->Music()->Volume(), 0.75f);
    EXPECT_EQ(manager_->MusicVolume(), 75);
}

TEST_F(TLAudioManagerTest, StopMusicStopsTheNamedTrackWhichPlayMusicStartsAgain) {
    manager_->PlayMusic("Music/Calm");
    manager_->StopMusic("Music/S121bj000");
    EXPECT_TRUE(manager_->Music()->Source()->IsPlaying()) << "another name leaves the music alone";
    // The track was started as "Music/Calm" but also answers to its bare name.
    manager_->StopMusic("Calm");
    EXPECT_FALSE(manager_->Music()->Source()->IsPlaying());
    EXPECT_NE(manager_->Music()->Source(), nullptr) << "stopped, not released";
    // The same track as before, yet it must start again: the early return for a repeated name
    // holds only while the source is playing.
    manager_->PlayMusic("Music/Calm");
    EXPECT_TRUE(manager_->Music()->Source()->IsPlaying());
}

TEST_F(TLAudioManagerTest, MutedEffectsSkipOneShotsButStartLoopsSilently) {
    manager_->SetSoundVolume(0);
    // At volume 0 a one-shot is dropped before a source is made, whether it is given by path or by
    // clip.
    manager_->PlaySound("Audio/Beep", false);
    manager_->PlaySound(Clip("Audio/Beep"), false);
    EXPECT_EQ(manager_->Lists(), nullptr);
    EXPECT_EQ(Sources(), 0);

    // A loop has to start even when muted, because a later volume change must find it running:
    // raising the volume to 60 brings this one to 0.6.
    manager_->PlaySound("Audio/Hum", true);
    const TLBaseAudio* hum = manager_->FindLoop("Hum");
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->Source()->IsPlaying());
    EXPECT_FLOAT_EQ(hum->Volume(), 0.0f);
    manager_->SetSoundVolume(60);
    EXPECT_FLOAT_EQ(hum->Volume(), 0.6f);
}

TEST_F(TLAudioManagerTest, ALoopStartsOnceAndOneStopEndsIt) {
    manager_->PlaySound("Audio/Hum", true);
    manager_->PlaySound("Audio/Hum", true);
    // Path and clip lead to the same key, "Hum", so the third request is refused just like the
    // second.
    manager_->PlaySound(Clip("Audio/Hum"), true);
    EXPECT_EQ(ListNames(), Names{"Hum"});
    manager_->StopSound("Audio/Hum");
    EXPECT_EQ(manager_->FindLoop("Hum"), nullptr);
    // The loop is already unregistered, but its entry stays in the list with a silent source until
    // the next Update(). That later removal adds no second stop to the trace.
    EXPECT_FALSE(manager_->Lists()->Source()->IsPlaying());
    Frames(1);
    EXPECT_EQ(manager_->Lists(), nullptr);
    EXPECT_EQ(Sources(), 0) << "the source goes with the sound";
    EXPECT_EQ(audio_, (Names{"play sound Hum", "stop sound Hum stopped"}));
}

// One pairing of how a loop is started and how it is stopped. The name becomes part of the test's
// name.
struct StopCase {
    const char* name;
    bool startFromPath;
    const char* stopPath; // null: stop with the clip
};

class TLAudioManagerStopTest : public TLAudioManagerTest, public ::testing::WithParamInterface<StopCase> {};

// Loops are keyed by sound name, so paths and clips of the same name stop each other's loops.
TEST_P(TLAudioManagerStopTest, StopsByName) {
    const StopCase& c = GetParam();
    if (c.startFromPath)
        manager_->PlaySound("Audio/Door/Creak", true);
    else
        manager_->PlaySound(Clip("Audio/Door/Creak"), true);
    ASSERT_NE(manager_->FindLoop("Creak"), nullptr);
    if (c.stopPath)
        manager_->StopSound(std::string(c.stopPath));
    else
        manager_->StopSound(Clip("Audio/Door/Creak"));
    EXPECT_EQ(manager_->FindLoop("Creak"), nullptr);
    EXPECT_FALSE(manager_->Lists()->Source()->IsPlaying());
}

// The rows cross the two ways of starting with different ways of stopping. "Elsewhere/Creak" names
// a folder the loop never came from, yet it is cut down to "Creak" and still matches.
INSTANTIATE_TEST_SUITE_P(Keys, TLAudioManagerStopTest,
                         ::testing::Values(StopCase{"path_by_clip", true, nullptr},
                                           StopCase{"path_by_bare_name", true, "Creak"},
                                           StopCase{"clip_by_other_folder", false, "Elsewhere/Creak"},
                                           StopCase{"clip_by_path", false, "Audio/Door/Creak"}),
                         [](const ::testing::TestParamInfo<StopCase>& p) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return std::string(p.param.name);
                         });

TEST_F(TLAudioManagerTest, UnregisteredNamesAndOneShotsAreNotStopped) {
    manager_->PlaySound("Audio/Hum", false);
    // Only loops are registered by name, so this finds nothing to stop although Hum is playing.
    // The empty name and the null clip are ignored as well.
    manager_->StopSound("Audio/Hum");
    manager_->StopSound("");
    manager_->StopSound(Ref<AudioClip>());
    EXPECT_TRUE(manager_->Lists()->Source()->IsPlaying());
}

TEST_F(TLAudioManagerTest, StopAllSoundEndsLoopsAndLetsOneShotsPlayOn) {
    manager_->PlaySound("Audio/Hum", false);
    manager_->PlaySound("Audio/Door/Creak", true);
    manager_->PlaySound("Audio/Beep", true);
    manager_->StopAllSound();
    EXPECT_EQ(manager_->FindLoop("Creak"), nullptr);
    EXPECT_EQ(manager_->FindLoop("Beep"), nullptr);
    // The stopped loops are still in the list until this frame's Update(); only then does the list
    // show the one-shot alone.
    Frames(1);
    EXPECT_EQ(ListNames(), Names{"Hum"});
    EXPECT_TRUE(manager_->Lists()->Source()->IsPlaying());
}

TEST_F(TLAudioManagerTest, EffectsVolumeChangesLoopsButNotOneShotsUnderWay) {
    manager_->SetSoundVolume(50);
    manager_->PlaySound("Audio/Hum", false);
    manager_->PlaySound("Audio/Beep", true);
    manager_->SetSoundVolume(20);
    EXPECT_FLOAT_EQ(manager_->FindLoop("Beep")->Volume(), 0.2f);
    // New sounds go to the head, so the Beep loop comes first and the older Hum one-shot is its
    // Next. It keeps the 0.5 it started with, while the loop follows the change to 0.2.
    EXPECT_FLOAT_EQ(manager_->Lists()->Next->Volume(), 0.5f) << "the one-shot keeps its volume";
}

TEST_F(TLAudioManagerTest, FinishedOneShotsLeaveTheListFromAnyPlace) {
    // Newest first: Hum (1 s), Beep (0.25 s), Creak (0.5 s), and a loop that never ends.
    manager_->PlaySound("Audio/Hum", true);
    manager_->PlaySound("Audio/Door/Creak", false);
    manager_->PlaySound("Audio/Beep", false);
    manager_->PlaySound("Audio/Hum", false);
    EXPECT_EQ(ListNames(), (Names{"Hum", "Beep", "Creak", "Hum"}));
    // The frame counts fall on either side of each clip's length: 14 frames are about 0.233 s and
    // 16 about 0.267 s, around Beep's 0.25 s; 31 are about 0.517 s, past Creak's 0.5 s; 61 are
    // about 1.017 s, past Hum's 1 s.
    Frames(14);
    EXPECT_EQ(ListNames(), (Names{"Hum", "Beep", "Creak", "Hum"}));
    Frames(2);
    EXPECT_EQ(ListNames(), (Names{"Hum", "Creak", "Hum"})) << "from the middle";
    Frames(15);
    EXPECT_EQ(ListNames(), (Names{"Hum", "Hum"}));
    Frames(30);
    EXPECT_EQ(ListNames(), Names{"Hum"}) << "from the head";
    // Both Hum entries share a name, so removing the finished one-shot must not unregister the
    // loop.
    EXPECT_NE(manager_->FindLoop("Hum"), nullptr);
    EXPECT_EQ(Sources(), 1);
    EXPECT_EQ(audio_.back(), "stop sound Hum finished");
}

TEST_F(TLAudioManagerTest, ALoopWhoseSourceWentAwayIsForgottenAndCanStartAgain) {
    manager_->PlaySound("Audio/Hum", true);
    // The source is destroyed behind the manager's back. Update() has to drop the loop's
    // registration along with the list entry, or the next request for Hum would be refused as
    // already playing.
    world_->Destroy(*manager_->FindLoop("Hum")->Source());
    Frames(1);
    EXPECT_EQ(manager_->Lists(), nullptr);
    EXPECT_EQ(manager_->FindLoop("Hum"), nullptr);
    manager_->PlaySound("Audio/Hum", true);
    ASSERT_NE(manager_->FindLoop("Hum"), nullptr);
    EXPECT_TRUE(manager_->FindLoop("Hum")->Source()->IsPlaying());
}

TEST_F(TLAudioManagerTest, MissingEffectPlaysNothingAndWarnsOnce) {
    manager_->PlaySound("Audio/Nope", false);
    manager_->PlaySound("Audio/Nope", true);
    EXPECT_EQ(manager_->Lists(), nullptr);
    // A loop that could not be loaded must not be registered, or its name would stay blocked.
    EXPECT_EQ(manager_->FindLoop("Nope"), nullptr);
    EXPECT_EQ(Sources(), 0);
    ASSERT_EQ(warnings_.size(), 2u) << "one warning per request";
    EXPECT_NE(warnings_[1].find("'Audio/Nope'"), std::string::npos);
    EXPECT_TRUE(audio_.empty());
}

TEST_F(TLAudioManagerTest, ShutdownWithSoundsPlayingReleasesEverything) {
    manager_->PlayMusic("Music/Calm");
    // Each entry holds the next one, so this builds a long chain that the manager's destructor has
    // to release while the sounds are still playing.
    for (int i = 0; i < 200; ++i)
        manager_->PlaySound("Audio/Beep", false);
    manager_->PlaySound("Audio/Hum", true);
    manager_.reset();
    TLAudioManager::SP = nullptr;
    // Lets the world finish destroying the released sources and shows that a frame runs without
    // the manager.
    world_->Frame(kFrame);
    EXPECT_EQ(Sources(), 0);
}

} // namespace
