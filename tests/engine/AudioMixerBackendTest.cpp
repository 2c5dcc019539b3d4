/*
 * Drives the SDL_mixer backend on a device that makes no sound, first directly through mixer_ and
 * then through the engine::Audio service that holds the current backend. Sounds are started under
 * fresh voice ids, and from then on a test knows a sound only by its id. The fixture keeps the log
 * lines that are not Info in lines_, so a test can count complaints as well as check results. The
 * service tests leave mixer_ null and call Audio::Shutdown, which puts the silent backend back.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs on SDL's dummy driver (the test environment sets it), which plays in real time.
class AudioMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/audio");
        // The sink captures this, so it has to be removed before the fixture goes away; TearDown
        // does that.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) lines_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The backend closes while the sink is still installed, so a complaint made on closing
        // still has somewhere to go.
        mixer_.reset();
        engine::Log::RemoveSink(sink_);
        engine::Resources::SetRoot("content");
    }
    void Open() {
        std::string error;
        mixer_ = engine::MixerAudioBackend::Open(error);
        ASSERT_NE(mixer_, nullptr) << error;
    }
    static const engine::AudioClip& Clip(const char* path) {
        const engine::AudioClip* clip = engine::AudioClip::Load(path);
        EXPECT_NE(clip, nullptr) << path;
        return *clip;
    }
    static bool WaitUntilStopped(const engine::AudioBackend& backend, engine::VoiceId voice, int ms) {
        // Polls in 10 ms steps, so 2000 ms means up to 200 sleeps; the check after the loop covers
        // a sound that ends during the last one.
        for (int waited = 0; waited < ms; waited += 10) {
            if (!backend.IsPlaying(voice)) return true;
            SDL_Delay(10);
        }
        return !backend.IsPlaying(voice);
    }

    std::unique_ptr<engine::MixerAudioBackend> mixer_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(AudioMixerBackendTest, PlaysStopsAndEndsOneShots) {
    Open();
    const engine::VoiceId loop = engine::Audio::NewVoice();
    const engine::VoiceId shot = engine::Audio::NewVoice();
    ASSERT_TRUE(mixer_->Start(loop, Clip("Music/Calm"), true, 0.5f));
    ASSERT_TRUE(mixer_->Start(shot, Clip("Audio/Beep"), false, 1.0f));
    EXPECT_TRUE(mixer_->IsPlaying(loop));
    EXPECT_TRUE(mixer_->IsPlaying(shot));
    // The device runs in real time, so the test has to wait; 2000 ms is eight times the clip's
    // length, which leaves room for a slow machine.
    EXPECT_TRUE(WaitUntilStopped(*mixer_, shot, 2000)) << "a 0.25 s one-shot ends by itself";
    EXPECT_TRUE(mixer_->IsPlaying(loop));
    mixer_->SetVolume(loop, 0.1f);
    mixer_->Stop(loop);
    EXPECT_FALSE(mixer_->IsPlaying(loop));
    mixer_->Stop(loop); // twice, and unknown voices, are harmless
    mixer_->SetVolume(12345, 1.0f);
    EXPECT_FALSE(mixer_->IsPlaying(12345));
}

TEST_F(AudioMixerBackendTest, MoreVoicesThanChannelsAllPlay) {
    Open();
    std::vector<engine::VoiceId> voices;
    // SDL_mixer sets up 8 channels by default, far fewer than these 40. The clips loop, so none
    // can end by itself before the check below.
    for (int i = 0; i < 40; ++i) {
        voices.push_back(engine::Audio::NewVoice());
        ASSERT_TRUE(mixer_->Start(voices.back(), Clip("Audio/Hum"), true, 0.2f)) << i;
    }
    for (engine::VoiceId v : voices)
        EXPECT_TRUE(mixer_->IsPlaying(v));
}

TEST_F(AudioMixerBackendTest, UndecodableClipFailsOnceWithOneError) {
    Open();
    // A valid Ogg header with no audio behind it: the header reader accepts it, the decoder cannot.
    std::string bytes = "OggS";
    // "OggS" and 23 zeros make 27 bytes; cutting to 26 puts the next byte at offset 26, where an
    // Ogg page keeps its segment count. That is one segment of 30 bytes, the length id is padded
    // to.
    bytes.append(23, '\0');
    bytes.resize(26);
    bytes.push_back(1);
    bytes.push_back(30);
    // A Vorbis identification packet: type 1, the name, a four-byte version, one channel, and the
    // rate 0x1f40 = 8000 Hz, low byte first. The lengths are passed explicitly because the zero
    // bytes would otherwise end the strings early.
    std::string id =
        std::string(1, '\x01') + "vorbis" + std::string(4, '\0') + '\x01' + std::string("\x40\x1f\0\0", 4);
    id.resize(30, '\0');
    bytes += id;
    std::string error;
    auto clip = engine::AudioClip::FromBytes("Hollow", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    // Two different voices ask for the same clip: both starts fail, but only the first may log, so
    // a broken sound played often does not flood the log.
    EXPECT_FALSE(mixer_->Start(engine::Audio::NewVoice(), *clip, false, 1));
    EXPECT_FALSE(mixer_->Start(engine::Audio::NewVoice(), *clip, false, 1));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("Hollow"), std::string::npos);
}

TEST_F(AudioMixerBackendTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, since setenv may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    mixer_ = engine::MixerAudioBackend::Open(error);
    // The variable is put back before the first assertion, because a failed ASSERT leaves the test
    // and later tests would inherit the bad driver name.
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_NE(mixer_, nullptr) << error;
    EXPECT_EQ(mixer_->Driver(), "dummy");
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("dummy"), std::string::npos);
}

TEST_F(AudioMixerBackendTest, ServiceSwitchesBetweenMixerAndSilent) {
    ASSERT_TRUE(engine::Audio::UseMixer());
    EXPECT_EQ(engine::Audio::Backend().Name(), "sdl_mixer");
    engine::Audio::Shutdown();
    EXPECT_EQ(engine::Audio::Backend().Name(), "silent");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device is closed";
}

// The window opens its device after the first frame: what the start-up began playing goes on.
TEST_F(AudioMixerBackendTest, SoundsStartedBeforeTheDeviceOpensGoOnThroughIt) {
    engine::Time::Reset();
    engine::Audio::UseSilent();
    engine::AudioBackend& silent = engine::Audio::Backend();
    const engine::VoiceId music = engine::Audio::NewVoice();
    const engine::VoiceId ended = engine::Audio::NewVoice();
    const engine::VoiceId stopped = engine::Audio::NewVoice();
    // The three voices cover what the switch must tell apart: one that has run out, one still
    // playing and one stopped by hand. Only the playing one may come back in the mixer.
    ASSERT_TRUE(silent.Start(ended, Clip("Audio/Beep"), false, 1.0f));
    engine::Time::BeginFrame(1.0f); // the 0.25 s one-shot is over
    ASSERT_TRUE(silent.Start(music, Clip("Music/Calm"), true, 0.5f));
    ASSERT_TRUE(silent.Start(stopped, Clip("Music/Calm"), true, 0.5f));
    silent.Stop(stopped);
    silent.SetVolume(music, 0.2f);

    ASSERT_TRUE(engine::Audio::UseMixer());
    // Fetched again, because UseMixer has put another backend in the place of the one silent
    // refers to.
    engine::AudioBackend& mixer = engine::Audio::Backend();
    EXPECT_EQ(mixer.Name(), "sdl_mixer");
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(ended));
    EXPECT_FALSE(mixer.IsPlaying(stopped));
    // Leaves the service silent, so the next test does not start with an open device.
    engine::Audio::Shutdown();
}

} // namespace
